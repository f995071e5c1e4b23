#include "physics_layer_broadphase.h"

#include <algorithm>
#include <bit>

namespace ck {

namespace {

// Tree leaves are this much larger than their proxies, so a body that moves a little
// stays in its leaf; pairs are found between leaves, the narrowphase decides the rest.
constexpr btScalar kLeafMargin = 0.05f;
// A leaf that must move reaches this many steps of its proxy's motion ahead, so a body
// walking steadily is put back into its tree about once in that many steps.
constexpr btScalar kStretchSteps = 20.0f;
// Bullet's tree inserts each leaf down from the root beside its nearest neighbour and
// never rebalances: thousands joining side by side (a scene's first frame) make a chain,
// and each insert walks all of it. Past this many new leaves between two reads of a tree
// the rest wait and go in at once, as a balanced subtree beside the tree's old root.
constexpr int kJoinedBeforeWaiting = 256;

}  // namespace

// Hands every pair of overlapping live leaves to the pair cache (whose filter decides).
class PhysicsLayerBroadphase::PairCollector : public btDbvt::ICollide {
 public:
  explicit PairCollector(btOverlappingPairCache& pairs) : pairs_(pairs) {}
  void Process(const btDbvtNode* a, const btDbvtNode* b) override {
    if (a == b) return;
    auto* first = static_cast<Proxy*>(a->data);
    auto* second = static_cast<Proxy*>(b->data);
    if (!first->live || !second->live) return;
    if (!pairs_.findPair(first, second)) pairs_.addOverlappingPair(first, second);
  }

 private:
  btOverlappingPairCache& pairs_;
};

// Hands the live proxies a query meets to its callback.
class PhysicsLayerBroadphase::QueryCollector : public btDbvt::ICollide {
 public:
  explicit QueryCollector(btBroadphaseAabbCallback& callback) : callback_(callback) {}
  void Process(const btDbvtNode* leaf) override {
    auto* proxy = static_cast<Proxy*>(leaf->data);
    if (proxy->live) callback_.process(proxy);
  }

 private:
  btBroadphaseAabbCallback& callback_;
};

// A leaf that leaves its fattened box is put back from a level above its old place, not
// from the root: enemies walk steadily, so it lands near where it was, and the walk down
// touches little of a large tree.
PhysicsLayerBroadphase::PhysicsLayerBroadphase(const PhysicsLayers& layers) : layers_(layers) {
  for (Tree& tree : trees_) tree.dbvt.m_lkhd = 1;
}

PhysicsLayerBroadphase::~PhysicsLayerBroadphase() = default;

int PhysicsLayerBroadphase::TreeOf(int group) {
  const auto layers = static_cast<std::uint32_t>(group);
  if (layers == 0) return kNoTree;
  if (std::has_single_bit(layers)) return std::countr_zero(layers);
  return kMixed;
}

std::uint32_t PhysicsLayerBroadphase::PartnersOf(int tree) const {
  if (tree == kMixed) return LayerMask::kAll;
  return layers_.SolidMask(tree) | layers_.TriggerMask(tree);
}

btBroadphaseProxy* PhysicsLayerBroadphase::createProxy(const btVector3& aabbMin, const btVector3& aabbMax,
                                                       int /*shapeType*/, void* userPtr, int collisionFilterGroup,
                                                       int collisionFilterMask, btDispatcher* /*dispatcher*/) {
  const int tree = TreeOf(collisionFilterGroup);
  std::vector<Proxy*>& spares = tree == kNoTree ? untreed_ : trees_[static_cast<std::size_t>(tree)].parked;
  Proxy* proxy = nullptr;
  if (!spares.empty()) {
    proxy = spares.back();
    spares.pop_back();
  } else {
    proxy = NewProxy();
    proxy->tree = tree;
  }
  proxy->m_aabbMin = aabbMin;
  proxy->m_aabbMax = aabbMax;
  proxy->m_clientObject = userPtr;
  proxy->m_collisionFilterGroup = collisionFilterGroup;
  proxy->m_collisionFilterMask = collisionFilterMask;
  proxy->m_uniqueId = ++nextId_;
  proxy->live = true;
  if (tree != kNoTree) {
    Tree& home = trees_[static_cast<std::size_t>(tree)];
    if (++home.live == 1) FindLonelyTrees();
    btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
    volume.Expand(btVector3(kLeafMargin, kLeafMargin, kLeafMargin));
    if (proxy->leaf) {
      home.dbvt.update(proxy->leaf, volume);
      proxy->leafVolume = proxy->leaf->volume;
    } else if (++home.joined > kJoinedBeforeWaiting) {
      proxy->waiting = true;
      home.waiting.push_back(proxy);
    } else {
      proxy->leaf = home.dbvt.insert(volume, proxy);
      proxy->leafVolume = volume;
    }
  }
  return proxy;
}

void PhysicsLayerBroadphase::destroyProxy(btBroadphaseProxy* handle, btDispatcher* dispatcher) {
  auto* proxy = static_cast<Proxy*>(handle);
  pairs_.removeOverlappingPairsContainingProxy(proxy, dispatcher);
  if (proxy->waiting) {
    std::erase(trees_[static_cast<std::size_t>(proxy->tree)].waiting, proxy);
    proxy->waiting = false;
  }
  proxy->live = false;
  proxy->m_clientObject = nullptr;
  if (proxy->tree != kNoTree && --trees_[static_cast<std::size_t>(proxy->tree)].live == 0) FindLonelyTrees();
  (proxy->tree == kNoTree ? untreed_ : trees_[static_cast<std::size_t>(proxy->tree)].parked).push_back(proxy);
}

void PhysicsLayerBroadphase::setAabb(btBroadphaseProxy* handle, const btVector3& aabbMin, const btVector3& aabbMax,
                                     btDispatcher* /*dispatcher*/) {
  auto* proxy = static_cast<Proxy*>(handle);
  const btVector3 motion = aabbMin - proxy->m_aabbMin;
  proxy->m_aabbMin = aabbMin;
  proxy->m_aabbMax = aabbMax;
  if (proxy->tree == kNoTree || proxy->waiting) return;
  Tree& tree = trees_[static_cast<std::size_t>(proxy->tree)];
  if (Lonely(proxy->tree)) {
    if (!proxy->stale) {
      proxy->stale = true;
      tree.stale.push_back(proxy);
    }
    return;
  }
  btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
  // Leaves stretch ahead along the motion, so a body moving steadily rarely leaves its
  // own; one that moves farther than its own size each step (an arrow) would only pair
  // with everything ahead of it (its sweep finds what it passes) and leaves it anyway.
  const bool slow = motion.length2() <= (aabbMax - aabbMin).length2();
  if (proxy->leafVolume.Contain(volume)) return;  // as btDbvt::update would find, without reading the leaf
  tree.dbvt.update(proxy->leaf, volume, slow ? motion * kStretchSteps : btVector3(0, 0, 0), kLeafMargin);
  proxy->leafVolume = proxy->leaf->volume;
}

void PhysicsLayerBroadphase::getAabb(btBroadphaseProxy* proxy, btVector3& aabbMin, btVector3& aabbMax) const {
  aabbMin = proxy->m_aabbMin;
  aabbMax = proxy->m_aabbMax;
}

void PhysicsLayerBroadphase::rayTest(const btVector3& rayFrom, const btVector3& rayTo,
                                     btBroadphaseRayCallback& rayCallback, const btVector3& aabbMin,
                                     const btVector3& aabbMax) {
  QueryCollector collector(rayCallback);
  for (int index = 0; index < kTreeCount; ++index) {
    if (!Queried(index)) continue;
    Refresh(index);
    Tree& tree = trees_[static_cast<std::size_t>(index)];
    if (!tree.dbvt.m_root) continue;
    tree.dbvt.rayTestInternal(tree.dbvt.m_root, rayFrom, rayTo, rayCallback.m_rayDirectionInverse, rayCallback.m_signs,
                              rayCallback.m_lambda_max, aabbMin, aabbMax, stack_, collector);
  }
}

void PhysicsLayerBroadphase::aabbTest(const btVector3& aabbMin, const btVector3& aabbMax,
                                      btBroadphaseAabbCallback& callback) {
  QueryCollector collector(callback);
  const btDbvtVolume volume = btDbvtVolume::FromMM(aabbMin, aabbMax);
  for (int index = 0; index < kTreeCount; ++index) {
    if (!Queried(index)) continue;
    Refresh(index);
    Tree& tree = trees_[static_cast<std::size_t>(index)];
    if (tree.dbvt.m_root) tree.dbvt.collideTVNoStackAlloc(tree.dbvt.m_root, volume, stack_, collector);
  }
}

// Each step: the pairs of leaves that overlap in every two trees that may pair, then the
// pairs whose leaves have come apart are dropped.
void PhysicsLayerBroadphase::calculateOverlappingPairs(btDispatcher* dispatcher) {
  FindLonelyTrees();  // the layers' rules may have changed
  for (Tree& tree : trees_) tree.joined = 0;
  for (int first = 0; first < kTreeCount; ++first) {
    if (!trees_[static_cast<std::size_t>(first)].dbvt.m_root) continue;
    const std::uint32_t partners = PartnersOf(first);
    for (int second = first; second < kTreeCount; ++second) {
      const bool may = second == kMixed || first == kMixed || (partners & LayerMask::Of(second)) != 0;
      if (may && trees_[static_cast<std::size_t>(second)].dbvt.m_root) PairTrees(first, second, dispatcher);
    }
  }
  DropSeparated(dispatcher);
}

void PhysicsLayerBroadphase::PairTrees(int first, int second, btDispatcher* /*dispatcher*/) {
  if (!trees_[static_cast<std::size_t>(first)].live || !trees_[static_cast<std::size_t>(second)].live) return;
  Refresh(first);
  Refresh(second);
  btDbvt& a = trees_[static_cast<std::size_t>(first)].dbvt;
  btDbvt& b = trees_[static_cast<std::size_t>(second)].dbvt;
  PairCollector collector(pairs_);
  a.collideTTpersistentStack(a.m_root, b.m_root, collector);
}

void PhysicsLayerBroadphase::DropSeparated(btDispatcher* dispatcher) {
  struct Separated : btOverlapCallback {
    bool processOverlap(btBroadphasePair& pair) override {
      const auto* a = static_cast<const Proxy*>(pair.m_pProxy0);
      const auto* b = static_cast<const Proxy*>(pair.m_pProxy1);
      if (!a->leaf || !b->leaf) return true;
      return !Intersect(VolumeOf(*a), VolumeOf(*b));
    }
    // A lagging leaf (of a tree that lost its partners while paired) by its box.
    static btDbvtVolume VolumeOf(const Proxy& proxy) {
      if (!proxy.stale) return proxy.leafVolume;
      btDbvtVolume volume = btDbvtVolume::FromMM(proxy.m_aabbMin, proxy.m_aabbMax);
      volume.Expand(btVector3(kLeafMargin, kLeafMargin, kLeafMargin));
      return volume;
    }
  } separated;
  pairs_.processAllOverlappingPairs(&separated, dispatcher);
}

void PhysicsLayerBroadphase::FindLonelyTrees() {
  lonely_ = 0;
  if (trees_[kMixed].live) return;  // pairs with every tree
  std::uint32_t live = 0;           // the layers with live proxies
  std::uint32_t wanted = 0;         // the layers those may pair with
  for (int tree = 0; tree < LayerMask::kLayerCount; ++tree) {
    if (!trees_[static_cast<std::size_t>(tree)].live) continue;
    live |= LayerMask::Of(tree);
    wanted |= PartnersOf(tree);
  }
  for (int tree = 0; tree < LayerMask::kLayerCount; ++tree) {
    const bool partnered = (PartnersOf(tree) & live) != 0 || (wanted & LayerMask::Of(tree)) != 0;
    if (!partnered) lonely_ |= std::uint64_t{1} << tree;
  }
}

namespace {

// Allocated as Bullet's tree allocates its nodes, so the tree frees them as its own.
btDbvtNode* NewNode(btDbvtNode* parent) {
  auto* node = new (btAlignedAlloc(sizeof(btDbvtNode), 16)) btDbvtNode();
  node->parent = parent;
  node->childs[0] = nullptr;
  node->childs[1] = nullptr;
  return node;
}

}  // namespace

// A balanced subtree over the proxies in [first, last): halves split at the median along
// the axis their centres spread most on.
btDbvtNode* PhysicsLayerBroadphase::BuildSubtree(Placed* first, Placed* last, btDbvtNode* parent) {
  btDbvtNode* node = NewNode(parent);
  if (last - first == 1) {
    Proxy& proxy = *first->proxy;
    node->volume = btDbvtVolume::FromMM(proxy.m_aabbMin, proxy.m_aabbMax);
    node->volume.Expand(btVector3(kLeafMargin, kLeafMargin, kLeafMargin));
    node->data = &proxy;
    proxy.leaf = node;
    proxy.leafVolume = node->volume;
    proxy.waiting = false;
    return node;
  }
  btVector3 low = first->centre;
  btVector3 high = low;
  for (const Placed* at = first; at != last; ++at) {
    low.setMin(at->centre);
    high.setMax(at->centre);
  }
  const int axis = (high - low).maxAxis();
  Placed* middle = first + (last - first) / 2;
  std::nth_element(first, middle, last, [axis](const Placed& a, const Placed& b) {
    const btScalar x = a.centre[axis];
    const btScalar y = b.centre[axis];
    return x != y ? x < y : a.proxy->m_uniqueId < b.proxy->m_uniqueId;
  });
  node->childs[0] = BuildSubtree(first, middle, node);
  node->childs[1] = BuildSubtree(middle, last, node);
  Merge(node->childs[0]->volume, node->childs[1]->volume, node->volume);
  return node;
}

void PhysicsLayerBroadphase::InsertWaiting(Tree& tree) const {
  tree.joined = 0;
  std::vector<Proxy*>& waiting = tree.waiting;
  if (waiting.empty()) return;
  placed_.clear();
  for (Proxy* proxy : waiting) placed_.push_back({proxy->m_aabbMin + proxy->m_aabbMax, proxy});
  btDbvt& dbvt = tree.dbvt;
  btDbvtNode* added = BuildSubtree(placed_.data(), placed_.data() + placed_.size(), nullptr);
  if (!dbvt.m_root) {
    dbvt.m_root = added;
  } else {
    btDbvtNode* root = NewNode(nullptr);
    root->childs[0] = dbvt.m_root;
    root->childs[1] = added;
    dbvt.m_root->parent = root;
    added->parent = root;
    Merge(root->childs[0]->volume, added->volume, root->volume);
    dbvt.m_root = root;
  }
  dbvt.m_leaves += static_cast<int>(waiting.size());
  waiting.clear();
}

PhysicsLayerBroadphase::Proxy* PhysicsLayerBroadphase::NewProxy() {
  if (lastBlockUsed_ == kProxyBlock) {
    proxyBlocks_.push_back(std::make_unique<Proxy[]>(kProxyBlock));
    lastBlockUsed_ = 0;
  }
  return &proxyBlocks_.back()[lastBlockUsed_++];
}

void PhysicsLayerBroadphase::Refresh(int index) const {
  Tree& tree = trees_[static_cast<std::size_t>(index)];
  InsertWaiting(tree);
  if (tree.stale.empty()) return;
  for (Proxy* proxy : tree.stale) {
    proxy->stale = false;
    if (!proxy->live) continue;
    btDbvtVolume volume = btDbvtVolume::FromMM(proxy->m_aabbMin, proxy->m_aabbMax);
    tree.dbvt.update(proxy->leaf, volume, kLeafMargin);
    proxy->leafVolume = proxy->leaf->volume;
  }
  tree.stale.clear();
}

void PhysicsLayerBroadphase::getBroadphaseAabb(btVector3& aabbMin, btVector3& aabbMax) const {
  for (int tree = 0; tree < kTreeCount; ++tree) Refresh(tree);  // every leaf where its box is
  btDbvtVolume bounds;
  bool any = false;
  for (const Tree& tree : trees_) {
    if (!tree.dbvt.m_root) continue;
    if (any)
      Merge(bounds, tree.dbvt.m_root->volume, bounds);
    else
      bounds = tree.dbvt.m_root->volume;
    any = true;
  }
  if (!any) bounds = btDbvtVolume::FromCR(btVector3(0, 0, 0), 0);
  aabbMin = bounds.Mins();
  aabbMax = bounds.Maxs();
}

}  // namespace ck
