#include "platform/services/sqlite_preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "platform/base/log.h"
#include "platform/small_filesystem.h"
#include "platform/temp_folder.h"

namespace ck {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
  std::ifstream input(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(input), {});
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Looks only at the folder's direct entries and matches the mark anywhere in the file name. The
// folder must exist, as the iterator throws otherwise.
std::vector<fs::path> SetAsideFiles(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().filename().string().find(".damaged-") != std::string::npos) found.push_back(entry.path());
  return found;
}

class SqlitePreferenceStoreTest : public testing::Test {
 protected:
  void SetUp() override { Log::SetStderr(false); }
  void TearDown() override { Log::SetStderr(true); }

  // A failed open is recorded with the store's own message, but the function still returns null,
  // because ASSERT cannot be used in a function that returns a value. Tests for which a null store
  // is a likely outcome assert on the result before using it.
  std::unique_ptr<SqlitePreferenceStore> OpenStore() {
    std::string error;
    auto store = SqlitePreferenceStore::Open(file_, &error);
    EXPECT_NE(store, nullptr) << error;
    return store;
  }

  TempFolder folder_;
  // The "save" folder is not created here, so opening the store has to create it. Tests that put a
  // file there beforehand create the folder themselves.
  fs::path file_ = folder_ / "save" / "preferences.db";
};

TEST_F(SqlitePreferenceStoreTest, ValuesSurviveReopening) {
  {
    // The scope closes this store, so the values checked below can only come from the file.
    auto store = OpenStore();
    EXPECT_EQ(store->ReadInt("Money", 0), 0);
    EXPECT_FALSE(store->HasKey("Money"));
    store->WriteInt("Money", 500);
    // The second write to the same key must replace the first: -100 is read back later, not 500.
    store->WriteInt("Money", -100);
    store->WriteInt("NumberWawe", INT_MAX);
    store->WriteInt("Lowest", INT_MIN);
  }
  auto store = OpenStore();
  EXPECT_EQ(store->ReadInt("Money", 0), -100);
  EXPECT_EQ(store->ReadInt("NumberWawe", 0), INT_MAX);
  EXPECT_EQ(store->ReadInt("Lowest", 0), INT_MIN);
  EXPECT_EQ(store->ReadInt("Absent", 7), 7);
  EXPECT_TRUE(store->HasKey("Money"));

  store->ClearAll();
  // Closed before the next open, because in the assignment alone OpenStore would run while the old
  // store was still open.
  store.reset();
  store = OpenStore();
  EXPECT_FALSE(store->HasKey("Money"));
  EXPECT_EQ(store->ReadInt("NumberWawe", 0), 0);
}

TEST_F(SqlitePreferenceStoreTest, KeysRoundTripByteForByte) {
  const std::vector<std::string> keys = {
      "IndexUpgrade\u0421hanceThrough",  // Cyrillic Es: a stored key of the game
      "IndexUpgradeChanceThrough",       // its Latin look-alike must stay apart
      "it's",
      "\"quoted\"",
      "'); DROP TABLE preferences; --",
      "with space",
      "",
  };
  {
    auto store = OpenStore();
    // Values start at 1 so that none equals the default 0: a lost key reads as 0, and two keys
    // merged into one would show the later key's value for both.
    for (std::size_t i = 0; i < keys.size(); ++i) store->WriteInt(keys[i], int(i) + 1);
  }
  auto store = OpenStore();
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(store->ReadInt(keys[i], 0), int(i) + 1) << keys[i];
  store.reset();

  // The bytes on disk are the key's own UTF-8, so progress stored elsewhere reads back.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* query = nullptr;
  // The key is spelled as raw bytes, so the lookup does not depend on how the store passes text to
  // SQLite. It is the first key of the list, which was written with 0 + 1 = 1.
  const char* byHexKey =
      "SELECT value FROM preferences WHERE key = CAST(X'496E64657855706772616465D0A168616E63655468726F756768' AS TEXT)";
  sqlite3_prepare_v2(db, byHexKey, -1, &query, nullptr);
  ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(query, 0), 1);
  sqlite3_finalize(query);
  sqlite3_close(db);
}

// A write that returned must outlive the process: killed at once, no clean shutdown.
TEST_F(SqlitePreferenceStoreTest, WriteSurvivesSigkillRightAfterItReturns) {
  // The child sends one byte through this pipe once its writes have returned, so the parent does
  // not kill it too early.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    std::string error;
    auto store = SqlitePreferenceStore::Open(file_, &error);
    // _exit ends the child at once, without running the exit handlers and static destructors it
    // inherited from the test process.
    if (!store) _exit(1);
    for (int money = 1; money <= 50; ++money) store->WriteInt("Money", money);
    store->WriteInt("IndexUpgrade\u0421hanceThrough", 3);
    const char done = 1;
    if (write(ready[1], &done, 1) != 1) _exit(1);
    // Keeps the store open until the kill, so its destructor has no chance to save anything late.
    for (;;) pause();
  }
  // With the parent's copy of the write end closed, a child that exits early makes read return 0
  // instead of blocking forever.
  close(ready[1]);
  char done = 0;
  const bool signalled = read(ready[0], &done, 1) == 1;
  close(ready[0]);
  kill(child, SIGKILL);
  int status = 0;
  // Waiting until the child is gone makes sure its hold on the database file has ended before the
  // parent opens it.
  waitpid(child, &status, 0);
  ASSERT_TRUE(signalled) << "the child could not open the store";
  ASSERT_TRUE(WIFSIGNALED(status));

  auto store = OpenStore();
  EXPECT_EQ(store->ReadInt("Money", 0), 50);
  EXPECT_EQ(store->ReadInt("IndexUpgrade\u0421hanceThrough", 0), 3);
}

// Returns "ok" for a sound file, otherwise the first problem SQLite reports or its error message.
// The file is opened for writing so that SQLite can recover from a journal a killed writer left
// behind. The text is copied into answer before finalize, which frees the column's memory, and the
// handle is closed even after a failed open because SQLite may hand one out then too.
std::string IntegrityCheck(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string answer = "cannot open";
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* check = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    answer = sqlite3_step(check) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(check, 0))
                                               : sqlite3_errmsg(db);
    sqlite3_finalize(check);
  }
  sqlite3_close(db);
  return answer;
}

// A child writes in a loop and reports each write once it returned; killed at seeded
// random moments (in the middle of opening, writing or committing), every reported write
// must be in the store and the file must stay sound.
TEST_F(SqlitePreferenceStoreTest, AcknowledgedWritesSurviveKillsAtRandomMoments) {
  constexpr int kKills = 40;
  constexpr int kKeys = 5;
  // The fixed seed repeats the same series of delays on each run with the same library, though
  // where a delay catches the child still depends on scheduling.
  std::mt19937 random(20261223);
  std::map<std::string, int> acknowledged;
  int nextValue = 0;
  for (int round = 0; round < kKills; ++round) {
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    // Each child continues above the values reported so far, so values grow across rounds and a
    // stored value below a reported one means a lost write.
    const int firstValue = nextValue;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(channel[0]);
      std::string error;
      auto store = SqlitePreferenceStore::Open(file_, &error);
      if (!store) _exit(1);
      for (int value = firstValue;; ++value) {
        // The key follows from the value: 12 goes to "key 2", since 12 % 5 = 2. A value read back
        // therefore tells which key it belongs to.
        const int report[2] = {value % kKeys, value};
        store->WriteInt("key " + std::to_string(report[0]), report[1]);
        // Sent only after WriteInt has returned, since the report is the claim being tested. Two
        // ints fit well within the size a pipe writes in one piece, so a kill cannot leave half a
        // report.
        if (write(channel[1], report, sizeof report) != sizeof report) _exit(1);
      }
    }
    close(channel[1]);
    // Between 0 and 30 ms; a very short delay can strike before the child has finished opening the
    // store.
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that ended by itself failed to open the store or to report, and the round would
    // prove nothing.
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
    int report[2];
    // The reports wait in the pipe after the child's death. Both write ends are closed by now, so
    // the loop stops at end of file, and later reports for a key replace earlier ones.
    while (read(channel[0], report, sizeof report) == sizeof report) {
      acknowledged["key " + std::to_string(report[0])] = report[1];
      nextValue = report[1] + 1;
    }
    close(channel[0]);
    // The write in flight may have committed unreported; the next child starts past it.
    nextValue += 1;

    // An early kill may come before the file was created, and then there is nothing to check.
    if (fs::exists(file_)) {
      EXPECT_EQ(IntegrityCheck(file_), "ok") << "after kill " << round;
    }
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    for (const auto& [key, value] : acknowledged) {
      // Values only grow, and a later write of the key may have landed unreported.
      const int stored = store->ReadInt(key, -1);
      EXPECT_GE(stored, value) << key << " after kill " << round;
      EXPECT_EQ("key " + std::to_string(stored % kKeys), key) << "a value written under another key";
    }
    // An interrupted write must be recovered in place; treating it as damage would throw away
    // acknowledged values.
    EXPECT_TRUE(SetAsideFiles(file_.parent_path()).empty());
  }
  // The loop above checks only reported keys, so with few or no reports it would pass without
  // testing much. Each of the five keys must have been reported at least once.
  EXPECT_EQ(acknowledged.size(), std::size_t(kKeys)) << "the kills came too early to test anything";
}

// The whole store read out and written back: the values and keys come back exactly, and a
// replacement that fails half-way (here a trigger refusing one key) leaves the old values.
TEST_F(SqlitePreferenceStoreTest, ReplaceAllIsWholeOrNothing) {
  const PreferenceStore::Values imported{
      {"Money", 1234}, {"NumberWawe", 7}, {"IndexUpgrade\u0421hanceThrough", 2}, {"Lowest", INT_MIN}};
  {
    auto store = OpenStore();
    store->WriteInt("Money", 5);
    store->WriteInt("Stale", 1);
    std::string why;
    ASSERT_TRUE(store->ReplaceAll(imported, &why)) << why;
  }
  auto store = OpenStore();
  EXPECT_EQ(store->ReadAll(), imported);

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other,
                         "CREATE TRIGGER refuse BEFORE INSERT ON preferences WHEN NEW.key = 'Poison'"
                         " BEGIN SELECT RAISE(ABORT, 'refused'); END;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(other);
  std::string why;
  EXPECT_FALSE(store->ReplaceAll({{"Money", 1}, {"Poison", 1}, {"Zebra", 3}}, &why));
  EXPECT_NE(why.find("Poison"), std::string::npos) << why;
  EXPECT_EQ(store->ReadAll(), imported);
  store.reset();
  EXPECT_EQ(OpenStore()->ReadAll(), imported);
}

// Killed at random moments while replacing the store by one of two sets in turn, the store
// holds one whole set afterwards, never a mix of both.
TEST_F(SqlitePreferenceStoreTest, ReplaceAllKilledMidwayLeavesOneWholeSet) {
  constexpr int kKills = 12;
  PreferenceStore::Values first, second;
  for (int i = 0; i < 40; ++i) {
    first["key " + std::to_string(i)] = i;
    second["key " + std::to_string(i + 20)] = -i;
  }
  {
    std::string why;
    ASSERT_TRUE(OpenStore()->ReplaceAll(first, &why)) << why;
  }
  std::mt19937 random(20270101);
  for (int round = 0; round < kKills; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::string error;
      auto store = SqlitePreferenceStore::Open(file_, &error);
      if (!store) _exit(1);
      for (int turn = 0;; ++turn) store->ReplaceAll(turn % 2 ? first : second, nullptr);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 40000)(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
    const PreferenceStore::Values found = OpenStore()->ReadAll();
    EXPECT_TRUE(found == first || found == second) << "after kill " << round << ": " << found.size() << " values";
  }
}

// A fixed pattern, so each run sees the same bytes. The first one is 13, which already differs
// from the "S" that starts an SQLite header.
void WriteGarbage(const fs::path& file) {
  std::string bytes;
  for (int i = 0; i < 8192; ++i) bytes.push_back(char((i * 7919 + 13) % 251));
  WriteBytes(file, bytes);
}

// Fills a real store and cuts its file to the given size; 0 stands for half of the actual size.
// The inner scope closes the store first, so that the size is final and no open handle writes to
// the file after the cut.
void WriteStoreTruncatedTo(const fs::path& file, std::uintmax_t size) {
  {
    std::string error;
    auto store = SqlitePreferenceStore::Open(file, &error);
    for (int i = 0; i < 2000; ++i) store->WriteInt("key number " + std::to_string(i), i);
  }
  fs::resize_file(file, size ? size : fs::file_size(file) / 2);
}

// A sound SQLite database that has a table of its own but no preferences table, so the damage lies
// in the schema and not in the bytes.
void WriteForeignDatabase(const fs::path& file) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('ann', 3);", nullptr,
               nullptr, nullptr);
  sqlite3_close(db);
}

struct DamageCase {
  const char* name;
  std::function<void(const fs::path&)> make;
};

// GoogleTest finds this overload by argument type and prints the case's name in place of raw
// bytes.
void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

class DamagedStore : public SqlitePreferenceStoreTest, public testing::WithParamInterface<DamageCase> {};

// Whatever the damage, opening must succeed with an empty store, keep the old bytes under another
// name and say so in one warning that gives both paths.
TEST_P(DamagedStore, IsSetAsideAndAFreshStoreStarts) {
  fs::create_directories(file_.parent_path());
  GetParam().make(file_);
  // Taken before the store opens, to prove later that the file set aside is the damaged one, byte
  // for byte.
  const std::string damagedBytes = ReadBytes(file_);

  // Starts after the damage is made, so the count of one line covers this open alone.
  Log::Capture log;
  auto store = OpenStore();
  ASSERT_NE(store, nullptr);
  EXPECT_FALSE(store->HasKey("Money"));
  // The truncated cases had written this key, so its absence shows that nothing was carried over
  // from the damaged file.
  EXPECT_FALSE(store->HasKey("key number 1"));

  const std::vector<fs::path> aside = SetAsideFiles(file_.parent_path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadBytes(aside[0]), damagedBytes);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("warning: preference store")) << log.Lines()[0];
  EXPECT_TRUE(log.Contains(file_.string())) << log.Lines()[0];
  EXPECT_TRUE(log.Contains(aside[0].string())) << log.Lines()[0];

  // The fresh store is a sound one: it keeps a write and is not set aside again.
  store->WriteInt("Money", 500);
  store.reset();
  store = OpenStore();
  EXPECT_EQ(store->ReadInt("Money", 0), 500);
  // Still the one file from the first open; a second would mean the fresh store was itself taken
  // for damage.
  EXPECT_EQ(SetAsideFiles(file_.parent_path()).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedStore,
                         testing::Values(DamageCase{"GarbageBytes", WriteGarbage},
                                         DamageCase{"TruncatedToHalf",
                                                    [](const fs::path& file) { WriteStoreTruncatedTo(file, 0); }},
                                         // SQLite alone would take this for an empty database.
                                         DamageCase{"TruncatedInsideTheHeader",
                                                    [](const fs::path& file) { WriteStoreTruncatedTo(file, 1); }},
                                         DamageCase{"ForeignSchema", WriteForeignDatabase}),
                         [](const auto& info) { return std::string(info.param.name); });

// A relative name that reads as an SQLite URI is still a file: "mode=memory" must not
// turn the save into one that keeps nothing.
TEST_F(SqlitePreferenceStoreTest, ANameLikeAUriIsAFileOnDisk) {
  const fs::path before = fs::current_path();
  // The name has to stay relative, because an absolute path would begin with a slash and no longer
  // read as a URI.
  fs::current_path(folder_.Path());
  const fs::path name = "file:progress.db?mode=memory";
  {
    std::string error;
    auto store = SqlitePreferenceStore::Open(name, &error);
    ASSERT_NE(store, nullptr) << error;
    store->WriteInt("Money", 321);
  }
  // Checked through the full path, before the second open could create the file.
  const bool onDisk = fs::is_regular_file(folder_ / name);
  std::string error;
  auto reopened = SqlitePreferenceStore::Open(name, &error);
  fs::current_path(before);
  EXPECT_TRUE(onDisk);
  ASSERT_NE(reopened, nullptr) << error;
  EXPECT_EQ(reopened->ReadInt("Money", 0), 321);
}

// A file of zero bytes counts as new, with no warning and nothing set aside, whereas the damage
// case cut to a single byte counts as damaged.
TEST_F(SqlitePreferenceStoreTest, EmptyFileIsAFreshStoreNotDamage) {
  fs::create_directories(file_.parent_path());
  WriteBytes(file_, "");
  Log::Capture log;
  auto store = OpenStore();
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_TRUE(SetAsideFiles(file_.parent_path()).empty());
}

TEST_F(SqlitePreferenceStoreTest, UnusableLocationGivesOneLineError) {
  WriteBytes(folder_ / "not-a-folder", "x");
  fs::create_directories(folder_ / "folder-in-the-way.db");
  // The first path has a plain file where its parent folder should be; the second is itself a
  // folder. Neither can be opened, and both must yield null with a message of one line that
  // mentions the preference store.
  for (const fs::path& file : {folder_ / "not-a-folder" / "preferences.db", folder_ / "folder-in-the-way.db"}) {
    std::string error;
    EXPECT_EQ(SqlitePreferenceStore::Open(file, &error), nullptr) << file;
    EXPECT_NE(error.find("preference"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

// Changes the file from outside the store, as another program would. The error text is allocated
// by SQLite and stays null on success, which sqlite3_free accepts.
void RunSql(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* failure = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &failure), SQLITE_OK) << (failure ? failure : "");
  sqlite3_free(failure);
  sqlite3_close(db);
}

// A row another program (or a newer version) left that is no integer of ours: read as the
// default with one warning, the row kept until the game writes the key again.
struct StoredValueCase {
  const char* name;
  const char* sql;  // run on a store holding "Money" = 500
  // 7 is the default the test passes to ReadInt, so it marks the rows that cannot be read as an
  // int.
  int expected;
  const char* warningHas;  // empty: no warning
};

void PrintTo(const StoredValueCase& c, std::ostream* out) { *out << c.name; }

class StoredValue : public SqlitePreferenceStoreTest, public testing::WithParamInterface<StoredValueCase> {};

TEST_P(StoredValue, ReadsAsFoundOrAsTheDefault) {
  // The temporary store is destroyed at the end of this statement, so the file is closed before
  // the SQL runs on it.
  OpenStore()->WriteInt("Money", 500);
  RunSql(file_, GetParam().sql);

  Log::Capture log;
  auto store = OpenStore();
  EXPECT_EQ(store->ReadInt("Money", 7), GetParam().expected);
  // The repeated read must give the same answer without adding a second warning.
  EXPECT_EQ(store->ReadInt("Money", 7), GetParam().expected);
  if (*GetParam().warningHas) {
    ASSERT_EQ(log.Lines().size(), 1u) << "one line, however often the key is read";
    EXPECT_TRUE(log.Contains(GetParam().warningHas)) << log.Lines()[0];
    EXPECT_TRUE(log.Contains("\"Money\"")) << log.Lines()[0];
    EXPECT_TRUE(store->HasKey("Money")) << "the row stays for the next write";
    store->WriteInt("Money", 9);
    EXPECT_EQ(store->ReadInt("Money", 7), 9);
  } else {
    // The message is evaluated only when the check fails, so Lines()[0] is not touched while the
    // list is empty.
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0];
  }
  EXPECT_TRUE(SetAsideFiles(file_.parent_path()).empty());
}

// 2147483648 is INT_MAX + 1, the first whole number too large for an int.
INSTANTIATE_TEST_SUITE_P(
    Cases, StoredValue,
    testing::Values(
        StoredValueCase{"Text", "UPDATE preferences SET value = 'lots'", 7, "holds text, not a whole number"},
        StoredValueCase{"Fraction", "UPDATE preferences SET value = 12.7", 7, "holds 12.7, not a whole number"},
        StoredValueCase{"Beyond32Bits", "UPDATE preferences SET value = 2147483648", 7,
                        "holds 2147483648, beyond a 32-bit whole number"},
        StoredValueCase{"Bytes", "UPDATE preferences SET value = X'00FF'", 7, "holds bytes"},
        // INTEGER affinity turns these into whole numbers, so they are the numbers they spell.
        StoredValueCase{"DigitsAsText", "UPDATE preferences SET value = '12'", 12, ""},
        StoredValueCase{"WholeFraction", "UPDATE preferences SET value = 12.0", 12, ""},
        // A newer version's table with a column more is read and written as it is.
        StoredValueCase{"NewerSchema",
                        "ALTER TABLE preferences ADD COLUMN changed INTEGER NOT NULL DEFAULT 0;"
                        "UPDATE preferences SET value = 640",
                        640, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A device, a pipe or a folder at the path is refused with one line; nothing there is
// renamed, opened or created.
struct NotAFileCase {
  const char* name;
  std::function<bool(const fs::path&)> make;  // false: not allowed here
  const char* errorHas;
};

class NotARegularFile : public SqlitePreferenceStoreTest, public testing::WithParamInterface<NotAFileCase> {};

TEST_P(NotARegularFile, IsRefusedAndLeftAlone) {
  const fs::path node = folder_ / "progress.db";
  if (!GetParam().make(node)) GTEST_SKIP() << "cannot create " << GetParam().name << " here";
  const auto listing = [&] {
    std::set<std::pair<fs::path, fs::file_type>> entries;
    for (const auto& entry : fs::directory_iterator(folder_.Path()))
      entries.emplace(entry.path(), entry.symlink_status().type());
    return entries;
  };
  const auto before = listing();

  std::string error;
  EXPECT_EQ(SqlitePreferenceStore::Open(node, &error), nullptr);
  EXPECT_NE(error.find(GetParam().errorHas), std::string::npos) << error;
  EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  EXPECT_EQ(listing(), before) << "nothing renamed or created";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NotARegularFile,
    testing::Values(NotAFileCase{"CharacterDevice",
                                 [](const fs::path& p) { return mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0; },
                                 "a character device"},
                    NotAFileCase{"NamedPipe", [](const fs::path& p) { return mkfifo(p.c_str(), 0666) == 0; },
                                 "a named pipe"},
                    NotAFileCase{"LinkToAPipe",
                                 [](const fs::path& p) {
                                   return mkfifo((p.string() + ".pipe").c_str(), 0666) == 0 &&
                                          symlink((p.filename().string() + ".pipe").c_str(), p.c_str()) == 0;
                                 },
                                 "a named pipe"}),
    [](const auto& info) { return std::string(info.param.name); });

// One copy of the game per save: while one store has the file, another is refused with a
// line that says why, and nothing of the file is touched; once it closes, the next opens.
TEST_F(SqlitePreferenceStoreTest, ASecondStoreOnTheSameSaveIsRefused) {
  auto first = OpenStore();
  first->WriteInt("Money", 40);
  std::string error;
  bool inUse = false;
  EXPECT_EQ(SqlitePreferenceStore::Open(file_, &error, &inUse), nullptr);
  EXPECT_TRUE(inUse);
  EXPECT_NE(error.find("another copy of the game is using the save \"" + file_.string() + "\""), std::string::npos)
      << error;
  EXPECT_NE(error.find("(process " + std::to_string(getpid()) + ")"), std::string::npos) << error;
  EXPECT_EQ(first->ReadInt("Money", 0), 40);
  first.reset();
  inUse = true;
  auto next = SqlitePreferenceStore::Open(file_, &error, &inUse);
  ASSERT_NE(next, nullptr) << error;
  EXPECT_FALSE(inUse);
  EXPECT_EQ(next->ReadInt("Money", 0), 40);
}

// A child commits transactions of two keys that must agree (a purchase: the coins and the
// level) and reports each; killed at random moments, the store holds one whole transaction,
// never one key without the other, and none reported is lost.
TEST_F(SqlitePreferenceStoreTest, ATransactionKilledAtAnyMomentIsWholeOrAbsent) {
  constexpr int kKills = 30;
  std::mt19937 random(20270301);
  int reported = 0;
  for (int round = 0; round < kKills; ++round) {
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const int first = reported + 1;
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(channel[0]);
      std::string error;
      auto store = SqlitePreferenceStore::Open(file_, &error);
      if (!store) _exit(1);
      for (int level = first;; ++level) {
        store->BeginTransaction();
        store->WriteInt("Money", -level);
        store->BeginTransaction();  // a nested pair, as a purchase's event may open
        store->WriteInt("Level", level);
        store->CommitTransaction();
        store->CommitTransaction();
        if (write(channel[1], &level, sizeof level) != sizeof level) _exit(1);
      }
    }
    close(channel[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 30000)(random)));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
    for (int level; read(channel[0], &level, sizeof level) == sizeof level;) reported = level;
    close(channel[0]);

    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    const int level = store->ReadInt("Level", 0);
    EXPECT_EQ(store->ReadInt("Money", 0), -level) << "half a transaction after kill " << round;
    // The one in flight may have committed unreported.
    EXPECT_TRUE(level == reported || level == reported + 1) << "stored " << level << ", reported " << reported;
    reported = level;
  }
  EXPECT_GT(reported, kKills) << "the kills came too early to test anything";
}

// A full disk: the write that cannot be stored is kept in memory and read back, Failure()
// names the file, and from then on the file keeps its last whole state (a purchase after
// the failure is not half in it). With room again, FlushSoon stores all that was kept.
TEST_F(SqlitePreferenceStoreTest, AFullDiskKeepsWritesInMemoryAndSaysSo) {
  const fs::path mount = folder_ / "small";
  test::SmallFilesystem disk(mount, 512 * 1024);
  if (!disk.Mounted()) GTEST_SKIP() << "no small file system for the test: " << disk.Why();
  const fs::path file = mount / "progress.db";
  Log::Capture log;
  std::string error;
  auto store = SqlitePreferenceStore::Open(file, &error);
  ASSERT_NE(store, nullptr) << error;
  store->WriteInt("Level", 0);
  disk.Fill();
  int money = 0;
  while (!store->Failure() && money < 100000) store->WriteInt("Money", ++money);
  ASSERT_TRUE(store->Failure()) << "the disk never filled";
  EXPECT_NE(store->Failure()->find("\"" + file.string() + "\""), std::string::npos) << *store->Failure();
  EXPECT_NE(store->Failure()->find("full"), std::string::npos) << *store->Failure();
  EXPECT_EQ(store->ReadInt("Money", 0), money) << "the failed write reads back as written";

  store->BeginTransaction();
  store->WriteInt("Money", money - 50);
  store->WriteInt("Level", 1);
  store->CommitTransaction();
  EXPECT_EQ(store->ReadInt("Money", 0), money - 50);
  EXPECT_EQ(store->ReadInt("Level", 0), 1);
  EXPECT_EQ(store->ReadAll(), (PreferenceStore::Values{{"Level", 1}, {"Money", money - 50}}));
  {
    // What the file holds meanwhile: the last state stored, before the failure.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM preferences WHERE key = 'Level'", -1, &query, nullptr);
    ASSERT_EQ(sqlite3_step(query), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(query, 0), 0);
    sqlite3_finalize(query);
    sqlite3_close(db);
  }
  store->FlushSoon();
  EXPECT_TRUE(store->Failure()) << "still no room";

  disk.Free();
  store->FlushSoon();
  EXPECT_FALSE(store->Failure()) << *store->Failure();
  store.reset();
  store = SqlitePreferenceStore::Open(file, &error);
  ASSERT_NE(store, nullptr) << error;
  EXPECT_EQ(store->ReadInt("Money", 0), money - 50);
  EXPECT_EQ(store->ReadInt("Level", 0), 1);
  EXPECT_TRUE(log.Contains("progress is no longer saved"));
  EXPECT_LE(log.Lines().size(), 4u) << "one failure, not a line per write";
}

}  // namespace
}  // namespace ck
