#include "platform/services/store_syncer.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/base/log.h"
#include "platform/services/sqlite_preference_store.h"
#include "platform/temp_folder.h"

namespace {

// Every flush of a file to the disk in this test program, by the thread that asked for it:
// SQLite's calls land here in place of the C library's.
std::mutex syncsMutex;
std::vector<std::thread::id> syncThreads;

void RecordSync() {
  const std::lock_guard<std::mutex> lock(syncsMutex);
  syncThreads.push_back(std::this_thread::get_id());
}

}  // namespace

extern "C" int fdatasync(int descriptor) {
  RecordSync();
  return static_cast<int>(::syscall(SYS_fdatasync, descriptor));
}

extern "C" int fsync(int descriptor) {
  RecordSync();
  return static_cast<int>(::syscall(SYS_fsync, descriptor));
}

namespace ck {
namespace {

namespace fs = std::filesystem;

// What the main file alone holds for `key`, as a power cut would leave it if the WAL were
// lost: -1 when the key is not there.
int InMainFileAlone(const fs::path& file, const char* key) {
  const fs::path copy = file.string() + ".copy";
  fs::copy_file(file, copy, fs::copy_options::overwrite_existing);
  sqlite3* db = nullptr;
  int value = -1;
  if (sqlite3_open_v2(copy.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_stmt* query = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM preferences WHERE key = ?1", -1, &query, nullptr);
    sqlite3_bind_text(query, 1, key, -1, SQLITE_STATIC);
    if (sqlite3_step(query) == SQLITE_ROW) value = sqlite3_column_int(query, 0);
    sqlite3_finalize(query);
  }
  sqlite3_close(db);
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(copy.string() + suffix);
  return value;
}

class StoreSyncerTest : public testing::Test {
 protected:
  void SetUp() override {
    Log::SetStderr(false);
    std::string error;
    store_ = SqlitePreferenceStore::Open(file_, &error);
    ASSERT_NE(store_, nullptr) << error;
    const std::lock_guard<std::mutex> lock(syncsMutex);
    syncThreads.clear();
  }
  void TearDown() override { Log::SetStderr(true); }

  std::vector<std::thread::id> Syncs() {
    const std::lock_guard<std::mutex> lock(syncsMutex);
    return syncThreads;
  }

  TempFolder folder_;
  fs::path file_ = folder_ / "progress.db";
  std::unique_ptr<SqlitePreferenceStore> store_;
};

// The thread that writes (the game's) never waits for the disk: every flush is the syncer's,
// and Flush leaves every write in the main file, synced.
TEST_F(StoreSyncerTest, TheWritingThreadNeverFlushesTheDisk) {
  for (int money = 1; money <= 300; ++money) store_->WriteInt("Money", money);
  store_->BeginTransaction();
  store_->WriteInt("Money", 301);
  store_->WriteInt("Level", 2);
  store_->CommitTransaction();
  store_->Flush();
  const std::vector<std::thread::id> syncs = Syncs();
  ASSERT_FALSE(syncs.empty()) << "nothing was made durable";
  for (const std::thread::id thread : syncs) EXPECT_NE(thread, std::this_thread::get_id());
  EXPECT_EQ(InMainFileAlone(file_, "Money"), 301);
  EXPECT_EQ(InMainFileAlone(file_, "Level"), 2);
  EXPECT_LE(store_->Syncs(), 300) << "the commits are grouped";
}

// Unasked, a write is made durable within the syncer's window (here waited for with room
// to spare, as a loaded machine may be slow).
TEST_F(StoreSyncerTest, AWriteIsMadeDurableUnasked) {
  store_->WriteInt("Money", 77);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (InMainFileAlone(file_, "Money") != 77 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(StoreSyncer::kWindow / 5);
  EXPECT_EQ(InMainFileAlone(file_, "Money"), 77);
  for (const std::thread::id thread : Syncs()) EXPECT_NE(thread, std::this_thread::get_id());
}

}  // namespace
}  // namespace ck
