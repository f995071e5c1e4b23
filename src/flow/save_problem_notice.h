#pragma once

#include <optional>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class BackNavigation;
class GameObject;
class Label;

// When the store stops keeping progress (a full disk, a failing one, another copy of the
// game on the save), the player must not play on believing it is kept: a run in play
// pauses under the pause menu, and this dialog says why over everything. Try again asks
// the store to store what it kept in memory; the dialog closes once it has.
class SaveProblemNotice : public Behaviour<SaveProblemNotice> {
 public:
  Ref<GameObject> dialog;
  Ref<Label> text;  // the store's own line, which names the file
  Ref<BackNavigation> navigation;

  // The dialog's Try again button.
  void TryAgain();

  void Update() override;

 private:
  void Show(const std::string& failure);

  std::string shownText_;
};

}  // namespace ck
