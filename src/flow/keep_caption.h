#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class BaseManager;
class Label;

// The words under the keep's damage: "hits taken", and a warning in words, not only in
// the bar's length, once one more arrival brings the keep down.
class KeepCaption : public Behaviour<KeepCaption> {
 public:
  static constexpr const char* kCalm = "hits taken";
  static constexpr const char* kLastHit = "<color=#FF8A7A>\u26a0 1 hit left";

  Ref<BaseManager> base;
  Ref<Label> label;

  void Update() override;
};

}  // namespace ck
