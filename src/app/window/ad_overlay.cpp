/*
 * Draws the playing ad's overlay from the mediation's current state, keeping none of its own.
 * Paint works from back to front: the dimming, the title, the countdown ring with its number, the
 * reward note and last the close button. Sizes follow the screen's shorter side, so the layout
 * holds in portrait and landscape, and y grows upwards.
 */
#include "app/window/ad_overlay.h"

#include <cmath>
#include <string>

#include "app/window/text_painter.h"
#include "app/window/ui_renderer.h"
#include "platform/base/number_text.h"
#include "platform/services/local_ad_mediation.h"

namespace ck {

namespace {
constexpr Color kGold{0.98f, 0.78f, 0.20f, 1.0f};
constexpr Color kGrey{0.55f, 0.55f, 0.6f, 0.6f};
}  // namespace

void AdOverlay::Paint(const LocalAdMediation& ads, glm::vec2 screenSize) {
  if (!ads.OverlayShowing()) return;
  const std::string kind = ads.OverlayKind();
  const bool rewarded = kind == "rewarded";
  // Any kind other than "rewarded" is timed as an interstitial.
  const Seconds total = rewarded ? LocalAdMediation::kRewardedSeconds : LocalAdMediation::kInterstitialSeconds;
  // Held at zero, so neither the ring nor the number goes negative once time is up.
  const Seconds left = std::max(ads.OverlaySecondsLeft(), Seconds{});

  ui_.Fill({{0.0f, 0.0f}, screenSize}, Color{0.02f, 0.02f, 0.05f, 0.88f});
  const glm::vec2 centre = screenSize * 0.5f;
  const float unit = std::min(screenSize.x, screenSize.y);
  const ScreenRect title{{0.0f, centre.y + unit * 0.16f}, {screenSize.x, centre.y + unit * 0.28f}};
  text_.Draw({TextRun{"Ad (" + kind + ")", Color::White(), false}}, unit * 0.075f, title, TextAlignment::Center, 1.0f);

  const float radius = unit * 0.14f;
  const glm::vec2 ringCentre = centre - glm::vec2(0.0f, unit * 0.05f);
  const ScreenRect ring{ringCentre - glm::vec2(radius), ringCentre + glm::vec2(radius)};
  ui_.Fill(ring, Color{1.0f, 1.0f, 1.0f, 0.15f}, UiShape::Ring);
  // The gold arc is the share left: 5 of 20 seconds fills a quarter. A zero total draws it empty
  // instead of dividing by zero.
  ui_.Fill(ring, kGold, UiShape::Ring, FillMethod::Radial, static_cast<float>(total > Seconds{} ? left / total : 0.0));
  // Rounded up, so 0.2 s still reads 1 and 0 appears only at the end.
  const std::string seconds = NumberText::Int(static_cast<long long>(std::ceil(left.value)));
  text_.Draw({TextRun{seconds, Color::White(), false}}, unit * 0.1f, ring, TextAlignment::Center, 1.0f);

  if (rewarded) {
    const std::string note = left > Seconds{} ? "Reward in " + seconds + " s" : "Reward earned: close to go on";
    const ScreenRect below{{0.0f, ring.min.y - unit * 0.14f}, {screenSize.x, ring.min.y - unit * 0.03f}};
    text_.Draw({TextRun{note, left > Seconds{} ? Color::White() : kGold, false}}, unit * 0.05f, below,
               TextAlignment::Center, 1.0f);
  }
  PaintCloseButton(ads.Closable(), screenSize);
}

void AdOverlay::PaintCloseButton(bool closable, glm::vec2 screenSize) {
  // Comes from the public CloseButton, so the square drawn here matches the one other callers get.
  const ScreenRect button = CloseButton(screenSize);
  ui_.Fill(button, closable ? Color{1.0f, 1.0f, 1.0f, 0.9f} : Color{1.0f, 1.0f, 1.0f, 0.12f}, UiShape::Rounded);
  const Color cross = closable ? Color{0.05f, 0.05f, 0.08f, 1.0f} : kGrey;
  text_.Draw({TextRun{"\u2715", cross, false}}, button.Size().y * 0.62f, button, TextAlignment::Center, 1.0f);
}

}  // namespace ck
