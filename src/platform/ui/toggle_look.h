#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class Image;
class Label;

// A button that switches something on and off shows which, read each frame from where the
// state lives: while on, its face takes the "on" sprite and its caption a tick before its
// words, so the state reads by shape and word as well as colour.
class ToggleLook : public Behaviour<ToggleLook> {
 public:
  static constexpr const char* kOnMark = "\u2714 ";

  Ref<Image> face;
  Ref<Label> caption;
  std::string words;  // the caption while off
  std::string offSprite = "button";
  std::string onSprite = "button_on";
  std::function<bool()> isOn;

  bool ShownOn() const { return _shown.value_or(false); }

  void OnEnable() override { Show(); }
  void Update() override { Show(); }

 private:
  void Show();

  std::optional<bool> _shown;
};

}  // namespace ck
