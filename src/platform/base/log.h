#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ck {

// The diagnostic log. Every line goes to stderr ("info: ", "warning: ", "error: ") unless
// silenced, and to the log file once one is open, with a UTC timestamp in front. Safe to
// call from any thread: the analytics start-up may log from a worker.
class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  // Chatty diagnostics (a line per pointer movement): captured always, written to stderr
  // and the file only while SetDebug(true), so a long session does not fill the log.
  static void Debug(std::string_view text);
  static void SetDebug(bool enabled);
  // Whether a Debug line would go anywhere (debug on, or a capture open): a caller that
  // builds one per frame asks first, so a frame spends nothing on lines nobody reads.
  static bool DebugHeard();

  // The file's bound: a line written past it first moves the file to Rotated(file)
  // (replacing the older one there), so the log holds at most twice this.
  static constexpr std::uintmax_t kMaxFileBytes = 4u << 20;

  // Appends to the file (creating it and its folder). Returns false, and logs why, when
  // it cannot be opened (anything but a regular file at the path, a symbolic link
  // included); the log then keeps going to stderr only.
  static bool OpenFile(const std::filesystem::path& file);
  // Where the file's earlier lines go once it passes kMaxFileBytes: FILE.1.
  static std::filesystem::path Rotated(const std::filesystem::path& file);
  static void CloseFile();
  // Headless runs and tests turn stderr off; the file and captures still get every line.
  static void SetStderr(bool enabled);

  // Test hook: collects every line written while it lives ("warning: ..." with its prefix,
  // without the timestamp). Captures may nest; each sees every line.
  class Capture {
   public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    // Safe while other threads log.
    std::vector<std::string> Lines() const;
    // True when some line contains the text.
    bool Contains(std::string_view text) const;

   private:
    friend class Log;
    std::vector<std::string> lines_;
  };

 private:
  static void Write(std::string_view prefix, std::string_view text, bool captureOnly = false);
  static void RotateLocked();
};

}  // namespace ck
