#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "platform/services/preference_store.h"
#include "platform/services/save_lock.h"
#include "platform/services/store_syncer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace ck {

// The preference store on disk: one SQLite file with one table, `preferences`, of integer
// values by text key. Keys only ever reach SQL as bound parameters.
//
// Durability: WAL journal. A commit reaches the operating system before WriteInt returns,
// so a killed process loses no write at any moment; StoreSyncer makes the commits durable
// against a power cut on its own thread within half a second (at once after a purchase or
// when asked), so the thread that plays never waits for the disk. Writes between
// BeginTransaction and CommitTransaction are one commit.
//
// A write that fails (a full disk, an I/O error) is never dropped: it is kept in memory,
// read back as written, and Failure() says why; from then on the file is not written
// (so it keeps one consistent state, the last that was stored) until FlushSoon or Flush
// stores everything kept in memory in one transaction.
//
// One process at a time: the store holds SaveLock for as long as it is open, and a second
// copy of the game is refused.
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
  // (when given), when the location cannot be used (unwritable, not a folder, locked);
  // *inUse (when given) is set when another process has it open.
  static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& file, std::string* error,
                                                     bool* inUse = nullptr);
  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  // A failed read or write is logged; a read then returns the default.
  int ReadInt(std::string_view key, int defaultValue) override;
  void WriteInt(std::string_view key, int value) override;
  void ClearAll() override;
  void BeginTransaction() override;
  void CommitTransaction() override;
  void Flush() override;
  void FlushSoon() override;
  std::optional<std::string> Failure() override;
  Values ReadAll() override;
  // One transaction: the old rows go and the new ones come, or (on any failure) neither.
  bool ReplaceAll(const Values& values, std::string* why) override;

  bool HasKey(std::string_view key);
  const std::filesystem::path& File() const;
  // Syncs that made the commits durable so far (for the benches).
  long long Syncs() const;

 private:
  // Writes that are not in the file: those of the open transaction, or those a failure
  // kept in memory. Cleared: every key absent besides these.
  struct Overlay {
    bool cleared = false;
    Values values;
    bool Empty() const { return !cleared && values.empty(); }
    void Write(std::string_view key, int value);
    void Clear();
    // Lays `later` over this one.
    void Take(Overlay&& later);
    std::optional<int> Find(std::string_view key) const;
  };

  SqlitePreferenceStore(std::filesystem::path file, sqlite3* db, std::unique_ptr<SaveLock> lock);

  bool PrepareStatements(std::string* error);
  // Runs a prepared statement to its end; logs and returns false on failure.
  bool StepToDone(sqlite3_stmt* statement, std::string_view what);
  void LogFailure(std::string_view what);
  void ReportUnreadable(std::string_view key, const std::string& why, int defaultValue);
  // A read from the file, past the overlays.
  int ReadStored(std::string_view key, int defaultValue);
  Values ReadAllStored();
  void WriteStored(std::string_view key, int value);
  bool InTransaction() const { return depth_ > 0; }
  // The file took a change: StorageSync and the syncer hear of it.
  void Stored(bool soon);
  // The file could not take the transaction's or a write's change: keep it in memory.
  void Failed(const std::string& what, const std::string& why, Overlay&& kept);
  // Stores what a failure kept in memory, in one transaction.
  bool StoreKept();

  std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* read_ = nullptr;
  sqlite3_stmt* write_ = nullptr;
  sqlite3_stmt* clear_ = nullptr;
  sqlite3_stmt* readAll_ = nullptr;
  std::set<std::string, std::less<>> reportedKeys_;
  std::unique_ptr<SaveLock> lock_;
  std::unique_ptr<StoreSyncer> syncer_;  // null where the file is not in WAL mode
  int depth_ = 0;                        // transactions begun and not yet committed
  Overlay transaction_;                  // the open transaction's writes
  Overlay kept_;                         // writes a failure kept from the file
  std::optional<std::string> failure_;
};

}  // namespace ck
