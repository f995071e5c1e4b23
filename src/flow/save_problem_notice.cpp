/*
 * Polls the preference store each frame and keeps a dialog in step with the answer: a failure
 * opens it and the end of the failure closes it. TryAgain just requests a flush, so the closing is
 * left to a later Update.
 */
#include "flow/save_problem_notice.h"

#include "flow/back_navigation.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/services/preference_store.h"
#include "platform/ui/label.h"

namespace ck {

void SaveProblemNotice::TryAgain() { scene().Service<PreferenceStore>().FlushSoon(); }

void SaveProblemNotice::Update() {
  if (!dialog) return;
  const std::optional<std::string> failure = scene().Service<PreferenceStore>().Failure();
  if (failure) {
    Show(*failure);
  } else if (dialog->ActiveSelf()) {
    dialog->SetActive(false);
  }
}

void SaveProblemNotice::Show(const std::string& failure) {
  // A different failure replaces the line even while the dialog is open.
  if (text && failure != shownText_) text->Text(failure);
  shownText_ = failure;
  if (dialog->ActiveSelf()) return;
  // Before the dialog shows: over it the run no longer counts as in play.
  if (navigation) navigation->PauseRun();
  dialog->SetActive(true);
}

}  // namespace ck
