// The answers the engine keeps instead of recomputing each frame (active-in-hierarchy, component
// types, the current event system and camera, a graphic's canvas) must follow every change.
#include <gtest/gtest.h>

#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using testsupport::TestEngine;

namespace {

// Holds the counts but overrides no callback, so each derived type decides which frame calls it
// gets.
struct Counter : Component {
  int updates = 0, lateUpdates = 0;
};
struct Ticking : Counter {
  void Update() override { ++updates; }
};
struct TickingLater : Ticking {};  // its Update comes from its base
struct LateOnly : Counter {
  void LateUpdate() override { ++lateUpdates; }
};

// Not a Component, so a lookup by this type has to find out at run time whether a component also
// implements it.
struct Greeter {
  virtual ~Greeter() = default;
  virtual std::string Hello() const = 0;
};
struct Plain : Component {};
// Greeter is the second base, so its part normally lies at another address than the Component
// part, and a lookup must return the adjusted pointer.
struct Friendly : Component, Greeter {
  std::string Hello() const override { return "hello from " + name(); }
};

// The flag of every object of a tree, as "name:0/1" in hierarchy order.
std::string Flags(GameObject* go) {
  std::string s = go->name() + ":" + (go->activeInHierarchy() ? "1" : "0");
  // Goes depth first, so a parent comes before its children: with only b off, the tree a > b > c
  // gives "a:1 b:0 c:0".
  for (int i = 0; i < go->transform()->childCount(); ++i)
    s += " " + Flags(go->transform()->GetChild(i)->gameObject());
  return s;
}

TEST(KeptAnswers, ActiveInHierarchyFollowsSetActiveReparentingAndNewChildren) {
  TestEngine t;
  auto* a = GameObject::Create("a");
  auto* b = GameObject::Create("b", a->transform());
  auto* c = GameObject::Create("c", b->transform());
  auto* other = GameObject::Create("other");
  other->SetActive(false);

  a->SetActive(false);
  EXPECT_EQ(Flags(a), "a:0 b:0 c:0");
  // b's own switch changes while the whole tree is already off. It shows only once a comes back,
  // and then c stays off because of b.
  b->SetActive(false);
  a->SetActive(true);
  EXPECT_EQ(Flags(a), "a:1 b:0 c:0") << "a child switched off stays off under an active parent";
  b->SetActive(true);
  EXPECT_EQ(Flags(a), "a:1 b:1 c:1");

  // c's own switch is still on; the new parent alone makes it inactive.
  c->transform()->SetParent(other->transform());
  EXPECT_EQ(Flags(other), "other:0 c:0") << "moved under an inactive parent";
  auto* d = GameObject::Create("d", c->transform());
  EXPECT_FALSE(d->activeInHierarchy()) << "made under an inactive parent";
  // Neither c nor d was ever switched off itself, so leaving the inactive parent brings both back.
  c->transform()->SetParent(nullptr);
  EXPECT_EQ(Flags(c), "c:1 d:1") << "back at the root";
}

TEST(KeptAnswers, FrameCallsUpdateAndLateUpdateOfEveryTypeThatHasThem) {
  TestEngine t;
  auto* go = GameObject::Create("go");
  auto* ticking = go->AddComponent<Ticking>();
  auto* inherited = go->AddComponent<TickingLater>();
  auto* late = go->AddComponent<LateOnly>();
  t.Steps(3);
  EXPECT_EQ(ticking->updates, 3);
  EXPECT_EQ(inherited->updates, 3);
  EXPECT_EQ(late->lateUpdates, 3);

  // Destroyed or switched off ones drop out; the others keep their place.
  Object::Destroy(ticking);
  late->SetEnabled(false);
  // ticking is destroyed during these steps, so its pointer is not read again. inherited goes from
  // 3 to 5 while late stays at 3.
  t.Steps(2);
  EXPECT_EQ(inherited->updates, 5);
  EXPECT_EQ(late->lateUpdates, 3);
}

TEST(KeptAnswers, ComponentLookupsByTypeAndInterfaceGiveTheRightObject) {
  TestEngine t;
  auto* go = GameObject::Create("go");
  go->AddComponent<Plain>();
  auto* friendly = go->AddComponent<Friendly>();
  auto* other = GameObject::Create("other");
  other->AddComponent<Plain>();
  // Asked twice, so the second answer comes from what the first one learnt.
  for (int round = 0; round < 2; ++round) {
    Greeter* greeter = go->GetComponent<Greeter>();
    ASSERT_NE(greeter, nullptr);
    EXPECT_EQ(greeter->Hello(), "hello from go");
    // Starts from a plain Component pointer, so As has to reach the Greeter part by itself; the
    // cast on the right gives the address to expect.
    EXPECT_EQ(static_cast<Component*>(friendly)->As<Greeter>(), static_cast<Greeter*>(friendly));
    // other holds a Plain but no Greeter, so the hit on go must not change the answer here.
    EXPECT_EQ(other->GetComponent<Greeter>(), nullptr);
    EXPECT_EQ(go->GetComponents<Component>().size(), 3u) << "the transform and both components";
    EXPECT_EQ(go->GetComponent<Friendly>(), friendly);
  }
}

TEST(KeptAnswers, CurrentEventSystemAndMainCameraAreTheFirstUsableInHierarchyOrder) {
  TestEngine t;
  auto* holder = GameObject::Create("holder");
  // Made before early, but its object comes after holder among the roots, and early sits below
  // holder.
  auto* late = GameObject::Create("late")->AddComponent<EventSystem>();
  auto* early = GameObject::Create("early", holder->transform())->AddComponent<EventSystem>();
  EXPECT_EQ(EventSystem::current(), early) << "the first in the scene, not the first made";
  early->SetEnabled(false);
  EXPECT_EQ(EventSystem::current(), late);
  early->SetEnabled(true);
  // early is enabled again, yet its object is inactive through holder, so late is still the
  // answer.
  holder->SetActive(false);
  EXPECT_EQ(EventSystem::current(), late);
  // With late gone and early still inactive, no usable event system is left after the Step.
  Object::Destroy(late->gameObject());
  t.Step();
  EXPECT_EQ(EventSystem::current(), nullptr);

  auto* untagged = GameObject::Create("untagged")->AddComponent<Camera>();
  // An active camera is not enough: main asks for the tag, while allCameras below lists both.
  EXPECT_EQ(Camera::main(), nullptr);
  auto* tagged = GameObject::Create("tagged");
  tagged->SetTag("MainCamera");
  auto* main = tagged->AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), main);
  EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{untagged, main}));
}

TEST(KeptAnswers, EventSystemMadeInASceneBeingBuiltIsNotCurrentUntilTheSceneIsLoaded) {
  TestEngine t;
  // A non-null start value that is never dereferenced: finding null afterwards proves that the
  // builder ran and that current() gave null inside it.
  EventSystem* seenInBuild = reinterpret_cast<EventSystem*>(1);
  t->scenes.Register("Room", [&](Scene&) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    seenInBuild = EventSystem::current();
  });
  t->scenes.LoadScene("Room");
  t.Step();
  EXPECT_EQ(seenInBuild, nullptr) << "as when searching the loaded scenes";
  EXPECT_NE(EventSystem::current(), nullptr);
}

TEST(KeptAnswers, GraphicsCanvasAndRootCanvasFollowReparentingAndNewCanvases) {
  TestEngine t;
  auto makeCanvas = [](const char* name, Transform* parent) {
    auto* go = GameObject::Create(name, parent);
    go->AddComponent<RectTransform>();
    return go->AddComponent<Canvas>();
  };
  Canvas* first = makeCanvas("first", nullptr);
  Canvas* second = makeCanvas("second", nullptr);
  auto* imageObject = GameObject::Create("image", first->transform());
  imageObject->AddComponent<RectTransform>();
  auto* image = imageObject->AddComponent<Image>();
  // Asking here gives the engine an answer to keep, which the move that follows has to replace.
  EXPECT_EQ(image->canvas(), first);
  imageObject->transform()->SetParent(second->transform());
  EXPECT_EQ(image->canvas(), second);

  Canvas* nested = makeCanvas("nested", second->transform());
  EXPECT_EQ(nested->rootCanvas(), second);
  EXPECT_FALSE(nested->isRootCanvas());
  // nested itself does not move; its root changes because the canvas above it gets a parent
  // canvas.
  second->transform()->SetParent(first->transform());
  EXPECT_EQ(nested->rootCanvas(), first);
  // The chain is now first > second > nested > image.
  imageObject->transform()->SetParent(nested->transform());
  EXPECT_EQ(image->canvas(), nested);
  // Only the Canvas component goes. Its object stays in the tree, so the way up from the image
  // passes it and ends at second.
  Object::Destroy(nested);
  t.Step();
  EXPECT_EQ(image->canvas(), second) << "the destroyed canvas is no longer the image's";
  EXPECT_TRUE(first->isRootCanvas());
}

}  // namespace
