#include "services/progression_reporter.h"

#include "platform/core/scene.h"
#include "platform/services/progression_analytics.h"

namespace ck {

// The first enabling comes before Start, so the first "Start" precedes the initialisation.
void ProgressionReporter::OnEnable() {
  scene().Service<ProgressionAnalytics>().SendProgression(ProgressionAnalytics::Status::Complete, "Start");
}

// The scene is the whole game here, so keeping the object across scene loads needs nothing.
void ProgressionReporter::Start() {
  instance = this;
  scene().Service<ProgressionAnalytics>().Initialize();
}

void ProgressionReporter::OnDisable() {
  scene().Service<ProgressionAnalytics>().SendProgression(ProgressionAnalytics::Status::Complete, "End");
}

}  // namespace ck
