#include "crossbow/hit_zone_caption.h"

#include "battlefield/run_tally.h"
#include "platform/ui/rising_text.h"

namespace ck {

// Counts from the tally, so every weapon that records a zone is named the same way.
void HitZoneCaption::OnEnable() {
  const RunTally& tally = RunTally::Of(scene());
  _heads = tally.HeadHits();
  _bodies = tally.BodyHits();
}

void HitZoneCaption::Update() {
  const RunTally& tally = RunTally::Of(scene());
  const bool head = tally.HeadHits() > _heads;
  const bool body = tally.BodyHits() > _bodies;
  _heads = tally.HeadHits();
  _bodies = tally.BodyHits();
  if (text && (head || body)) text->Play(head ? kHead : kBody);
}

}  // namespace ck
