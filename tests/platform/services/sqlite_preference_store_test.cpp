#include "platform/services/sqlite_preference_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <functional>
#include <iterator>

#include "platform/base/log.h"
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

  std::unique_ptr<SqlitePreferenceStore> OpenStore() {
    std::string error;
    auto store = SqlitePreferenceStore::Open(file_, &error);
    EXPECT_NE(store, nullptr) << error;
    return store;
  }

  TempFolder folder_;
  fs::path file_ = folder_ / "save" / "preferences.db";
};

TEST_F(SqlitePreferenceStoreTest, ValuesSurviveReopening) {
  {
    auto store = OpenStore();
    EXPECT_EQ(store->ReadInt("Money", 0), 0);
    EXPECT_FALSE(store->HasKey("Money"));
    store->WriteInt("Money", 500);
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
    for (std::size_t i = 0; i < keys.size(); ++i) store->WriteInt(keys[i], int(i) + 1);
  }
  auto store = OpenStore();
  for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(store->ReadInt(keys[i], 0), int(i) + 1) << keys[i];
  store.reset();

  // The bytes on disk are the key's own UTF-8, so progress stored elsewhere reads back.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  sqlite3_stmt* query = nullptr;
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
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    std::string error;
    auto store = SqlitePreferenceStore::Open(file_, &error);
    if (!store) _exit(1);
    for (int money = 1; money <= 50; ++money) store->WriteInt("Money", money);
    store->WriteInt("IndexUpgrade\u0421hanceThrough", 3);
    const char done = 1;
    if (write(ready[1], &done, 1) != 1) _exit(1);
    for (;;) pause();
  }
  close(ready[1]);
  char done = 0;
  const bool signalled = read(ready[0], &done, 1) == 1;
  close(ready[0]);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(signalled) << "the child could not open the store";
  ASSERT_TRUE(WIFSIGNALED(status));

  auto store = OpenStore();
  EXPECT_EQ(store->ReadInt("Money", 0), 50);
  EXPECT_EQ(store->ReadInt("IndexUpgrade\u0421hanceThrough", 0), 3);
}

void WriteGarbage(const fs::path& file) {
  std::string bytes;
  for (int i = 0; i < 8192; ++i) bytes.push_back(char((i * 7919 + 13) % 251));
  WriteBytes(file, bytes);
}

void WriteStoreTruncatedTo(const fs::path& file, std::uintmax_t size) {
  {
    std::string error;
    auto store = SqlitePreferenceStore::Open(file, &error);
    for (int i = 0; i < 2000; ++i) store->WriteInt("key number " + std::to_string(i), i);
  }
  fs::resize_file(file, size ? size : fs::file_size(file) / 2);
}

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

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.name; }

class DamagedStore : public SqlitePreferenceStoreTest, public testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedStore, IsSetAsideAndAFreshStoreStarts) {
  fs::create_directories(file_.parent_path());
  GetParam().make(file_);
  const std::string damagedBytes = ReadBytes(file_);

  Log::Capture log;
  auto store = OpenStore();
  ASSERT_NE(store, nullptr);
  EXPECT_FALSE(store->HasKey("Money"));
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
  for (const fs::path& file : {folder_ / "not-a-folder" / "preferences.db", folder_ / "folder-in-the-way.db"}) {
    std::string error;
    EXPECT_EQ(SqlitePreferenceStore::Open(file, &error), nullptr) << file;
    EXPECT_NE(error.find("preference"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  }
}

}  // namespace
}  // namespace ck
