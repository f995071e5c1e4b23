/*
 * Rewrites the label only when the spawner's number differs from the one last drawn.
 */
#include "flow/wave_caption.h"

#include "battlefield/wawe_spawner.h"
#include "platform/base/number_text.h"
#include "platform/ui/label.h"

namespace ck {

void WaveCaption::OnEnable() {
  // Forgets the drawn number, so enabling redraws the label.
  _shown = -1;
  Draw();
}

void WaveCaption::Update() { Draw(); }

void WaveCaption::Draw() {
  if (!spawner || !label || spawner->NumberWawe() == _shown) return;
  _shown = spawner->NumberWawe();
  label->Text("Wave " + NumberText::Int(_shown));
}

}  // namespace ck
