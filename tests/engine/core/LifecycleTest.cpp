#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/core/Probe.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using testsupport::AddProbe;
using testsupport::Journal;
using testsupport::Probe;
using testsupport::TestEngine;

namespace {

class Thrower : public Component {
 public:
  int updates = 0;
  void Update() override {
    ++updates;
    throw std::runtime_error("boom");
  }
};

class Counter : public Component {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

// Destroys its own object from inside its Update; must not crash and keeps working this frame.
class SelfDestroyer : public Component {
 public:
  Journal* j = nullptr;
  void Update() override {
    Destroy(gameObject());
    j->Add("after destroy");
  }
  void OnDestroy() override {
    if (j) j->Add("destroyed");
  }
};

}  // namespace

TEST(Lifecycle, AwakeAndOnEnableAtCreationStartBeforeFirstUpdateNeverInside) {
  Journal j;  // outlives the engine, whose teardown still reports
  TestEngine t;
  auto* go = GameObject::Create("A");
  AddProbe(go, j, "p");
  EXPECT_EQ(j.lines, (std::vector<std::string>{"p.Awake", "p.OnEnable"}));
  t.Step();
  EXPECT_EQ(j.lines, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.Start", "p.Update",
                                               "p.LateUpdate"}));
  t.Step();
  EXPECT_EQ(j.IndexOf("p.Start"), 2);  // once only
  EXPECT_EQ(std::count(j.lines.begin(), j.lines.end(), "p.Update"), 2);
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
  Journal j;  // outlives the engine, whose teardown still reports
  TestEngine t;
  struct Spawner : Component {
    Journal* j = nullptr;
    bool done = false;
    void Update() override {
      if (done) return;
      done = true;
      AddProbe(gameObject(), *j, "late");
    }
  };
  auto* go = GameObject::Create("A");
  go->AddComponent<Spawner>()->j = &j;
  t.Step();
  EXPECT_FALSE(j.Has("late.Start"));
  EXPECT_FALSE(j.Has("late.Update"));
  t.Step();
  EXPECT_LT(j.IndexOf("late.Start"), j.IndexOf("late.Update"));
}

TEST(Lifecycle, InactiveObjectAwakesOnFirstActivationAndDeactivationRunsDownTheTree) {
  Journal j;  // outlives the engine, whose teardown still reports
  TestEngine t;
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("child", parent->transform());
  parent->SetActive(false);
  AddProbe(child, j, "c");
  EXPECT_TRUE(j.lines.empty());
  t.Step();
  EXPECT_TRUE(j.lines.empty());
  parent->SetActive(true);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
  j.lines.clear();
  parent->SetActive(false);
  EXPECT_EQ(j.lines, (std::vector<std::string>{"c.OnDisable"}));
  j.lines.clear();
  // A child switched off stays off when the parent comes back.
  child->SetActive(false);
  parent->SetActive(true);
  EXPECT_TRUE(j.lines.empty());
  EXPECT_FALSE(child->activeInHierarchy());
}

TEST(Lifecycle, DisabledComponentSkipsUpdateAndGetsStartWhenEnabled) {
  Journal j;  // outlives the engine, whose teardown still reports
  TestEngine t;
  auto* go = GameObject::Create("A");
  auto* p = AddProbe(go, j, "p");
  p->SetEnabled(false);
  t.Step();
  EXPECT_FALSE(j.Has("p.Start"));
  EXPECT_FALSE(j.Has("p.Update"));
  p->SetEnabled(true);
  t.Step();
  EXPECT_TRUE(j.Has("p.Start"));
  EXPECT_EQ(j.lines, (std::vector<std::string>{"p.Awake", "p.OnEnable", "p.OnDisable", "p.OnEnable",
                                               "p.Start", "p.Update", "p.LateUpdate"}));
}

TEST(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameChildrenFirst) {
  Journal j;  // outlives the engine, whose teardown still reports
  TestEngine t;
  auto* parent = GameObject::Create("parent");
  auto* child = GameObject::Create("child", parent->transform());
  Ref<Probe> pp = AddProbe(parent, j, "parent");
  Ref<Probe> cp = AddProbe(child, j, "child");
  t.Step();
  j.lines.clear();
  Object::Destroy(parent);
  EXPECT_TRUE(pp);  // still alive until the end of the frame
  EXPECT_TRUE(cp);
  EXPECT_TRUE(j.lines.empty());
  t.Step();
  EXPECT_FALSE(pp);
  EXPECT_FALSE(cp);
  EXPECT_TRUE(pp == nullptr);
  // It still updated in the frame it was destroyed, then went children first.
  EXPECT_LT(j.IndexOf("parent.Update"), j.IndexOf("child.OnDisable"));
  EXPECT_LT(j.IndexOf("child.OnDestroy"), j.IndexOf("parent.OnDisable"));
  EXPECT_LT(j.IndexOf("parent.OnDisable"), j.IndexOf("parent.OnDestroy"));
}

TEST(Lifecycle, DestroyInsideOwnCallbackAndTwiceNeverFails) {
  Journal j;  // outlives the engine, whose teardown still reports
  TestEngine t;
  Ref<GameObject> go = GameObject::Create("A");
  Ref<SelfDestroyer> s = go->AddComponent<SelfDestroyer>();
  s->j = &j;
  t.Step();
  EXPECT_EQ(j.lines, (std::vector<std::string>{"after destroy", "destroyed"}));
  EXPECT_FALSE(s);
  Object::Destroy(nullptr);
  Object::Destroy(go.get());  // already gone: ignored
  t.Step();
}

TEST(Lifecycle, DestroyAfterADelayOnGameTime) {
  TestEngine t;
  Ref<GameObject> go = GameObject::Create("A");
  Object::Destroy(go.get(), 0.5f);
  t.RunFor(0.49);
  EXPECT_TRUE(go);
  t.RunFor(0.02);
  EXPECT_FALSE(go);
}

TEST(Lifecycle, DestroyingOneComponentKeepsTheObject) {
  Journal j;  // outlives the engine, whose teardown still reports
  TestEngine t;
  auto* go = GameObject::Create("A");
  Ref<Probe> p = AddProbe(go, j, "p");
  auto* c = go->AddComponent<Counter>();
  Object::Destroy(p.get());
  t.Step();
  EXPECT_FALSE(p);
  EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
  EXPECT_EQ(go->GetComponent<Counter>(), c);
  EXPECT_EQ(c->updates, 1);
}

TEST(Lifecycle, ExceptionInOneUpdateIsLoggedWithTheObjectNameAndOthersStillUpdate) {
  TestEngine t;
  auto* a = GameObject::Create("Exploder")->AddComponent<Thrower>();
  auto* b = GameObject::Create("Calm")->AddComponent<Counter>();
  t.Step();
  t.Step();
  EXPECT_EQ(a->updates, 2);
  EXPECT_EQ(b->updates, 2);
  EXPECT_TRUE(t.log().Contains(LogLevel::Error, "'Exploder': boom"));
}

TEST(Lifecycle, UpdatesRunInCreationOrder) {
  Journal j;  // outlives the engine, whose teardown still reports
  TestEngine t;
  for (auto name : {"c", "a", "b"}) AddProbe(GameObject::Create(name), j);
  t.Step();
  std::vector<std::string> updates;
  for (auto& l : j.lines)
    if (l.ends_with(".Update")) updates.push_back(l);
  EXPECT_EQ(updates, (std::vector<std::string>{"c.Update", "a.Update", "b.Update"}));
}

// The Update and LateUpdate calls of one frame, in order.
std::vector<std::string> Calls(const Journal& j, const char* which) {
  std::vector<std::string> out;
  for (auto& l : j.lines)
    if (l.ends_with(which)) out.push_back(l.substr(0, l.find('.')));
  return out;
}

TEST(Lifecycle, SwitchedOffComponentsGetNoUpdateAndComeBackInCreationOrder) {
  Journal j;  // outlives the engine, whose teardown still reports
  TestEngine t;
  auto* parent = GameObject::Create("parent");
  std::vector<Probe*> p;
  for (auto name : {"a", "b", "c", "d", "e", "f"})
    p.push_back(AddProbe(GameObject::Create(name, std::string(name) == "b" ? parent->transform() : nullptr), j));
  t.Step();
  // Off in three ways: the parent, the component, its own object; one destroyed.
  parent->SetActive(false);
  p[2]->SetEnabled(false);
  p[3]->gameObject()->SetActive(false);
  Object::Destroy(p[4]->gameObject());
  t.Step();
  j.lines.clear();
  t.Step();
  EXPECT_EQ(Calls(j, ".Update"), (std::vector<std::string>{"a", "f"}));
  EXPECT_EQ(Calls(j, ".LateUpdate"), (std::vector<std::string>{"a", "f"}));

  // Back on in another order, and a new one made meanwhile: creation order all the same.
  p[3]->gameObject()->SetActive(true);
  AddProbe(GameObject::Create("g"), j);
  p[2]->SetEnabled(true);
  parent->SetActive(true);
  t.Step();
  j.lines.clear();
  t.Step();
  EXPECT_EQ(Calls(j, ".Update"), (std::vector<std::string>{"a", "b", "c", "d", "f", "g"}));
  EXPECT_EQ(Calls(j, ".LateUpdate"), (std::vector<std::string>{"a", "b", "c", "d", "f", "g"}));

  // Many times over, with most of the list gone: the order holds.
  for (int round = 0; round < 5; ++round) {
    for (Probe* q : {p[0], p[1], p[2]}) q->SetEnabled(false);
    t.Step();
    for (Probe* q : {p[2], p[0], p[1]}) q->SetEnabled(true);
  }
  Object::Destroy(p[3]->gameObject());
  Object::Destroy(p[5]->gameObject());
  t.Step();
  j.lines.clear();
  t.Step();
  EXPECT_EQ(Calls(j, ".Update"), (std::vector<std::string>{"a", "b", "c", "g"}));
}

TEST(Lifecycle, AComponentThatWantsNoFramesLeavesThemAndComesBackInCreationOrder) {
  Journal j;  // outlives the engine, whose teardown still reports
  TestEngine t;
  struct Resting : Probe {
    void Rest(bool update, bool late) {
      WantsUpdate(!update);
      WantsLateUpdate(!late);
    }
  };
  std::vector<Resting*> p;
  for (auto name : {"a", "b", "c"}) {
    t->BuildScope([&] {
      auto* r = GameObject::Create(name)->AddComponent<Resting>();
      r->journal = &j;
      p.push_back(r);
    });
  }
  t.Step();
  p[0]->Rest(true, false);
  p[1]->Rest(true, true);
  p[1]->SetEnabled(false);  // switched off and on: still resting
  p[1]->SetEnabled(true);
  j.lines.clear();
  t.Step();
  EXPECT_EQ(Calls(j, ".Update"), (std::vector<std::string>{"c"}));
  EXPECT_EQ(Calls(j, ".LateUpdate"), (std::vector<std::string>{"a", "c"}));
  p[1]->Rest(false, false);
  p[0]->Rest(false, false);
  p[2]->gameObject()->SetActive(false);
  p[2]->Rest(false, false);  // wanting frames does not make an inactive one run
  j.lines.clear();
  t.Step();
  EXPECT_EQ(Calls(j, ".Update"), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(Calls(j, ".LateUpdate"), (std::vector<std::string>{"a", "b"}));
}

TEST(Lifecycle, AComponentSwitchedOnDuringUpdatesRunsThisFrameOnlyWhenMadeAfterTheCaller) {
  Journal j;  // outlives the engine, whose teardown still reports
  TestEngine t;
  struct Switcher : Component {
    Component* target = nullptr;
    void Update() override {
      if (target) target->SetEnabled(true);
      target = nullptr;
    }
  };
  auto* earlier = AddProbe(GameObject::Create("earlier"), j);
  auto* first = GameObject::Create("first")->AddComponent<Switcher>();
  auto* later = AddProbe(GameObject::Create("later"), j);
  t.Step();
  earlier->SetEnabled(false);
  later->SetEnabled(false);
  first->target = later;
  j.lines.clear();
  t.Step();
  EXPECT_EQ(Calls(j, ".Update"), (std::vector<std::string>{"later"}));
  first->target = earlier;
  j.lines.clear();
  t.Step();
  EXPECT_EQ(Calls(j, ".Update"), (std::vector<std::string>{"later"}));
  j.lines.clear();
  t.Step();
  EXPECT_EQ(Calls(j, ".Update"), (std::vector<std::string>{"earlier", "later"}));
}

TEST(Lifecycle, PauseFocusAndQuitNoticesReachActiveComponentsAtTheNextFrame) {
  Journal j;  // outlives the engine, whose teardown still reports
  TestEngine t;
  AddProbe(GameObject::Create("on"), j);
  auto* off = GameObject::Create("off");
  AddProbe(off, j);
  off->SetActive(false);
  t.Step();
  j.lines.clear();
  t->NotifyPause(true);
  t->NotifyFocus(false);
  EXPECT_TRUE(j.lines.empty());
  t.Step();
  EXPECT_EQ(j.lines[0], "on.Pause");
  EXPECT_EQ(j.lines[1], "on.Unfocus");
  EXPECT_TRUE(t->app.isPaused);
  Application::Quit();
  j.lines.clear();
  t.Step();
  EXPECT_TRUE(j.Has("on.Quit"));
  EXPECT_FALSE(j.Has("off.Quit"));
  EXPECT_FALSE(j.Has("on.Update"));  // the quit frame ends with the notices
  EXPECT_TRUE(t->app.isQuitting);
  EXPECT_TRUE(t->app.hasQuit);
}
