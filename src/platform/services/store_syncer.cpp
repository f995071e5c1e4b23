#include "platform/services/store_syncer.h"

#include <sqlite3.h>

#include <algorithm>
#include <utility>

namespace ck {

namespace {

constexpr int kBusyTimeoutMs = 5000;
// A checkpoint that could not take in the whole WAL (a read was under way) comes again soon.
constexpr std::chrono::milliseconds kAgain{10};

std::string Quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

}  // namespace

std::unique_ptr<StoreSyncer> StoreSyncer::Start(const std::filesystem::path& file, std::string* error) {
  sqlite3* db = nullptr;
  std::error_code failure;
  const std::filesystem::path absolute = std::filesystem::absolute(file, failure);
  const std::string name = failure ? "./" + file.string() : absolute.string();
  const int rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  // FULL: the checkpoint syncs the WAL before it copies it in, and the database after.
  if (rc != SQLITE_OK || sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK) {
    if (error) *error = "cannot open the preference store " + Quoted(file) + " to sync it: " + sqlite3_errmsg(db);
    sqlite3_close_v2(db);
    return nullptr;
  }
  sqlite3_busy_timeout(db, kBusyTimeoutMs);
  std::unique_ptr<StoreSyncer> syncer(new StoreSyncer(file, db));
  syncer->thread_ = std::thread([raw = syncer.get()] { raw->Loop(); });
  return syncer;
}

StoreSyncer::StoreSyncer(std::filesystem::path file, sqlite3* db) : file_(std::move(file)), db_(db) {}

StoreSyncer::~StoreSyncer() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    urgent_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

bool StoreSyncer::TakesCheckpoints() { return true; }

const char* StoreSyncer::CommitSynchronous() { return "OFF"; }

void StoreSyncer::Committed() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (committed_ == durable_) due_ = Clock::now() + kWindow;
    ++committed_;
  }
  wake_.notify_all();
}

void StoreSyncer::SyncSoon() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    urgent_ = true;
  }
  wake_.notify_all();
}

bool StoreSyncer::Sync() {
  std::unique_lock<std::mutex> lock(mutex_);
  const std::uint64_t target = committed_;
  if (durable_ >= target) return true;
  urgent_ = true;
  wake_.notify_all();
  const long long attempt = syncs_;
  // Done when the commits are durable, or when a sync begun after this call failed.
  synced_.wait(lock, [&] { return durable_ >= target || (failure_ && syncs_ > attempt) || stopping_; });
  return durable_ >= target;
}

std::optional<std::string> StoreSyncer::Failure() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return failure_;
}

long long StoreSyncer::Syncs() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return syncs_;
}

void StoreSyncer::Loop() {
  SyncUntilStopped();
  // On this thread too: the last connection to close checkpoints the WAL into the database
  // with its syncs and removes it.
  sqlite3_close_v2(db_);
}

void StoreSyncer::SyncUntilStopped() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    const bool pending = durable_ < committed_;
    if (!pending) {
      urgent_ = false;
      if (stopping_) return;
      wake_.wait(lock);
      continue;
    }
    if (!urgent_ && Clock::now() < due_) {
      wake_.wait_until(lock, due_);
      continue;
    }
    const std::uint64_t target = committed_;
    urgent_ = false;
    lock.unlock();
    std::string why;
    bool again = false;
    const bool done = Checkpoint(&why, &again);
    lock.lock();
    ++syncs_;
    if (done && !again) {
      durable_ = std::max(durable_, target);
      failure_.reset();
    } else {
      if (!done) failure_ = why;
      // Tried again by itself: a disk that was full may have room now.
      due_ = Clock::now() + (done ? std::chrono::milliseconds(kAgain) : std::chrono::milliseconds(kWindow));
      // At the close a failure is final: nothing is left to retry it.
      if (stopping_ && !done) {
        synced_.notify_all();
        return;
      }
    }
    synced_.notify_all();
  }
}

bool StoreSyncer::Checkpoint(std::string* why, bool* again) {
  int logFrames = 0;
  int copiedFrames = 0;
  const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logFrames, &copiedFrames);
  if (rc == SQLITE_BUSY || rc == SQLITE_LOCKED) {
    *again = true;
    return true;
  }
  if (rc != SQLITE_OK) {
    *why = "cannot save progress to " + Quoted(file_) + ": " + sqlite3_errmsg(db_);
    return false;
  }
  *again = copiedFrames < logFrames;
  return true;
}

}  // namespace ck
