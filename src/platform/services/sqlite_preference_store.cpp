#include "platform/services/sqlite_preference_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <fstream>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#endif

#include "platform/base/log.h"
#include "platform/base/storage_sync.h"
#include "platform/base/utc_timestamp.h"

namespace ck {

namespace fs = std::filesystem;

namespace {

// Marks the file as ours ("CKPS"), so another program's database is told apart from a
// new, empty one.
constexpr int kApplicationId = 0x434B5053;
constexpr int kBusyTimeoutMs = 5000;

struct CloseDb {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DbHandle = std::unique_ptr<sqlite3, CloseDb>;

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

std::string Quoted(const fs::path& path) { return "\"" + path.string() + "\""; }

const char* KindOf(fs::file_type type) {
  switch (type) {
    case fs::file_type::directory:
      return "a folder";
    case fs::file_type::character:
      return "a character device";
    case fs::file_type::block:
      return "a block device";
    case fs::file_type::fifo:
      return "a named pipe";
    case fs::file_type::socket:
      return "a socket";
    default:
      return "not a regular file";
  }
}

// Only a regular file (or nothing yet) can be a save: a device or a pipe must never be
// opened, set aside as damaged or replaced by a file of ours.
bool IsRegularOrAbsent(const fs::path& file, std::string* error) {
  std::error_code failure;
  const fs::file_status status = fs::status(file, failure);
  if (status.type() == fs::file_type::not_found || status.type() == fs::file_type::regular) return true;
  if (failure) {
    SetError(error, "cannot use the preference store " + Quoted(file) + ": " + failure.message());
  } else {
    SetError(error, "cannot use " + Quoted(file) + " as the preference store: it is " + KindOf(status.type()) +
                        ", not a regular file");
  }
  return false;
}

bool EnsureFolder(const fs::path& file, std::string* error) {
  if (!file.has_parent_path()) return true;
  const fs::path folder = file.parent_path();
  std::error_code failure;
  fs::create_directories(folder, failure);
  if (failure || !fs::is_directory(folder)) {
    const std::string why = failure ? failure.message() : "not a folder";
    SetError(error, "cannot create the preference folder " + Quoted(folder) + ": " + why);
    return false;
  }
  return true;
}

DbHandle OpenConnection(const fs::path& file, std::string* error) {
  sqlite3* raw = nullptr;
  // SQLite here takes names starting with "file:" as URIs ("file:x?mode=memory" would keep
  // nothing on disk); an absolute path is always just a path.
  std::error_code failure;
  const fs::path absolute = fs::absolute(file, failure);
  const std::string name = failure ? "./" + file.string() : absolute.string();
  const int rc = sqlite3_open_v2(name.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  DbHandle db(raw);
  if (rc != SQLITE_OK) {
    SetError(error, "cannot open the preference store " + Quoted(file) + ": " +
                        (raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc)));
    return {};
  }
  // A second copy of the game may hold the lock for a moment.
  sqlite3_busy_timeout(raw, kBusyTimeoutMs);
  return db;
}

struct QueryResult {
  int code = SQLITE_OK;
  std::string message;
  std::vector<std::string> rows;  // first column of each row
};

QueryResult Query(sqlite3* db, const char* sql) {
  QueryResult result;
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
      const unsigned char* text = sqlite3_column_text(statement, 0);
      result.rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  if (rc != SQLITE_OK) result.message = sqlite3_errmsg(db);
  sqlite3_finalize(statement);
  result.code = rc;
  return result;
}

enum class Health { Usable, Damaged, Unreadable };

struct Inspection {
  Health health = Health::Usable;
  std::string reason;
};

// Only these codes say the bytes are wrong; a lock or an I/O error says nothing about
// the file, and setting it aside then would throw away good progress.
Health FailureHealth(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Health::Damaged : Health::Unreadable;
}

// SQLite takes a file shorter than its header for an empty database and would write
// over it; anything but an empty file must start with the magic string.
Inspection InspectHeader(const fs::path& file) {
  constexpr std::string_view kMagic("SQLite format 3\0", 16);
  std::error_code failure;
  if (!fs::exists(file, failure) || fs::file_size(file, failure) == 0) return {};
  char start[16] = {};
  std::ifstream input(file, std::ios::binary);
  input.read(start, sizeof start);
  if (input.gcount() == sizeof start && std::string_view(start, sizeof start) == kMagic) return {};
  if (!input && input.gcount() == 0 && !input.eof()) return {Health::Unreadable, "cannot read its first bytes"};
  return {Health::Damaged, "file is not a database"};
}

Inspection Inspect(const fs::path& file, sqlite3* db) {
  if (Inspection header = InspectHeader(file); header.health != Health::Usable) return header;
  const QueryResult check = Query(db, "PRAGMA integrity_check");
  if (check.code != SQLITE_OK) return {FailureHealth(check.code), check.message};
  if (check.rows.empty() || check.rows.front() != "ok")
    return {Health::Damaged, "integrity check: " + (check.rows.empty() ? "no answer" : check.rows.front())};

  const QueryResult id = Query(db, "PRAGMA application_id");
  const QueryResult objects = Query(db, "SELECT name FROM sqlite_master WHERE name NOT LIKE 'sqlite%'");
  if (id.code != SQLITE_OK || objects.code != SQLITE_OK)
    return {FailureHealth(id.code != SQLITE_OK ? id.code : objects.code), id.message + objects.message};
  const bool ours = !id.rows.empty() && id.rows.front() == std::to_string(kApplicationId);
  if (!ours && objects.rows.empty()) return {};  // a new, empty file
  if (!ours) return {Health::Damaged, "it holds another program's tables"};

  const QueryResult columns = Query(db, "SELECT name FROM pragma_table_info('preferences')");
  if (columns.code != SQLITE_OK) return {FailureHealth(columns.code), columns.message};
  // A newer version may add columns; what we read and write needs only these two.
  const auto hasColumn = [&](const char* name) {
    return std::find(columns.rows.begin(), columns.rows.end(), name) != columns.rows.end();
  };
  if (!hasColumn("key") || !hasColumn("value"))
    return {Health::Damaged, "its table \"preferences\" is missing or lacks the key or value column"};
  return {};
}

// A stale journal must not be replayed onto the fresh store: move it along with its
// database, or delete it when it cannot be moved.
bool MoveAlong(const fs::path& from, const fs::path& to) {
  std::error_code failure;
  if (!fs::exists(from, failure)) return true;
  fs::rename(from, to, failure);
  if (!failure) return true;
  fs::remove(from, failure);
  return !failure;
}

std::optional<fs::path> SetAside(const fs::path& file, std::string* error) {
  if (!IsRegularOrAbsent(file, error)) return std::nullopt;
  const std::string base = file.string() + ".damaged-" + UtcTimestamp::Compact();
  fs::path aside = base;
  for (int copy = 2; fs::exists(aside); ++copy) aside = base + "-" + std::to_string(copy);

  std::error_code failure;
  fs::rename(file, aside, failure);
  if (failure) {
    SetError(error, "cannot move the damaged preference store " + Quoted(file) + " aside: " + failure.message());
    return std::nullopt;
  }
  const bool journalsGone = MoveAlong(file.string() + "-wal", aside.string() + "-wal") &&
                            MoveAlong(file.string() + "-journal", aside.string() + "-journal");
  fs::remove(file.string() + "-shm", failure);  // an index of the old WAL, rebuilt on demand
  if (!journalsGone) {
    SetError(error, "cannot remove the journal of the damaged preference store " + Quoted(file));
    return std::nullopt;
  }
  return aside;
}

// Sets the journal and the syncs; *wal says whether the file is in WAL mode.
bool PrepareSchema(sqlite3* db, bool* wal, std::string* message) {
  // WAL may be refused (some file systems lack shared memory); the rollback journal that
  // stays is just as durable with synchronous=FULL, its commits then syncing on their own.
  const QueryResult journal = Query(db, "PRAGMA journal_mode=WAL");
  if (journal.code != SQLITE_OK) {
    *message = journal.message;
    return false;
  }
  *wal = !journal.rows.empty() && journal.rows.front() == "wal";
  const bool synced = *wal && StoreSyncer::TakesCheckpoints();
  if (synced) {
    // The syncer's connection checkpoints, with its syncs; this one never does.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
  const std::string setup =
      std::string("PRAGMA synchronous=") + (*wal ? StoreSyncer::CommitSynchronous() : "FULL") + ";" +
      (synced ? "PRAGMA wal_autocheckpoint=0;" : "") +
      "BEGIN IMMEDIATE;"
      "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)"
      " WITHOUT ROWID;"
      "PRAGMA application_id=" +
      std::to_string(kApplicationId) +
      ";"
      "COMMIT;";
  char* failure = nullptr;
  if (sqlite3_exec(db, setup.c_str(), nullptr, nullptr, &failure) == SQLITE_OK) return true;
  *message = failure ? failure : sqlite3_errmsg(db);
  sqlite3_free(failure);
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  return false;
}

// A new file's name is only durable once its folder is synced.
void SyncFolder(const fs::path& file) {
#if defined(__unix__) || defined(__APPLE__)
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  const int descriptor = ::open(folder.c_str(), O_RDONLY);
  if (descriptor < 0) return;
  ::fsync(descriptor);
  ::close(descriptor);
#else
  (void)file;
#endif
}

// Why a stored value is no integer of ours, or nothing when it is one.
std::optional<std::string> UnreadableValue(sqlite3_stmt* statement) {
  switch (sqlite3_column_type(statement, 0)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 value = sqlite3_column_int64(statement, 0);
      if (value >= INT_MIN && value <= INT_MAX) return std::nullopt;
      return std::to_string(value) + ", beyond a 32-bit whole number";
    }
    case SQLITE_FLOAT: {
      char text[32];
      std::snprintf(text, sizeof text, "%.9g", sqlite3_column_double(statement, 0));
      return std::string(text) + ", not a whole number";
    }
    case SQLITE_TEXT:
      return "text, not a whole number";
    case SQLITE_BLOB:
      return "bytes, not a whole number";
    default:
      return "nothing (null)";
  }
}

// An empty view may carry a null pointer, which SQLite would bind as NULL, not as "".
void BindKey(sqlite3_stmt* statement, std::string_view key) {
  sqlite3_bind_text64(statement, 1, key.empty() ? "" : key.data(), key.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::string Described(std::string_view action, std::string_view key) {
  return std::string(action) + " \"" + std::string(key) + "\"";
}

}  // namespace

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const fs::path& file, std::string* error,
                                                                   bool* inUse) {
  if (inUse) *inUse = false;
  if (!IsRegularOrAbsent(file, error)) return nullptr;
  if (!EnsureFolder(file, error)) return nullptr;
  // Before anything is read or set aside: a file another copy has open is not ours to judge.
  std::unique_ptr<SaveLock> lock = SaveLock::Take(file, error, inUse);
  if (!lock) return nullptr;
  bool created = !fs::exists(file);
  DbHandle db = OpenConnection(file, error);
  if (!db) return nullptr;

  const Inspection inspection = Inspect(file, db.get());
  if (inspection.health == Health::Unreadable) {
    SetError(error, "cannot read the preference store " + Quoted(file) + ": " + inspection.reason);
    return nullptr;
  }
  if (inspection.health == Health::Damaged) {
    db.reset();
    const std::optional<fs::path> aside = SetAside(file, error);
    if (!aside) return nullptr;
    Log::Warning("preference store " + Quoted(file) + " is damaged (" + inspection.reason + "); moved it to " +
                 Quoted(*aside) + " and started a fresh store");
    db = OpenConnection(file, error);
    if (!db) return nullptr;
    created = true;
  }

  std::string failure;
  bool wal = false;
  if (!PrepareSchema(db.get(), &wal, &failure)) {
    SetError(error, "cannot write the preference store " + Quoted(file) + ": " + failure);
    return nullptr;
  }
  if (created) SyncFolder(file);

  std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(file, db.release(), std::move(lock)));
  if (!store->PrepareStatements(error)) return nullptr;
  if (wal) {
    store->syncer_ = StoreSyncer::Start(file, error);
    if (!store->syncer_) return nullptr;
    // The schema's commit came before the syncer: made durable within the window too.
    store->syncer_->Committed();
  }
  return store;
}

SqlitePreferenceStore::SqlitePreferenceStore(fs::path file, sqlite3* db, std::unique_ptr<SaveLock> lock)
    : file_(std::move(file)), db_(db), lock_(std::move(lock)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  while (InTransaction()) CommitTransaction();
  // What a failure kept is tried once more: the program ends, and the disk may have room.
  if (failure_) StoreKept();
  sqlite3_finalize(read_);
  sqlite3_finalize(write_);
  sqlite3_finalize(clear_);
  sqlite3_finalize(readAll_);
  sqlite3_close_v2(db_);
  // Last: its connection closes last, checkpointing and removing the WAL with its syncs.
  syncer_.reset();
}

int SqlitePreferenceStore::ReadInt(std::string_view key, int defaultValue) {
  if (std::optional<int> value = transaction_.Find(key)) return *value;
  if (transaction_.cleared) return defaultValue;
  if (std::optional<int> value = kept_.Find(key)) return *value;
  if (kept_.cleared) return defaultValue;
  return ReadStored(key, defaultValue);
}

int SqlitePreferenceStore::ReadStored(std::string_view key, int defaultValue) {
  BindKey(read_, key);
  const int rc = sqlite3_step(read_);
  int value = defaultValue;
  if (rc == SQLITE_ROW) {
    if (const std::optional<std::string> why = UnreadableValue(read_))
      ReportUnreadable(key, *why, defaultValue);
    else
      value = sqlite3_column_int(read_, 0);
  } else if (rc != SQLITE_DONE) {
    LogFailure(Described("read", key));
  }
  // Resetting ends the read transaction, which would otherwise hold back checkpoints.
  sqlite3_reset(read_);
  return value;
}

void SqlitePreferenceStore::WriteInt(std::string_view key, int value) {
  if (InTransaction()) {
    transaction_.Write(key, value);
    if (!failure_) WriteStored(key, value);
    return;
  }
  if (failure_) {
    kept_.Write(key, value);
    return;
  }
  BindKey(write_, key);
  sqlite3_bind_int64(write_, 2, value);
  if (StepToDone(write_, Described("write", key))) {
    Stored(false);
    return;
  }
  Overlay kept;
  kept.Write(key, value);
  Failed(Described("write", key), sqlite3_errmsg(db_), std::move(kept));
}

// Inside a transaction; a failure ends it and keeps its writes in memory.
void SqlitePreferenceStore::WriteStored(std::string_view key, int value) {
  BindKey(write_, key);
  sqlite3_bind_int64(write_, 2, value);
  if (StepToDone(write_, Described("write", key))) return;
  const std::string why = sqlite3_errmsg(db_);
  sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  Overlay kept = transaction_;
  Failed(Described("write", key), why, std::move(kept));
}

void SqlitePreferenceStore::ClearAll() {
  if (InTransaction()) {
    transaction_.Clear();
    if (!failure_ && !StepToDone(clear_, "clear the store")) {
      const std::string why = sqlite3_errmsg(db_);
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
      Overlay kept = transaction_;
      Failed("clear the store", why, std::move(kept));
    }
    return;
  }
  if (failure_) {
    kept_.Clear();
    return;
  }
  if (StepToDone(clear_, "clear the store")) {
    Stored(false);
    return;
  }
  Overlay kept;
  kept.Clear();
  Failed("clear the store", sqlite3_errmsg(db_), std::move(kept));
}

void SqlitePreferenceStore::BeginTransaction() {
  if (depth_++ > 0) return;
  transaction_ = {};
  if (failure_) return;
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    LogFailure("begin a transaction");
    Failed("begin a transaction", sqlite3_errmsg(db_), {});
  }
}

void SqlitePreferenceStore::CommitTransaction() {
  if (depth_ == 0 || --depth_ > 0) return;
  Overlay written = std::move(transaction_);
  transaction_ = {};
  if (failure_) {
    // Begun or broken off after a failure: the writes wait in memory with the others.
    kept_.Take(std::move(written));
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return;
  }
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) {
    Stored(true);
    return;
  }
  LogFailure("commit a transaction");
  const std::string why = sqlite3_errmsg(db_);
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  Failed("commit a transaction", why, std::move(written));
}

void SqlitePreferenceStore::Flush() {
  if (failure_) StoreKept();
  if (syncer_ && !syncer_->Sync() && !failure_) LogFailure("sync the store");
}

void SqlitePreferenceStore::FlushSoon() {
  if (failure_) StoreKept();
  if (syncer_) syncer_->SyncSoon();
}

std::optional<std::string> SqlitePreferenceStore::Failure() {
  if (failure_) return failure_;
  return syncer_ ? syncer_->Failure() : std::nullopt;
}

long long SqlitePreferenceStore::Syncs() const { return syncer_ ? syncer_->Syncs() : 0; }

void SqlitePreferenceStore::Stored(bool soon) {
  StorageSync::Committed();
  if (!syncer_) return;
  syncer_->Committed();
  if (soon) syncer_->SyncSoon();
}

void SqlitePreferenceStore::Failed(const std::string& what, const std::string& why, Overlay&& kept) {
  kept_.Take(std::move(kept));
  if (failure_) return;
  failure_ = "cannot save progress to " + Quoted(file_) + ": could not " + what + ": " + why;
  Log::Error("preference store " + Quoted(file_) + ": progress is no longer saved (" + why +
             "); the game keeps it in memory and tries again when asked");
}

bool SqlitePreferenceStore::StoreKept() {
  if (InTransaction()) return false;
  const bool begun = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
  bool stored = begun && (!kept_.cleared || StepToDone(clear_, "clear the store"));
  for (auto value = kept_.values.begin(); stored && value != kept_.values.end(); ++value) {
    BindKey(write_, value->first);
    sqlite3_bind_int64(write_, 2, value->second);
    stored = StepToDone(write_, Described("write", value->first));
  }
  stored = stored && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  if (!stored) {
    failure_ = "cannot save progress to " + Quoted(file_) + ": " + sqlite3_errmsg(db_);
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  }
  kept_ = {};
  failure_.reset();
  Log::Info("preference store " + Quoted(file_) + ": progress is saved again");
  Stored(true);
  return true;
}

PreferenceStore::Values SqlitePreferenceStore::ReadAll() {
  Values values;
  if (!kept_.cleared && !transaction_.cleared) values = ReadAllStored();
  for (const Overlay* overlay : {&kept_, &transaction_}) {
    if (overlay == &transaction_ && transaction_.cleared) values.clear();
    for (const auto& [key, value] : overlay->values) values[key] = value;
  }
  return values;
}

PreferenceStore::Values SqlitePreferenceStore::ReadAllStored() {
  Values values;
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(readAll_)) == SQLITE_ROW) {
    const unsigned char* key = sqlite3_column_text(readAll_, 0);
    const std::string name(key ? reinterpret_cast<const char*>(key) : "",
                           static_cast<std::size_t>(sqlite3_column_bytes(readAll_, 0)));
    // A value only another program could have written is left out, as reading it gives the default.
    if (sqlite3_column_type(readAll_, 1) != SQLITE_INTEGER) continue;
    const sqlite3_int64 value = sqlite3_column_int64(readAll_, 1);
    if (value >= INT_MIN && value <= INT_MAX) values.emplace(name, static_cast<int>(value));
  }
  if (rc != SQLITE_DONE) LogFailure("read every value");
  sqlite3_reset(readAll_);
  return values;
}

bool SqlitePreferenceStore::ReplaceAll(const Values& values, std::string* why) {
  if (InTransaction()) {
    SetError(why, "a transaction is under way");
    return false;
  }
  // A failed step has logged already; begin and commit are logged here.
  const auto fail = [&](std::string_view what, bool log) {
    SetError(why, "could not " + std::string(what) + ": " + sqlite3_errmsg(db_));
    if (log) LogFailure(what);
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
  };
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
    return fail("begin replacing the store", true);
  if (!StepToDone(clear_, "clear the store")) return fail("clear the store", false);
  for (const auto& [key, value] : values) {
    BindKey(write_, key);
    sqlite3_bind_int64(write_, 2, value);
    if (!StepToDone(write_, Described("write", key))) return fail(Described("write", key), false);
  }
  if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
    return fail("commit the replaced store", true);
  // The whole store is what was asked: nothing kept from a failure stands over it.
  kept_ = {};
  failure_.reset();
  Stored(true);
  return true;
}

bool SqlitePreferenceStore::HasKey(std::string_view key) {
  if (transaction_.Find(key) || kept_.Find(key)) return true;
  if (transaction_.cleared || kept_.cleared) return false;
  BindKey(read_, key);
  const int rc = sqlite3_step(read_);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) LogFailure(Described("look up", key));
  sqlite3_reset(read_);
  return rc == SQLITE_ROW;
}

const fs::path& SqlitePreferenceStore::File() const { return file_; }

bool SqlitePreferenceStore::PrepareStatements(std::string* error) {
  const bool prepared =
      sqlite3_prepare_v2(db_, "SELECT value FROM preferences WHERE key = ?1", -1, &read_, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO preferences(key, value) VALUES(?1, ?2)", -1, &write_, nullptr) ==
          SQLITE_OK &&
      sqlite3_prepare_v2(db_, "DELETE FROM preferences", -1, &clear_, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db_, "SELECT key, value FROM preferences ORDER BY key", -1, &readAll_, nullptr) == SQLITE_OK;
  if (!prepared) SetError(error, "cannot use the preference store " + Quoted(file_) + ": " + sqlite3_errmsg(db_));
  return prepared;
}

bool SqlitePreferenceStore::StepToDone(sqlite3_stmt* statement, std::string_view what) {
  const int rc = sqlite3_step(statement);
  if (rc != SQLITE_DONE) LogFailure(what);
  sqlite3_reset(statement);
  return rc == SQLITE_DONE;
}

void SqlitePreferenceStore::ReportUnreadable(std::string_view key, const std::string& why, int defaultValue) {
  // Left as it is: the next write of the key replaces it, and until then one line per key.
  if (!reportedKeys_.emplace(key).second) return;
  Log::Warning("preference store " + Quoted(file_) + ": \"" + std::string(key) + "\" holds " + why + "; read as " +
               std::to_string(defaultValue) + " until the game stores it again");
}

void SqlitePreferenceStore::Overlay::Write(std::string_view key, int value) {
  const auto found = values.find(key);
  if (found == values.end())
    values.emplace(std::string(key), value);
  else
    found->second = value;
}

void SqlitePreferenceStore::Overlay::Clear() {
  cleared = true;
  values.clear();
}

void SqlitePreferenceStore::Overlay::Take(Overlay&& later) {
  if (later.cleared) {
    *this = std::move(later);
    return;
  }
  for (auto& [key, value] : later.values) values[key] = value;
}

std::optional<int> SqlitePreferenceStore::Overlay::Find(std::string_view key) const {
  const auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

void SqlitePreferenceStore::LogFailure(std::string_view what) {
  Log::Error("preference store " + Quoted(file_) + ": could not " + std::string(what) + ": " + sqlite3_errmsg(db_));
}

}  // namespace ck
