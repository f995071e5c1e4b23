#pragma once

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/services/preference_store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ck {

// The preference store on disk: one SQLite file with one table, `preferences`, of integer
// values by text key. Keys only ever reach SQL as bound parameters.
//
// Durability: WAL journal with synchronous=FULL. Each WriteInt is its own transaction and
// SQLite fsyncs the WAL before the commit returns, so a write that returned survives a
// killed process (the WAL is already in the file) and a power cut (it is on the storage).
// WAL with NORMAL would skip that fsync and could lose the last writes on power loss; a
// rollback journal with FULL is as safe but costs several fsyncs per write, and the game
// writes on every coin change.
//
// A stored value that is not a 32-bit integer (text, a fraction, a number too large; only
// another program writes those) reads as the default with one warning per key, and stays
// until the game writes the key again.
//
// Only a regular file is ever opened or set aside: a device, a pipe or a folder at the
// path is refused and left alone. A table with more columns than ours (a newer version's)
// is used as it is, as long as it has the key and value columns.
//
// A file that is not a store of ours (not a database, damaged, another program's tables)
// is renamed aside as "<name>.damaged-<UTC time>", with a warning naming both paths, and a
// fresh store starts: the game then runs as a fresh install, and the old bytes are kept.
class SqlitePreferenceStore : public PreferenceStore {
 public:
  // Creates the folder and the file on first use. Returns null, with one line in *error
  // (when given), when the location cannot be used (unwritable, not a folder, locked).
  static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& file, std::string* error);
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  // A failed read or write is logged; a read then returns the default.
  int ReadInt(std::string_view key, int defaultValue) override;
  void WriteInt(std::string_view key, int value) override;
  void ClearAll() override;
  Values ReadAll() override;
  // One transaction: the old rows go and the new ones come, or (on any failure) neither.
  bool ReplaceAll(const Values& values, std::string* why) override;

  bool HasKey(std::string_view key);
  const std::filesystem::path& File() const;

 private:
  SqlitePreferenceStore(std::filesystem::path file, sqlite3* db);

  bool PrepareStatements(std::string* error);
  // Runs a prepared statement to its end; logs and returns false on failure.
  bool StepToDone(sqlite3_stmt* statement, std::string_view what);
  void LogFailure(std::string_view what);
  void ReportUnreadable(std::string_view key, const std::string& why, int defaultValue);

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* read_ = nullptr;
  sqlite3_stmt* write_ = nullptr;
  sqlite3_stmt* clear_ = nullptr;
  sqlite3_stmt* readAll_ = nullptr;
  std::set<std::string, std::less<>> reportedKeys_;
};

}  // namespace ck
