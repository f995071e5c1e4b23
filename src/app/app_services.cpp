#include "app/app_services.h"

#include <system_error>

#include <unistd.h>

#include "platform/base/data_folder.h"
#include "platform/base/log.h"
#include "platform/services/platform_mailer.h"
#include "platform/services/save_lock.h"
#include "save/stored_key_ranges.h"

namespace ck {

std::unique_ptr<AppServices> AppServices::Open(const Options& options, std::string* error) {
  const std::filesystem::path dataFolder = DataFolder::Default();
  std::error_code ec;
  std::filesystem::create_directories(dataFolder, ec);
  if (ec || !std::filesystem::is_directory(dataFolder)) {
    *error = "cannot use the data folder " + dataFolder.string() + ": " + (ec ? ec.message() : "not a folder");
    return nullptr;
  }
  std::unique_ptr<AppServices> services(new AppServices());
  services->logFile_ = dataFolder / "crossbow-keep.log";
  Log::OpenFile(services->logFile_);

  std::filesystem::path saveFile =
      options.savePath ? std::filesystem::path(*options.savePath) : dataFolder / "progress.db";
  // The built-in player measures the game from a first launch and never plays on the
  // player's own progress, so the same seed gives the same runs every time; a chosen
  // starting wave must not overwrite the player's own wave either.
  if ((options.autoplay || options.wave) && !options.savePath) {
    services->scratchFolder_ =
        std::filesystem::temp_directory_path(ec) / ("crossbow-keep-autoplay-" + std::to_string(::getpid()));
    std::filesystem::remove_all(services->scratchFolder_, ec);
    std::filesystem::create_directories(services->scratchFolder_, ec);
    saveFile = services->scratchFolder_ / "progress.db";
    services->keptOutbox_ = dataFolder / "autoplay-outbox.jsonl";
  }
  services->saveFile_ = saveFile;
  std::string storeError;
  bool inUse = false;
  services->prefs_ = SqlitePreferenceStore::Open(saveFile, &storeError, &inUse);
  if (!services->prefs_) {
    // A window says so on screen; no window says it on the command line alone.
    if (!inUse || options.headless) {
      *error = storeError;
      return nullptr;
    }
    services->refusal_ = storeError;
    services->refused_ = std::make_unique<RefusedPreferenceStore>(storeError);
    // Its events are no part of the other copy's outbox.
    services->scratchFolder_ =
        std::filesystem::temp_directory_path(ec) / ("crossbow-keep-refused-" + std::to_string(::getpid()));
    std::filesystem::create_directories(services->scratchFolder_, ec);
    saveFile = services->scratchFolder_ / "progress.db";
    services->keptOutbox_.clear();
  }
  PreferenceStore& stored = services->prefs_ ? static_cast<PreferenceStore&>(*services->prefs_) : *services->refused_;
  services->checkedPrefs_ = std::make_unique<CheckedPreferenceStore>(stored, StoredKeyRanges::Table());
  services->settings_ = Settings::Load({BuildSettingsFile(), Settings::DefaultFile()});
  // Beside the save, so a test or a second profile (--save) keeps its own outbox.
  services->outbox_ = std::make_shared<AnalyticsOutbox>(saveFile.parent_path() / "outbox.jsonl");
  services->analytics_ = std::make_unique<FileEventAnalytics>(services->outbox_);
  services->localAnalytics_ = std::make_unique<LocalAnalytics>(services->outbox_);
  services->ads_.SetInstantPlay(options.headless);
  services->SetAdReadiness(options);
  services->mailer_ = MakePlatformMailer(services->settings_);
  return services;
}

void AppServices::FlushAtExit() {
  outbox_->Flush();
  // The store's commits are in the file already; this waits until they are on the disk.
  if (prefs_) prefs_->Flush();
}

std::vector<ReportFile::OwnFile> AppServices::OwnFiles() const {
  const auto beside = [](const std::filesystem::path& file, const char* suffix) {
    std::filesystem::path path = file;
    path += suffix;
    return path;
  };
  std::vector<ReportFile::OwnFile> files = {
      {saveFile_, "the save"},
      {beside(saveFile_, "-wal"), "the save's write-ahead log"},
      {beside(saveFile_, "-shm"), "the save's shared memory file"},
      {SaveLock::FileFor(saveFile_), "the save's lock"},
      {beside(saveFile_, "-journal"), "the save's journal"},
      {Settings::DefaultFile(), "the settings"},
      {logFile_, "the log"},
      {Log::Rotated(logFile_), "the log's older lines"},
      {outbox_->File(), "the analytics outbox"},
      {outbox_->Rotated(), "the analytics outbox's older events"},
  };
  if (const std::filesystem::path build = BuildSettingsFile(); !build.empty())
    files.push_back({build, "the build's settings"});
  if (!keptOutbox_.empty()) files.push_back({keptOutbox_, "the autoplay runs' analytics outbox"});
  return files;
}

void AppServices::Serve(Scene& scene) {
  scene.UseService<PreferenceStore>(*checkedPrefs_);
  scene.UseService<AdMediation>(ads_);
  ads_.HoldsClock(scene.Holds());
  scene.UseService<EventAnalytics>(*analytics_);
  scene.UseService<const Settings>(settings_);
  scene.UseService<AppAnalytics>(*localAnalytics_);
  scene.UseService<ProgressionAnalytics>(*localAnalytics_);
  scene.UseService<Attribution>(*localAnalytics_);
  scene.UseService<Mailer>(*mailer_);
}

// The build's own settings (CK_BUILD_SETTINGS in CMake): the development build's holds the
// simulated ad service's key, a release build's its real keys.
std::filesystem::path AppServices::BuildSettingsFile() {
#ifdef CK_BUILD_SETTINGS
  return CK_BUILD_SETTINGS;
#else
  return {};
#endif
}

AppServices::~AppServices() {
  if (scratchFolder_.empty()) return;
  mailer_.reset();
  localAnalytics_.reset();
  analytics_.reset();
  outbox_.reset();
  checkedPrefs_.reset();
  prefs_.reset();
  refused_.reset();
  // The player's own outbox never holds the built-in player's events; this one is kept
  // apart, replaced by the next such run.
  std::error_code ec;
  const std::filesystem::path outbox = scratchFolder_ / "outbox.jsonl";
  if (!keptOutbox_.empty() && std::filesystem::exists(outbox, ec)) {
    // Copied over a regular file only: a link there may lead to a file of another use.
    const std::filesystem::file_type there = std::filesystem::symlink_status(keptOutbox_, ec).type();
    std::string problem;
    if (there != std::filesystem::file_type::not_found && there != std::filesystem::file_type::regular) {
      problem = "something other than a regular file is there";
    } else if (!std::filesystem::copy_file(outbox, keptOutbox_, std::filesystem::copy_options::overwrite_existing,
                                           ec)) {
      problem = ec.message();
    }
    if (!problem.empty()) {
      Log::Warning("autoplay: the analytics outbox could not be kept at " + keptOutbox_.string() + ": " + problem);
    } else {
      Log::Info("autoplay: the analytics outbox of these runs is " + keptOutbox_.string());
    }
  }
  std::filesystem::remove_all(scratchFolder_, ec);
}

// --ads, else the "ad_readiness" setting, else always.
void AppServices::SetAdReadiness(const Options& options) {
  std::optional<std::string> text = options.ads;
  if (!text) text = settings_.Get("ad_readiness");
  if (!text) return;
  const auto readiness = LocalAdMediation::ParseReadiness(*text);
  if (!readiness) {
    Log::Warning("settings: \"ad_readiness\" is not always, never or delay:SECONDS; ads are always ready");
    return;
  }
  ads_.SetReadiness(readiness->mode, Seconds{readiness->delaySeconds});
}

}  // namespace ck
