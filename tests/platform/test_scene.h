#pragma once

#include "platform/core/scene.h"
#include "platform/services/testing/memory_preference_store.h"
#include "platform/services/testing/recording_ad_mediation.h"
#include "platform/services/testing/recording_analytics.h"
#include "platform/services/testing/recording_event_analytics.h"

namespace ck {

// The doubles of the outside services that a test scene uses unless the test swaps one.
struct TestServices {
  MemoryPreferenceStore prefs;
  RecordingAdMediation ads;
  RecordingEventAnalytics analytics;
  RecordingAnalytics services;  // app analytics, progression, attribution
};

// A scene on in-memory doubles, for tests. The doubles are built before the scene and
// outlive it.
class TestScene : public TestServices, public Scene {
 public:
  TestScene() {
    UseService<PreferenceStore>(prefs);
    UseService<AdMediation>(ads);
    ads.HoldsClock(Holds());
    UseService<EventAnalytics>(analytics);
    UseService<AppAnalytics>(services);
    UseService<ProgressionAnalytics>(services);
    UseService<Attribution>(services);
  }
  TestServices& Doubles() { return *this; }
};

}  // namespace ck
