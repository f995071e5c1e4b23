#include "platform/services/store_syncer.h"

// In the browser the data folder is in memory and StorageSync copies it to the page's
// storage after each commit: there is nothing to sync here, and no thread to do it on.
namespace ck {

std::unique_ptr<StoreSyncer> StoreSyncer::Start(const std::filesystem::path& file, std::string*) {
  return std::unique_ptr<StoreSyncer>(new StoreSyncer(file, nullptr));
}

StoreSyncer::StoreSyncer(std::filesystem::path file, sqlite3* db) : file_(std::move(file)), db_(db) {}

StoreSyncer::~StoreSyncer() = default;

// The store's connection checkpoints as it commits; a sync of the in-memory folder costs nothing.
bool StoreSyncer::TakesCheckpoints() { return false; }

const char* StoreSyncer::CommitSynchronous() { return "FULL"; }

void StoreSyncer::Committed() {}

void StoreSyncer::SyncSoon() {}

bool StoreSyncer::Sync() { return true; }

std::optional<std::string> StoreSyncer::Failure() const { return std::nullopt; }

long long StoreSyncer::Syncs() const { return 0; }

void StoreSyncer::Loop() {}

void StoreSyncer::SyncUntilStopped() {}

bool StoreSyncer::Checkpoint(std::string*, bool*) { return true; }

}  // namespace ck
