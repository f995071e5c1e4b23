#pragma once

#include <functional>
#include <string>

namespace ck {

// Hands a small file to the player and takes one from them, where the game can: in the
// browser the file is downloaded (or given to the phone's share sheet) and picked from the
// phone's files. The desktop offers neither: its save is a file in the data folder already,
// to copy as it is. file_transfer.cpp is the desktop's, file_transfer_web.cpp the browser's.
class FileTransfer {
 public:
  static bool Available();
  static void Offer(const std::string& name, const std::string& text);
  // Opens the picker; `picked` gets the chosen file's bytes (never called when the player
  // cancels). A later Pick replaces an earlier one that is still open.
  static void Pick(const std::function<void(const std::string& bytes)>& picked);
  // Starts the game afresh on what the store holds now, once it is kept for good (the page
  // reloads after the save is in the browser's storage).
  static void Restart();
};

}  // namespace ck
