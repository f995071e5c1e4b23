/*
 * Checks the life of scene objects: the order in which components hear of waking, starting,
 * updating and removal, how references behave, and how copies are made, recycled and prepared
 * ahead. Most tests attach probes that write each notification into a shared journal, step the
 * scene, and compare the journal with an exact expected list. The journal is usually cleared after
 * the set-up frame, so that the list holds just what the tested action caused. The copying tests
 * also compare addresses and fields, to tell a copy's own parts from those of its original.
 */
#include "platform/core/scene.h"
#include "platform/test_scene.h"

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/core/scene_event.h"
#include "platform/probe.h"

namespace ck {
namespace {

using test::Probe;
using Journal = std::vector<std::string>;

// The journal is kept by pointer, so probes on several objects write into one list and their
// relative order can be checked.
Probe& AddProbe(GameObject& object, Journal& journal) {
  Probe& probe = object.AddComponent<Probe>();
  probe.journal = &journal;
  return probe;
}

// Each row: what is done to a started object "A" with a child "B", and what it hears.
struct LifecycleCase {
  const char* action;
  std::function<void(Scene&, GameObject& a, Probe& probe)> act;
  Journal expected;
};

class LifecycleTest : public ::testing::TestWithParam<LifecycleCase> {};

TEST_P(LifecycleTest, NotificationsInOrder) {
  TestScene scene;
  Journal journal;
  GameObject& a = scene.CreateObject("A");
  Probe& probe = AddProbe(a, journal);
  GameObject& b = scene.CreateObject("B", &a.transform());
  AddProbe(b, journal);
  scene.Step(0.001_s);  // far shorter than a physics step: no FixedUpdate here
  // Drops the waking, starting and first update of both probes, which would otherwise stand ahead
  // of what the action causes.
  journal.clear();

  GetParam().act(scene, a, probe);
  EXPECT_EQ(journal, GetParam().expected) << GetParam().action;
}

INSTANTIATE_TEST_SUITE_P(
    Actions, LifecycleTest,
    ::testing::Values(
        LifecycleCase{"frame", [](Scene& s, GameObject&, Probe&) { s.Step(0.001_s); }, {"A.Update", "B.Update"}},
        LifecycleCase{
            "hide", [](Scene&, GameObject& a, Probe&) { a.SetActive(false); }, {"A.OnDisable", "B.OnDisable"}},
        LifecycleCase{"hide then show",
                      [](Scene&, GameObject& a, Probe&) {
                        a.SetActive(false);
                        a.SetActive(true);
                      },
                      {"A.OnDisable", "B.OnDisable", "A.OnEnable", "B.OnEnable"}},
        LifecycleCase{"hidden gets no frame",
                      [](Scene& s, GameObject& a, Probe&) {
                        // The 0.05 s step is longer than the 0.02 s that brings a FixedUpdate in
                        // the last row, so the silence covers physics steps as well as updates.
                        a.SetActive(false);
                        s.Step(0.05_s);
                      },
                      {"A.OnDisable", "B.OnDisable"}},
        LifecycleCase{"disable component",
                      [](Scene& s, GameObject&, Probe& p) {
                        // Switches off one component and not its object, so the child B goes on
                        // updating, unlike after hiding A.
                        p.Enabled(false);
                        s.Step(0.001_s);
                      },
                      {"A.OnDisable", "B.Update"}},
        LifecycleCase{"remove",
                      [](Scene& s, GameObject& a, Probe&) {
                        // Each object hears OnDisable and then OnDestroy before its child's turn
                        // comes, and the step that follows adds nothing.
                        s.Remove(a);
                        s.Step(0.05_s);
                      },
                      {"A.OnDisable", "A.OnDestroy", "B.OnDisable", "B.OnDestroy"}},
        LifecycleCase{"copy",
                      [](Scene& s, GameObject& a, Probe& p) {
                        // Set before copying so that the copy's probe carries the label and its
                        // lines can be told from the original's. The child gets no label, so both
                        // B probes write the same name.
                        p.label = "copy";
                        s.Instantiate(a, {1, 0, 0}, glm::quat(1, 0, 0, 0));
                        p.label = "";
                        s.Step(0.001_s);
                      },
                      // The copy wakes at once and starts before anything updates.
                      {"copy.Awake", "copy.OnEnable", "B.Awake", "B.OnEnable", "copy.Start", "B.Start", "A.Update",
                       "B.Update", "copy.Update", "B.Update"}},
        LifecycleCase{"physics step",
                      [](Scene& s, GameObject&, Probe&) { s.Step(0.02_s); },
                      {"A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update"}}),
    [](const auto& info) {
      // GoogleTest refuses spaces in parameter names, so "hide then show" becomes hide_then_show.
      std::string name = info.param.action;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

TEST(SceneTest, LoadingWakesAllBeforeAnyStartAndStartsBeforeFirstUpdate) {
  TestScene scene;
  Journal journal;
  AddProbe(scene.CreateObject("A"), journal);
  AddProbe(scene.CreateObject("B"), journal);
  // The template's probe has the same journal, so any notification it got would show up in the
  // expected list; a template is hidden and hears nothing.
  scene.CreateTemplate("T").AddComponent<Probe>().journal = &journal;
  // Creating objects and adding components wakes nothing yet; all of it waits for the first step.
  EXPECT_TRUE(journal.empty());
  scene.Step(0.01_s);
  EXPECT_EQ(journal,
            (Journal{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start", "A.Update", "B.Update"}));
}

TEST(SceneTest, RemovedObjectReadsEmptyAtOnceButStaysReadableUntilFrameEnd) {
  TestScene scene;
  GameObject& a = scene.CreateObject("A");
  Ref<GameObject> ref = a;
  // A reference to a part of the object must turn empty together with the one to the object
  // itself.
  Ref<Transform> transformRef = a.transform();
  scene.Begin();
  scene.Remove(a);
  EXPECT_FALSE(ref);
  EXPECT_FALSE(transformRef);
  EXPECT_EQ(a.Name(), "A");  // memory is still there for handlers that were handed it
  EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST(SceneTest, DelayedRemovalCountsGameTime) {
  TestScene scene;
  Ref<GameObject> ref = scene.CreateObject("A");
  // The delay is set while time runs at full speed, yet the slower scale set afterwards stretches
  // it: 1 s of game time then takes 2 s of real time.
  scene.Remove(*ref, 1.0_s);
  scene.TimeScale(0.5f);
  for (int i = 0; i < 19; ++i) scene.Step(0.1_s);  // 0.95 s of game time
  EXPECT_TRUE(ref);
  // The twentieth step brings game time to 20 x 0.05 = 1 s, which uses up the delay.
  scene.Step(0.1_s);
  EXPECT_FALSE(ref);
}

// Holds one reference of each kind that copying has to deal with: to an object, to itself, to a
// transform, in a vector, and inside an event's listener. The ping count tells which instance a
// listener reached.
struct Holder : Behaviour<Holder> {
  Ref<GameObject> inside;
  Ref<Holder> self;
  Ref<Transform> childTransform;
  Ref<GameObject> outside;
  std::vector<Ref<Probe>> probes;
  SceneEvent onPing;
  int pings = 0;
  void Ping() { ++pings; }
};

TEST(SceneTest, CopyRedirectsInsideReferencesAndKeepsOutsideOnes) {
  TestScene scene;
  GameObject& outside = scene.CreateObject("Outside");
  GameObject& original = scene.CreateTemplate("Template");
  GameObject& child = scene.CreateObject("Child", &original.transform());
  Probe& childProbe = child.AddComponent<Probe>();
  Holder& holder = original.AddComponent<Holder>();
  holder.inside = child;
  holder.self = holder;
  holder.childTransform = child.transform();
  holder.outside = outside;
  holder.probes = {childProbe};
  // The listener is bound to the original holder; in a copy it must call the copy's holder, or
  // invoking the copied event would raise the original's count.
  holder.onPing.Add(Ref<Holder>(holder), &Holder::Ping);
  scene.Begin();

  GameObject& copy = scene.Instantiate(original, {5, 0, 0}, glm::quat(1, 0, 0, 0));
  auto* copied = copy.GetComponent<Holder>();
  ASSERT_NE(copied, nullptr);
  GameObject& copiedChild = copy.transform().Child(0).gameObject();
  EXPECT_EQ(copied->inside.Get(), &copiedChild);
  EXPECT_EQ(copied->self.Get(), copied);
  EXPECT_EQ(copied->childTransform.Get(), &copiedChild.transform());
  // This object lies outside the copied tree, so there is no counterpart to redirect to and the
  // reference is kept.
  EXPECT_EQ(copied->outside.Get(), &outside);
  ASSERT_EQ(copied->probes.size(), 1u);
  EXPECT_EQ(copied->probes[0].Get(), copiedChild.GetComponent<Probe>());
  copied->onPing.Invoke();
  EXPECT_EQ(copied->pings, 1);
  EXPECT_EQ(holder.pings, 0);
  EXPECT_TRUE(copy.ActiveSelf());
  EXPECT_FALSE(original.ActiveSelf());
  // The child has no offset of its own, so it stands where the copy's root was placed, at x 5.
  EXPECT_FLOAT_EQ(copiedChild.transform().Position().x, 5.0f);
}

// A removed copy's memory serves the next copy of its original; the copy cannot tell: its
// fields are the original's, the old copy's references stay empty, the lifecycle runs anew.
TEST(SceneTest, ARemovedCopyIsRecycledAsAFreshCopy) {
  TestScene scene;
  Journal journal;
  GameObject& outside = scene.CreateObject("Outside");
  GameObject& original = scene.CreateTemplate("Template");
  GameObject& child = scene.CreateObject("Child", &original.transform());
  Probe& childProbe = AddProbe(child, journal);
  Holder& holder = original.AddComponent<Holder>();
  holder.inside = child;
  holder.outside = outside;
  holder.probes = {childProbe};
  holder.onPing.Add(Ref<Holder>(holder), &Holder::Ping);
  scene.Step(0.001_s);

  GameObject& first = scene.Instantiate(original, {1, 0, 0}, glm::quat(1, 0, 0, 0));
  scene.Step(0.001_s);
  Ref<GameObject> firstRef = first;
  Ref<Holder> firstHolder = *first.GetComponent<Holder>();
  // This call and the next two changes leave traces in the first copy: a ping count of 1, another
  // name and a child moved to y 7. None of them may show in the second copy.
  firstHolder->onPing.Invoke();
  first.Name("Renamed");
  first.transform().Child(0).LocalPosition({0, 7, 0});
  scene.Remove(first);
  // Lets the frame end, since a removed object's memory stays readable until then, before another
  // copy is asked for.
  scene.Step(0.001_s);
  journal.clear();

  GameObject& second = scene.Instantiate(original, {2, 0, 0}, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(&second, &first);  // the same memory
  // The address is in use again, yet references taken to the first copy must not come back to life
  // and point at the second.
  EXPECT_FALSE(firstRef);
  EXPECT_FALSE(firstHolder);
  auto* copied = second.GetComponent<Holder>();
  GameObject& copiedChild = second.transform().Child(0).gameObject();
  EXPECT_EQ(second.Name(), "Template");
  EXPECT_EQ(copied->pings, 0);
  EXPECT_EQ(copied->inside.Get(), &copiedChild);
  EXPECT_EQ(copied->outside.Get(), &outside);
  ASSERT_EQ(copied->probes.size(), 1u);
  EXPECT_EQ(copied->probes[0].Get(), copiedChild.GetComponent<Probe>());
  copied->onPing.Invoke();
  EXPECT_EQ(copied->pings, 1);
  EXPECT_EQ(holder.pings, 0);
  EXPECT_FLOAT_EQ(copiedChild.transform().Position().y, 0.0f);
  scene.Step(0.001_s);
  // The probe sits on the child, so these are its lines alone; a reused copy goes through waking
  // and starting like a new one.
  EXPECT_EQ(journal, (Journal{"Child.Awake", "Child.OnEnable", "Child.Start", "Child.Update"}));
  EXPECT_EQ(scene.ObjectCount(), 5u);  // outside, the template and its child, the copy and its child
}

// A copy of another original below a removed copy (an arrow stuck in an enemy) is kept on
// its own; a copy that no longer has its original's shape is not reused.
TEST(SceneTest, RecyclingKeepsEachCopyToItsOriginalsShape) {
  TestScene scene;
  GameObject& enemy = scene.CreateTemplate("Enemy");
  enemy.AddComponent<Probe>();
  GameObject& arrow = scene.CreateTemplate("Arrow");
  arrow.AddComponent<Probe>();
  scene.Begin();

  // One enemy ends up with an arrow below it and the other with a second component, so neither
  // tree matches the template when it is removed.
  GameObject& hit = scene.Instantiate(enemy);
  scene.Instantiate(arrow, {}, glm::quat(1, 0, 0, 0), &hit.transform());
  GameObject& grown = scene.Instantiate(enemy);
  grown.AddComponent<Holder>();
  scene.Remove(hit);
  scene.Remove(grown);
  scene.Step(0.001_s);

  // All three copies are made before the first is checked, so the two enemies are alive together.
  // Reusing the first with its arrow would give a child count of 1, and reusing the grown one
  // would give 2 components.
  for (GameObject* copy : {&scene.Instantiate(enemy), &scene.Instantiate(enemy), &scene.Instantiate(arrow)}) {
    EXPECT_EQ(copy->transform().ChildCount(), 0u);
    EXPECT_EQ(copy->Components().size(), 1u);
    EXPECT_NE(copy->GetComponent<Probe>(), nullptr);
  }
}

// Copies made ahead are never shown; the copies taken from them later live as any other.
TEST(SceneTest, PreparedCopiesHearNothingUntilTaken) {
  TestScene scene;
  Journal journal;
  GameObject& original = scene.CreateTemplate("Enemy");
  AddProbe(original, journal);
  scene.Begin();

  scene.Prepare(original, 2);
  scene.Prepare(original, 1);  // two wait already
  scene.Step(0.001_s);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(scene.FindAll<Probe>().size(), 0u);
  EXPECT_EQ(scene.ObjectCount(), 1u);  // the template; the two wait outside the scene

  // Taking a copy wakes it at once, while starting waits for the step; hence both pairs of Awake
  // and OnEnable come before the first Start.
  GameObject& first = scene.Instantiate(original);
  GameObject& second = scene.Instantiate(original);
  scene.Step(0.001_s);
  EXPECT_NE(&first, &second);
  EXPECT_EQ(scene.FindAll<Probe>().size(), 2u);
  EXPECT_EQ(journal, (Journal{"Enemy.Awake", "Enemy.OnEnable", "Enemy.Awake", "Enemy.OnEnable", "Enemy.Start",
                              "Enemy.Start", "Enemy.Update", "Enemy.Update"}));
}

TEST(SceneTest, FindAllSkipsHiddenObjects) {
  TestScene scene;
  scene.CreateObject("A").AddComponent<Probe>();
  scene.CreateTemplate("T").AddComponent<Probe>();
  scene.Begin();
  EXPECT_EQ(scene.FindAll<Probe>().size(), 1u);
}

TEST(SceneTest, AThrowingHookIsLoggedAndTheFrameGoesOn) {
  struct Thrower : Behaviour<Thrower> {
    void Update() override { throw std::runtime_error("Burn = null"); }
  };
  TestScene scene;
  Journal journal;
  // Created before the good object, so its Update throws first and the other's update proves that
  // the pass went on.
  scene.CreateObject("Bad").AddComponent<Thrower>();
  AddProbe(scene.CreateObject("Good"), journal);
  // Keeps the expected error out of the test output; the capture still receives it. Stderr is
  // switched back on before the checks, so that a failing one cannot leave it off.
  Log::SetStderr(false);
  Log::Capture capture;
  scene.Step(0.01_s);
  Log::SetStderr(true);
  EXPECT_TRUE(capture.Contains("Burn = null"));
  // Searches instead of comparing the whole journal, because this first frame also holds the
  // waking and starting lines.
  EXPECT_NE(std::find(journal.begin(), journal.end(), "Good.Update"), journal.end());
}

// Starts follow creation order whether or not a component has an Update: one shown
// during the update pass starts in that pass if the walk has not reached it yet, and at
// the next frame's starts if it has.
TEST(SceneTest, ComponentsShownDuringTheUpdatePassStartWhereTheWalkMeetsThem) {
  struct StartOnly : Behaviour<StartOnly> {
    Journal* journal = nullptr;
    void Start() override { journal->push_back(gameObject().Name() + ".Start"); }
  };
  struct Shower : Behaviour<Shower> {
    std::vector<GameObject*> show;
    void Update() override {
      for (GameObject* object : show) object->SetActive(true);
      // Emptied so that the objects are shown in one update pass and not again in the next frame.
      show.clear();
    }
  };
  TestScene scene;
  Journal journal;
  AddProbe(scene.CreateObject("A"), journal);
  GameObject& early = scene.CreateObject("Early");
  early.AddComponent<StartOnly>().journal = &journal;
  // Hidden before the first step, so it has neither woken nor started when it is shown later; the
  // same goes for the other two.
  early.SetActive(false);
  Shower& shower = scene.CreateObject("S").AddComponent<Shower>();
  GameObject& late = scene.CreateObject("Late");
  late.AddComponent<StartOnly>().journal = &journal;
  AddProbe(late, journal).label = "LateProbe";
  late.SetActive(false);
  GameObject& last = scene.CreateObject("Last");
  last.AddComponent<StartOnly>().journal = &journal;
  last.SetActive(false);
  scene.Step(0.001_s);
  journal.clear();

  // Shown in an order other than that of creation, so the journal can tell the two apart: Late
  // starts before Last although Last was shown first.
  shower.show = {&last, &early, &late};
  scene.Step(0.001_s);
  scene.Step(0.001_s);
  // The walk has passed Early when S shows it, so Early waits for the next frame's starts, which
  // come before A's update. Late and Last lie ahead of S and start when the walk gets to them.
  // Late's probe wakes at the moment of showing, before any of these starts.
  EXPECT_EQ(journal, (Journal{"A.Update", "LateProbe.Awake", "LateProbe.OnEnable", "Late.Start", "LateProbe.Start",
                              "LateProbe.Update", "Last.Start",
                              // next frame
                              "Early.Start", "A.Update", "LateProbe.Update"}));
}

TEST(SceneTest, TimeScaleZeroRunsNoPhysicsStepButStillUpdates) {
  TestScene scene;
  Journal journal;
  AddProbe(scene.CreateObject("A"), journal);
  scene.Step(0.01_s);
  journal.clear();
  scene.TimeScale(0.0f);
  // At full speed 0.1 s would be long enough for physics steps; at scale 0 the frame brings one
  // update with a game delta of 0 and the real delta intact.
  scene.Step(0.1_s);
  EXPECT_EQ(journal, (Journal{"A.Update"}));
  EXPECT_EQ(scene.Time().deltaTime.value, 0.0);
  EXPECT_DOUBLE_EQ(scene.Time().unscaledDeltaTime.value, 0.1);
}

}  // namespace
}  // namespace ck
