/*
 * Drives small scenes through a physics world and checks which contact beginnings reach which
 * objects, and in what order. Each ContactCase holds a function that builds a scene and the exact
 * journal it should leave; the parameterised test builds it, steps 1.5 s of game time and
 * compares. Contacts reach the journal through the ContactRecorder that Listen puts on an object.
 * All recorders of a case write to the same journal, which is what makes the order across objects
 * testable. A separate test at the end reads the details of one solid contact straight from its
 * Collision.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/physics_recorder.h"
#include "platform/test_scene.h"

namespace ck {
namespace {

using test::ContactRecorder;
using Journal = std::vector<std::string>;

// The recorder keeps a plain pointer to the journal, so the journal has to outlive every step of
// the scene. The recorder is returned so that a case can hang a react function on it, which runs
// after the entry has been written.
ContactRecorder& Listen(GameObject& object, Journal& journal) {
  ContactRecorder& recorder = object.AddComponent<ContactRecorder>();
  recorder.journal = &journal;
  return recorder;
}

// A static box volume at x = 0, one unit wide.
GameObject& Zone(Scene& scene, Journal& journal, bool trigger) {
  GameObject& zone = scene.CreateObject("zone");
  // No Rigidbody is added, so a contact with the zone needs a body on the other side.
  zone.AddComponent<BoxCollider>().IsTrigger(trigger);
  Listen(zone, journal);
  return zone;
}

// A ball without gravity, starting at x = -2 and moving along +x at 5 units/s.
GameObject& Mover(Scene& scene, Journal& journal, bool trigger) {
  GameObject& mover = scene.CreateObject("mover");
  mover.transform().Position({-2.0f, 0.0f, 0.0f});
  Rigidbody& body = mover.AddComponent<Rigidbody>();
  // Keeps the ball from dropping on its way, so that the moment it meets the zone depends on its
  // speed alone.
  body.UseGravity(false);
  body.Velocity({5.0f, 0.0f, 0.0f});
  SphereCollider& ball = mover.AddComponent<SphereCollider>();
  // With this radius the ball first touches the zone when its centre is at x = -0.5 - 0.25 =
  // -0.75, which is 1.25 units or 0.25 s after the start. It is clear of the zone again at x =
  // 0.75, after 0.55 s.
  ball.Radius(0.25f);
  ball.IsTrigger(trigger);
  Listen(mover, journal);
  return mover;
}

// Turns its body back toward -x once it is past x = 2.
struct TurnBack : Behaviour<TurnBack> {
  // The ball passes x = 2 after about 0.8 s, is back at the zone's right side about 0.25 s later
  // and has left it on the left before the 1.5 s are over. Nothing turns it a second time, as the
  // condition holds only beyond x = 2. The object must carry a Rigidbody, since the result of
  // GetComponent is dereferenced at once.
  void FixedUpdate() override {
    Rigidbody& body = *gameObject().GetComponent<Rigidbody>();
    if (transform().Position().x > 2.0f) body.Velocity({-5.0f, 0.0f, 0.0f});
  }
};

// One row of the table. build fills the scene before its first step, so anything meant to happen
// later has to sit in a component or a react function. An empty expected list means that no
// contact may be reported at all.
struct ContactCase {
  const char* name;
  std::function<void(Scene&, Journal&)> build;
  Journal expected;
};

class ContactTest : public ::testing::TestWithParam<ContactCase> {};

// The journals are compared whole, so a missing, a repeated and a swapped entry all fail the case.
// In 1.5 s an undisturbed mover travels 7.5 units, from x = -2 to 5.5, which takes it through the
// zone and out on the far side.
TEST_P(ContactTest, ReportsEachBeginningOnceToBothSides) {
  TestScene scene;
  Journal journal;
  GetParam().build(scene, journal);
  for (int frame = 0; frame < 90; ++frame) scene.Step(Seconds{1.0 / 60.0});  // 1.5 s
  EXPECT_EQ(journal, GetParam().expected) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContactTest,
    ::testing::Values(ContactCase{"trigger against solid",
                                  [](Scene& s, Journal& j) {
                                    // One trigger among the two is enough for both sides to get
                                    // OnTriggerEnter. The solid ball must not get OnCollisionEnter
                                    // as well, since a "<=" entry would break the comparison.
                                    Zone(s, j, true);
                                    Mover(s, j, false);
                                  },
                                  {"zone<-mover", "mover<-zone"}},
                      ContactCase{"trigger against trigger",
                                  [](Scene& s, Journal& j) {
                                    Zone(s, j, true);
                                    Mover(s, j, true);
                                  },
                                  {"zone<-mover", "mover<-zone"}},
                      ContactCase{"solid against solid, once although they stay in touch",
                                  [](Scene& s, Journal& j) {
                                    GameObject& ground = s.CreateObject("ground");
                                    // The ground's top is at y = 0.5. The ball falls onto it from
                                    // y = 2 and rests there, so a contact reported anew on each
                                    // step would add entries to the single pair expected.
                                    ground.AddComponent<BoxCollider>().Size({10.0f, 1.0f, 10.0f});
                                    Listen(ground, j);
                                    GameObject& ball = s.CreateObject("ball");
                                    ball.transform().Position({0.0f, 2.0f, 0.0f});
                                    ball.AddComponent<Rigidbody>();
                                    ball.AddComponent<SphereCollider>();
                                    Listen(ball, j);
                                  },
                                  {"ground<=ball", "ball<=ground"}},
                      ContactCase{"solids on children of a body, one on a layer that does not collide",
                                  [](Scene& s, Journal& j) {
                                    // Shuts the skid's layer 5 off from layer 0. The ground is
                                    // given no layer here, so the case counts on a new object
                                    // being on layer 0.
                                    s.System<PhysicsWorld>().SetLayerCollision(0, 5, false);
                                    GameObject& ground = s.CreateObject("ground");
                                    ground.AddComponent<BoxCollider>().Size({10.0f, 1.0f, 10.0f});
                                    Listen(ground, j);
                                    GameObject& cart = s.CreateObject("cart");
                                    cart.transform().Position({0.0f, 2.0f, 0.0f});
                                    // The body sits on the parent and the colliders on the
                                    // children. The wheel's contact is therefore heard by the
                                    // wheel and by the cart that owns the body, while the ground
                                    // gets a single entry, which names the wheel and not the cart.
                                    cart.AddComponent<Rigidbody>();
                                    Listen(cart, j);
                                    for (const char* name : {"wheel", "skid"}) {
                                      GameObject& part = s.CreateObject(name, &cart.transform());
                                      // The first letter tells the two parts apart. Both start
                                      // with their underside at y = 2 - 0.5 - 0.25 = 1.25, the
                                      // wheel at x = -0.5 and the skid at x = 0.5, so the
                                      // difference that counts is the layer and not the height.
                                      part.transform().LocalPosition({name[0] == 'w' ? -0.5f : 0.5f, -0.5f, 0.0f});
                                      part.Layer(name[0] == 'w' ? 0 : 5);
                                      part.AddComponent<SphereCollider>().Radius(0.25f);
                                      Listen(part, j);
                                    }
                                  },
                                  {"ground<=wheel", "wheel<=ground", "cart<=ground"}},
                      ContactCase{"a body whose solids are on two layers, one of which triggers",
                                  [](Scene& s, Journal& j) {
                                    // Only the pair of 6 and 8 is shut off. The wheel on 6 must
                                    // pass the zone on 8 unheard while the skid on 7 triggers it:
                                    // one refused collider may not silence the whole body.
                                    s.System<PhysicsWorld>().SetLayerCollision(6, 8, false);
                                    Zone(s, j, true).Layer(8);
                                    GameObject& cart = Mover(s, j, false);
                                    // The mover's own ball would meet the zone too and add entries
                                    // of its own, so it is switched off and the children carry the
                                    // body's only active colliders.
                                    cart.GetComponent<SphereCollider>()->Enabled(false);
                                    for (const char* name : {"wheel", "skid"}) {
                                      GameObject& part = s.CreateObject(name, &cart.transform());
                                      // The wheel covers y from -0.5 to -0.1 and the skid from 0.1
                                      // to 0.5. They share the same x and so arrive together,
                                      // which leaves the layer as the reason for the wheel's
                                      // silence.
                                      part.transform().LocalPosition({0.0f, name[0] == 'w' ? -0.3f : 0.3f, 0.0f});
                                      part.Layer(name[0] == 'w' ? 6 : 7);
                                      part.AddComponent<SphereCollider>().Radius(0.2f);
                                      Listen(part, j);
                                    }
                                  },
                                  {"zone<-skid", "skid<-zone", "mover<-zone"}},
                      ContactCase{"a zone made after another of its size left",
                                  [](Scene& s, Journal& j) {
                                    // The gate takes the place the zone left in the world.
                                    Zone(s, j, true).GetComponent<ContactRecorder>()->react =
                                        [&j](ContactRecorder& self, Collider&) {
                                          // The scene is fetched before the removal, so that
                                          // nothing afterwards has to go through self.
                                          Scene& scene = self.scene();
                                          scene.Remove(self.gameObject());
                                          GameObject& gate = scene.CreateObject("gate");
                                          // The gate begins at x = 1.5, so the ball touches it at
                                          // x = 1.25, about 0.65 s after the start. What was
                                          // remembered about the zone must not be taken for the
                                          // gate's, or this second meeting would go unreported.
                                          // Here the mover's entry comes first, unlike in the
                                          // meeting with the zone.
                                          gate.transform().Position({2.0f, 0.0f, 0.0f});
                                          gate.AddComponent<BoxCollider>().IsTrigger(true);
                                          Listen(gate, j);
                                        };
                                    Mover(s, j, false);
                                  },
                                  {"zone<-mover", "mover<-zone", "mover<-gate", "gate<-mover"}},
                      ContactCase{"neither has a body",
                                  [](Scene& s, Journal& j) {
                                    // All three objects stay at the origin and overlap from the
                                    // first step. That gives a trigger with a solid and a trigger
                                    // with a trigger, yet without a Rigidbody on either side
                                    // neither pairing is reported.
                                    Zone(s, j, true);
                                    GameObject& post = s.CreateObject("post");
                                    post.AddComponent<BoxCollider>();
                                    Listen(post, j);
                                    GameObject& other = s.CreateObject("other");
                                    other.AddComponent<SphereCollider>().IsTrigger(true);
                                    Listen(other, j);
                                  },
                                  {}},
                      ContactCase{"kinematic body against a static solid",
                                  [](Scene& s, Journal& j) {
                                    GameObject& wall = s.CreateObject("wall");
                                    wall.AddComponent<BoxCollider>();
                                    Listen(wall, j);
                                    GameObject& lift = s.CreateObject("lift");
                                    // The lift overlaps the wall from the start, but a kinematic
                                    // body against a solid without a body makes no collision. The
                                    // enemy further down is kinematic too; it does get contacts,
                                    // because its volumes are triggers and the ball brings a body
                                    // that is not kinematic.
                                    lift.AddComponent<Rigidbody>().IsKinematic(true);
                                    lift.AddComponent<BoxCollider>();
                                    Listen(lift, j);
                                  },
                                  {}},
                      ContactCase{"disabled collider",
                                  [](Scene& s, Journal& j) {
                                    // Only the collider is switched off and the recorder still
                                    // listens, so an empty journal means that the ball went
                                    // through without a contact.
                                    Zone(s, j, true).GetComponent<BoxCollider>()->Enabled(false);
                                    Mover(s, j, false);
                                  },
                                  {}},
                      ContactCase{"layers that make no trigger contacts",
                                  [](Scene& s, Journal& j) {
                                    // The layer table rules triggers as well as solids. Both
                                    // layers are set after the colliders were added, so the case
                                    // also relies on a layer change reaching an existing collider.
                                    s.System<PhysicsWorld>().SetLayerCollision(3, 4, false);
                                    Zone(s, j, true).Layer(3);
                                    Mover(s, j, false).Layer(4);
                                  },
                                  {}},
                      ContactCase{"re-entry after separation",
                                  [](Scene& s, Journal& j) {
                                    Zone(s, j, true);
                                    // The pair has to be forgotten once the ball has left.
                                    // Otherwise its return at about 1.05 s would pass for a
                                    // contact that is still going on, and the second pair of
                                    // entries would be missing.
                                    Mover(s, j, false).AddComponent<TurnBack>();
                                  },
                                  {"zone<-mover", "mover<-zone", "zone<-mover", "mover<-zone"}},
                      ContactCase{"the first handler removes the other side",
                                  [](Scene& s, Journal& j) {
                                    GameObject& zone = Zone(s, j, true);
                                    GameObject& mover = Mover(s, j, false);
                                    // The zone is told first, so the mover is removed before its
                                    // own turn. Its entry is still expected: a contact whose
                                    // report has begun is told to both sides. The lambda runs long
                                    // after build has returned, which works because it refers to
                                    // the object itself and not to the local name.
                                    zone.GetComponent<ContactRecorder>()->react =
                                        [&mover](ContactRecorder& self, Collider&) { self.scene().Remove(mover); };
                                  },
                                  {"zone<-mover", "mover<-zone"}},
                      ContactCase{"the first handler removes its own side",
                                  [](Scene& s, Journal& j) {
                                    // Here the zone removes itself while its own handler is still
                                    // running. That handler touches nothing of the recorder after
                                    // react, and the mover must still hear of the zone that is
                                    // gone.
                                    Zone(s, j, true).GetComponent<ContactRecorder>()->react = [](ContactRecorder& self,
                                                                                                 Collider&) {
                                      self.scene().Remove(self.gameObject());
                                    };
                                    Mover(s, j, false);
                                  },
                                  {"zone<-mover", "mover<-zone"}},
                      ContactCase{"removal of a body with child triggers",
                                  [](Scene& s, Journal& j) {
                                    // The ball overlaps both hit volumes at once; its first contact removes
                                    // the enemy, so the second volume is never reported.
                                    GameObject& enemy = s.CreateObject("enemy");
                                    // Being kinematic, the enemy is not pulled away by gravity and
                                    // its volumes stay where the ball is.
                                    enemy.AddComponent<Rigidbody>().IsKinematic(true);
                                    Listen(enemy, j);
                                    for (const char* name : {"head", "torso"}) {
                                      GameObject& volume = s.CreateObject(name, &enemy.transform());
                                      // The head sits at y = 0.5 and the torso at y = -0.5. The
                                      // ball of radius 1 at the origin reaches from y = -1 to 1,
                                      // so neither volume is met earlier than the other.
                                      volume.transform().LocalPosition({0.0f, name[0] == 'h' ? 0.5f : -0.5f, 0.0f});
                                      volume.AddComponent<BoxCollider>().IsTrigger(true);
                                      Listen(volume, j);
                                    }
                                    GameObject& ball = s.CreateObject("ball");
                                    Rigidbody& body = ball.AddComponent<Rigidbody>();
                                    body.UseGravity(false);
                                    ball.AddComponent<SphereCollider>().Radius(1.0f);
                                    // The reaction hangs on the ball, the last to hear of the
                                    // head, after the head itself and the enemy as owner of the
                                    // body. The first contact is thus told in full before the
                                    // enemy goes.
                                    Listen(ball, j).react = [&enemy](ContactRecorder& self, Collider&) {
                                      self.scene().Remove(enemy);
                                    };
                                  },
                                  {"head<-ball", "enemy<-ball", "ball<-head"}}),
    [](const ::testing::TestParamInfo<ContactCase>& info) {
      // GoogleTest accepts only letters, digits and underscores in a parameter name, and the names
      // must differ within the suite. "re-entry after separation" becomes
      // "re_entry_after_separation". The cast matters because isalnum is undefined for negative
      // char values.
      std::string name = info.param.name;
      for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      }
      return name;
    });

// The table's tests are registered under the prefix "Cases/", so this plain test can use the same
// suite name without a clash.
TEST(ContactTest, CollisionTellsTheOtherSideAndTheContact) {
  TestScene scene;
  GameObject& ground = scene.CreateObject("ground");
  ground.AddComponent<BoxCollider>().Size({10.0f, 1.0f, 10.0f});
  GameObject& ball = scene.CreateObject("ball");
  ball.transform().Position({0.0f, 1.0f, 0.0f});
  Rigidbody& body = ball.AddComponent<Rigidbody>();
  body.Velocity({0.0f, -5.0f, 0.0f});
  ball.AddComponent<SphereCollider>();
  struct Keep : Behaviour<Keep> {
    int heard = 0;
    Collider* other = nullptr;
    // Starts as an address that is not null, so the later check for nullptr can pass only if the
    // handler really stored a null body for the ground.
    Rigidbody* otherBody = reinterpret_cast<Rigidbody*>(1);
    glm::vec3 point{0}, normal{0}, relative{0};
    void OnCollisionEnter(Collision& c) override {
      ++heard;
      other = &c.collider();
      otherBody = c.rigidbody();
      point = c.Point();
      normal = c.Normal();
      relative = c.RelativeVelocity();
    }
  };
  Keep& heard = ball.AddComponent<Keep>();
  // Stops at the first report, or after 30 steps (0.6 s) if none comes. A count of 0, or of 2 from
  // a double report within one step, ends the test before the other fields are read.
  for (int i = 0; i < 30 && heard.heard == 0; ++i) scene.Step(0.02_s);

  ASSERT_EQ(heard.heard, 1);
  EXPECT_EQ(heard.other, ground.GetComponent<BoxCollider>());
  EXPECT_EQ(heard.otherBody, nullptr);
  // The ground is 1 unit high around y = 0, so its top face, where the two meet, is at 0.5. The
  // tolerance leaves room for a small overlap in the step that finds the contact.
  EXPECT_NEAR(heard.point.y, 0.5f, 0.05f);
  EXPECT_NEAR(heard.normal.y, 1.0f, 1e-3f);  // from the ground toward the ball
  // The velocity is that of the other side minus the ball's own: 0 - (-5) = 5, so the sign tells
  // which way round it was taken.
  EXPECT_GT(heard.relative.y, 4.0f);         // the ground rises toward the falling ball
}

}  // namespace
}  // namespace ck
