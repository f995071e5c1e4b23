#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/report_file.h"
#include "platform/base/settings.h"
#include "platform/core/scene.h"
#include "platform/services/analytics_outbox.h"
#include "platform/services/checked_preference_store.h"
#include "platform/services/file_event_analytics.h"
#include "platform/services/local_ad_mediation.h"
#include "platform/services/local_analytics.h"
#include "platform/services/mailer.h"
#include "platform/services/refused_preference_store.h"
#include "platform/services/sqlite_preference_store.h"

namespace ck {

// The real outside services of one start of the program: the save file, the log file,
// the settings, the simulated ad network and the analytics outbox.
class AppServices {
 public:
  // Returns null with a one-line reason when the data folder or the save cannot be used.
  static std::unique_ptr<AppServices> Open(const Options& options, std::string* error);

  // Gives the scene these services; it reads the save through the per-key checks.
  void Serve(Scene& scene);
  // A fresh save of its own (autoplay without --save) is removed with its folder; its
  // analytics outbox is kept in the data folder as autoplay-outbox.jsonl.
  ~AppServices();

  // Once the scene has shut down: the outbox and the store write out what they hold.
  void FlushAtExit();
  // This start's own files, which no report may be written over: the save, its lock and
  // journals, the settings files, the log and the outboxes (with their older halves).
  std::vector<ReportFile::OwnFile> OwnFiles() const;

  const Settings& AppSettings() const { return settings_; }
  LocalAdMediation& Ads() { return ads_; }
  FileEventAnalytics& Analytics() { return *analytics_; }
  AnalyticsOutbox& Outbox() { return *outbox_; }
  // The store the scene is given (Flush() makes every write durable).
  PreferenceStore& Prefs() { return *checkedPrefs_; }
  // Why the save was refused (another copy of the game has it), for a window that says
  // so on screen; the game then keeps nothing.
  const std::optional<std::string>& Refusal() const { return refusal_; }

 private:
  AppServices() = default;
  static std::filesystem::path BuildSettingsFile();
  void SetAdReadiness(const Options& options);

  Settings settings_;
  std::filesystem::path saveFile_;
  std::filesystem::path logFile_;
  std::filesystem::path scratchFolder_;  // holds a fresh save, when one was made
  std::filesystem::path keptOutbox_;     // where the scratch save's outbox goes at the end
  std::unique_ptr<SqlitePreferenceStore> prefs_;
  std::unique_ptr<RefusedPreferenceStore> refused_;  // in place of prefs_ when refused
  std::optional<std::string> refusal_;
  std::unique_ptr<CheckedPreferenceStore> checkedPrefs_;
  std::shared_ptr<AnalyticsOutbox> outbox_;  // shared by every analytics service
  std::unique_ptr<FileEventAnalytics> analytics_;
  std::unique_ptr<LocalAnalytics> localAnalytics_;
  // Last, so it goes first: its destructor waits for a mail under way (bounded by timeouts).
  std::unique_ptr<Mailer> mailer_;
  LocalAdMediation ads_;
};

}  // namespace ck
