/*
 * Adjusts or ends a tween through a weak pointer to its entry, so a handle neither keeps a tween
 * in memory nor reaches one already freed. The setters return a copy of the handle, so calls can
 * be chained.
 */
#include "platform/tween/tween_handle.h"

namespace ck {

TweenHandle TweenHandle::OnComplete(InlineFunction<void()> callback) const {
  // A finished entry takes no callback, since nothing would run it.
  if (auto entry = entry_.lock(); entry && !entry->done) entry->onComplete = std::move(callback);
  return *this;
}

TweenHandle TweenHandle::Unscaled(bool unscaled) const {
  if (auto entry = entry_.lock()) entry->unscaled = unscaled;
  return *this;
}

TweenHandle TweenHandle::Ease(Easing easing) const {
  if (auto entry = entry_.lock()) entry->easing = easing;
  return *this;
}

void TweenHandle::Kill(bool complete) const {
  auto entry = entry_.lock();
  if (!entry || entry->done) return;
  if (complete)
    TweenRunner::Complete(*entry);
  else
    entry->done = true;
}

bool TweenHandle::Active() const {
  auto entry = entry_.lock();
  return entry && !entry->done && entry->target;
}

}  // namespace ck
