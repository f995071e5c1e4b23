#include "app/headless_runner.h"

#include "app/app_services.h"
#include "platform/scene.h"

namespace ck {

namespace {
// An empty scene has nothing to finish; without --frames it runs ten seconds.
constexpr long long kDefaultFrames = 600;
}  // namespace

HeadlessRunner::HeadlessRunner(const Options& options, Scene& scene, AppServices& services)
    : options_(options), scene_(scene), services_(services) {}

int HeadlessRunner::Run() {
  const long long frames = options_.frames.value_or(kDefaultFrames);
  for (long long frame = 0; frame < frames; ++frame) {
    scene_.Step(options_.frameSeconds);
    services_.Ads().Advance(options_.frameSeconds);
    services_.Analytics().Tick(options_.frameSeconds);
  }
  services_.Analytics().FlushEvents();
  return 0;
}

}  // namespace ck
