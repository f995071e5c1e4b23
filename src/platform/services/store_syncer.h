#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

struct sqlite3;

namespace ck {

// Takes the disk's flush off the thread that writes. The store's own connection commits
// with synchronous=OFF: a commit is in the operating system's hands when it returns, so a
// killed process loses none, but a power cut could lose the last ones. This syncer, on a
// thread of its own with a connection of its own (synchronous=FULL), checkpoints the WAL,
// which makes it durable (fdatasync of the WAL, then of the database): at most kWindow
// after the first commit it has not yet made durable, at once when asked (SyncSoon), and
// before the store closes. So at most about kWindow of writes is ever exposed to a power
// cut, and the thread that plays never waits for the disk.
//
// In the browser the data folder lives in memory and StorageSync copies it out after each
// commit; there is no thread and nothing to do here (store_syncer_web.cpp).
class StoreSyncer {
 public:
  static constexpr std::chrono::milliseconds kWindow{500};

  // Opens its own connection to the store's file (already in WAL mode); null, with one line
  // in *error, when it cannot.
  static std::unique_ptr<StoreSyncer> Start(const std::filesystem::path& file, std::string* error);
  // Makes every commit durable, then stops.
  ~StoreSyncer();
  StoreSyncer(const StoreSyncer&) = delete;
  StoreSyncer& operator=(const StoreSyncer&) = delete;

  // What the store's own connection sets as PRAGMA synchronous, and whether this syncer
  // takes the checkpoints (the store's connection then takes none, not even at its close).
  static const char* CommitSynchronous();
  static bool TakesCheckpoints();

  // A commit reached the file: durable within kWindow.
  void Committed();
  // Makes every commit so far durable now, without waiting for it.
  void SyncSoon();
  // Makes every commit so far durable before it returns; false when that failed.
  bool Sync();
  // Why the last sync failed, until one succeeds again.
  std::optional<std::string> Failure() const;
  // Syncs done so far, for the benches.
  long long Syncs() const;

 private:
  StoreSyncer(std::filesystem::path file, sqlite3* db);
  void Loop();
  void SyncUntilStopped();
  // A passive checkpoint; false with *why when it failed, *again when it must come again
  // soon (the WAL was not all taken in).
  bool Checkpoint(std::string* why, bool* again);

  using Clock = std::chrono::steady_clock;
  const std::filesystem::path file_;
  sqlite3* db_ = nullptr;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable synced_;
  std::uint64_t committed_ = 0;  // commits told so far
  std::uint64_t durable_ = 0;    // of them, made durable
  Clock::time_point due_{};      // when the oldest commit not yet durable must be
  bool urgent_ = false;
  bool stopping_ = false;
  std::optional<std::string> failure_;
  long long syncs_ = 0;
  std::thread thread_;
};

}  // namespace ck
