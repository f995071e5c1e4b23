#pragma once

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace ck {

class Bullet;
class GameObject;

// Fragment arrows from the shop: two unlocks, double and triple fragments; triple
// replaces double. Once bought, every arrow that hits an enemy sends two or three
// fragments on.
class FragmentsArrowUpgrade : public Behaviour<FragmentsArrowUpgrade> {
 public:
  int PriceDouble = 0;
  int PriceTriple = 0;
  Ref<Bullet> bullet;  // the arrow template
  Ref<GameObject> ButtonTriple;
  Ref<GameObject> ButtonDouble;
  Ref<GameObject> ButtonLock;
  float shardDamage = 50.0f;  // percent of the arrow's damage each fragment deals

  bool BuyTripleFragments() const { return _buyTripleFragments; }
  void BuyTripleFragments(bool bought);
  bool BuyDoubleFragments() const { return _buyDoubleFragments; }
  void BuyDoubleFragments(bool bought);

  void Start() override;

 private:
  bool _buyTripleFragments = false;
  bool _buyDoubleFragments = false;
};

}  // namespace ck
