#include "app/window/ad_overlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/window/text_painter.h"
#include "app/window/ui_renderer.h"
#include "platform/services/local_ad_mediation.h"
#include "platform/base/number_text.h"

namespace ck {

void AdOverlay::Paint(const LocalAdMediation& ads, glm::vec2 screenSize) {
  if (!ads.OverlayShowing()) return;
  const std::string kind = ads.OverlayKind();
  const Seconds total = kind == "rewarded" ? LocalAdMediation::kRewardedSeconds : LocalAdMediation::kInterstitialSeconds;
  const Seconds left = std::max(ads.OverlaySecondsLeft(), Seconds{});

  ui_.Fill({{0.0f, 0.0f}, screenSize}, Color{0.02f, 0.02f, 0.05f, 0.88f});
  const glm::vec2 centre = screenSize * 0.5f;
  const float unit = std::min(screenSize.x, screenSize.y);
  const ScreenRect title{{0.0f, centre.y + unit * 0.16f}, {screenSize.x, centre.y + unit * 0.28f}};
  text_.Draw({TextRun{"Ad (" + kind + ")", Color::White(), false}}, unit * 0.075f, title, TextAlignment::Center, 1.0f);

  const float radius = unit * 0.14f;
  const ScreenRect ring{centre - glm::vec2(radius) - glm::vec2(0.0f, unit * 0.05f),
                        centre + glm::vec2(radius) - glm::vec2(0.0f, unit * 0.05f)};
  ui_.Fill(ring, Color{1.0f, 1.0f, 1.0f, 0.15f}, UiShape::Ring);
  ui_.Fill(ring, Color{0.98f, 0.78f, 0.20f, 1.0f}, UiShape::Ring, FillMethod::Radial,
           static_cast<float>(total > Seconds{} ? left / total : 0.0));
  const std::string seconds = NumberText::Int(static_cast<long long>(std::ceil(left.value)));
  text_.Draw({TextRun{seconds, Color::White(), false}}, unit * 0.1f, ring, TextAlignment::Center, 1.0f);
}

}  // namespace ck
