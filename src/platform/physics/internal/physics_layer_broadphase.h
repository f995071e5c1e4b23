#pragma once

// Engine-internal (pulls in Bullet): the broadphase of the physics world. Only the
// physics sources of src/platform include it.

#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>
#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/layer_mask.h"
#include "platform/physics/physics_layers.h"

namespace ck {

// A broadphase with one bounding-volume tree per layer, that looks for overlaps only
// between trees whose layers may make contacts. A battle is hundreds of enemies, each a
// body and two hit volumes moving every step, that meet only arrows: one tree of them all
// would test every enemy against its neighbours each step and throw the pairs away.
//
// A proxy's tree is chosen by its filter group (the layers it stands for, as the
// simulation stamps it): one layer, its tree; none, no tree (it never pairs and no query
// sees it); several, a shared tree paired with every other. Proxies that leave keep
// their tree node for the next of their tree to join, so a stream of arrows allocates
// nothing.
//
// A tree that no live proxy may pair with (enemies' bodies, when only arrows meet their
// hit volumes) is not kept up to date step by step: its proxies' boxes are noted, and
// its leaves follow them only when a query, or a new partner, looks at the tree. Queries
// can be limited to the layers they can hit, so they skip the other trees altogether.
class PhysicsLayerBroadphase : public btBroadphaseInterface {
 public:
  explicit PhysicsLayerBroadphase(const PhysicsLayers& layers);
  ~PhysicsLayerBroadphase() override;
  PhysicsLayerBroadphase(const PhysicsLayerBroadphase&) = delete;
  PhysicsLayerBroadphase& operator=(const PhysicsLayerBroadphase&) = delete;

  btBroadphaseProxy* createProxy(const btVector3& aabbMin, const btVector3& aabbMax, int shapeType, void* userPtr,
                                 int collisionFilterGroup, int collisionFilterMask, btDispatcher* dispatcher) override;
  void destroyProxy(btBroadphaseProxy* proxy, btDispatcher* dispatcher) override;
  void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
               btDispatcher* dispatcher) override;
  void getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const override;
  void rayTest(const btVector3& rayFrom, const btVector3& rayTo, btBroadphaseRayCallback& rayCallback,
               const btVector3& aabbMin = btVector3(0, 0, 0), const btVector3& aabbMax = btVector3(0, 0, 0)) override;
  void aabbTest(const btVector3& aabbMin, const btVector3& aabbMax, btBroadphaseAabbCallback& callback) override;
  void calculateOverlappingPairs(btDispatcher* dispatcher) override;
  btOverlappingPairCache* getOverlappingPairCache() override { return &pairs_; }
  const btOverlappingPairCache* getOverlappingPairCache() const override { return &pairs_; }
  void getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const override;
  void printStats() override {}

  // The layers the following ray and box queries may hit (every layer unless limited):
  // the other trees are not looked at, since their proxies would all be refused.
  void LimitQueries(std::uint32_t layers) { queryLayers_ = layers; }

 private:
  static constexpr int kMixed = LayerMask::kLayerCount;  // proxies of several layers
  static constexpr int kTreeCount = LayerMask::kLayerCount + 1;
  static constexpr int kNoTree = -1;

  struct Proxy : btBroadphaseProxy {
    btDbvtNode* leaf = nullptr;
    // The leaf's volume, kept beside the proxy: most steps a box stays inside its leaf,
    // and the check then reads no tree node (nodes lie far apart in memory).
    btDbvtVolume leafVolume;
    int tree = kNoTree;
    bool live = false;
    bool stale = false;    // its leaf has not followed its box yet (a tree nobody pairs with)
    bool waiting = false;  // not in its tree yet
  };
  struct Tree {
    btDbvt dbvt;
    std::vector<Proxy*> parked;   // left, their leaves kept for the next to join
    std::vector<Proxy*> stale;    // whose leaves lag behind their boxes
    std::vector<Proxy*> waiting;  // new, not yet in the tree (many joined at once)
    int joined = 0;               // new proxies since the tree was last read
    int live = 0;
  };
  // A waiting proxy with its box's centre (doubled), as a subtree is built.
  struct Placed {
    btVector3 centre;
    Proxy* proxy;
  };
  class PairCollector;
  class QueryCollector;

  static int TreeOf(int group);
  // Trees whose proxies may pair with those of `tree`.
  std::uint32_t PartnersOf(int tree) const;
  void PairTrees(int first, int second, btDispatcher* dispatcher);
  void DropSeparated(btDispatcher* dispatcher);
  // Which trees no live proxy may pair with now.
  void FindLonelyTrees();
  bool Lonely(int tree) const { return (lonely_ >> tree & 1u) != 0; }
  // Puts the waiting proxies into the tree, then brings its lagging leaves in line with
  // their boxes.
  void Refresh(int tree) const;
  void InsertWaiting(Tree& tree) const;
  static btDbvtNode* BuildSubtree(Placed* first, Placed* last, btDbvtNode* parent);
  Proxy* NewProxy();
  bool Queried(int tree) const { return tree == kMixed || (queryLayers_ & LayerMask::Of(tree)) != 0; }

  const PhysicsLayers& layers_;
  btHashedOverlappingPairCache pairs_;
  // Mutable: whatever reads a tree, a const query too, first brings its lagging leaves in line.
  mutable std::array<Tree, kTreeCount> trees_;
  // Every proxy ever made, live or parked, in blocks: thousands join in one frame.
  static constexpr std::size_t kProxyBlock = 64;
  std::vector<std::unique_ptr<Proxy[]>> proxyBlocks_;
  std::size_t lastBlockUsed_ = kProxyBlock;
  mutable std::vector<Placed> placed_;  // kept between builds
  std::vector<Proxy*> untreed_;         // spare proxies of no tree
  int nextId_ = 0;
  std::uint64_t lonely_ = 0;  // a bit per tree
  std::uint32_t queryLayers_ = LayerMask::kAll;
  btNodeStack stack_;
};

}  // namespace ck
