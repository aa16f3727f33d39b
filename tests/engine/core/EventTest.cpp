/*
 * Exercises the engine's events with handlers that are member functions of components or plain
 * objects, or lambdas, and whose runs show in a log or a counter. Member handlers are removed by
 * object and function, lambdas by the token their Add returned. Tests with listener components
 * need an engine for the game objects and their destruction.
 */
#include <gtest/gtest.h>

#include "engine/core/Event.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {
struct Listener : Component {
  std::vector<std::string>* log = nullptr;
  Event<int>* ev = nullptr;
  std::string id;
  void OnValue(int v) { log->push_back(id + ":" + std::to_string(v)); }
  void RemoveSelf(int v) {
    log->push_back(id + " removes");
    ev->Remove(this, &Listener::RemoveSelf);
  }
};

// Hit adds 1 and Other adds 100, so one sum tells how often each ran.
struct Plain {
  int calls = 0;
  void Hit() { ++calls; }
  void Other() { calls += 100; }
};
}  // namespace

TEST(Event, RaisesInOrderAddedAndEmptyEventDoesNothing) {
  testsupport::TestEngine t;
  Event<int> ev;
  ev.Invoke(1);  // no handlers
  std::vector<std::string> log;
  auto* a = GameObject::Create("a")->AddComponent<Listener>();
  auto* b = GameObject::Create("b")->AddComponent<Listener>();
  a->log = b->log = &log;
  a->id = "a";
  b->id = "b";
  ev.Add(b, &Listener::OnValue);
  ev.Add(a, &Listener::OnValue);
  ev.Add([&](int v) { log.push_back("lambda:" + std::to_string(v)); });
  ev(7);
  EXPECT_EQ(log, (std::vector<std::string>{"b:7", "a:7", "lambda:7"}));
}

TEST(Event, SameHandlerTwiceRunsTwiceAndRemoveTakesTheLastMatch) {
  Plain p, q;
  Event<> ev;
  ev.Add(&p, &Plain::Hit);
  ev.Add(&p, &Plain::Hit);
  ev.Add(&q, &Plain::Hit);
  ev.Add(&p, &Plain::Other);
  ev();
  EXPECT_EQ(p.calls, 102);
  EXPECT_EQ(q.calls, 1);
  ev.Remove(&p, &Plain::Hit);
  ev.Remove(&q, &Plain::Other);  // not there: nothing happens
  ev();
  // The first raise left 102; one Hit and one Other remain for p, so 102 + 1 + 100 = 203.
  EXPECT_EQ(p.calls, 203);
  EXPECT_EQ(q.calls, 2);
  EXPECT_EQ(ev.Count(), 3u);
}

TEST(Event, HandlersRemovedDuringARaiseStillRunInThatRaiseAddedOnesWait) {
  testsupport::TestEngine t;
  Event<int> ev;
  std::vector<std::string> log;
  std::vector<Listener*> ls;
  for (auto id : {"w1", "w2", "w3"}) {
    auto* l = GameObject::Create(id)->AddComponent<Listener>();
    l->log = &log;
    l->ev = &ev;
    l->id = id;
    ev.Add(l, &Listener::RemoveSelf);
    ls.push_back(l);
  }
  EventToken late = 0;
  ev.Add([&](int) {
    late = ev.Add([&](int) { log.push_back("late"); });
  });
  ev(1);
  EXPECT_EQ(log, (std::vector<std::string>{"w1 removes", "w2 removes", "w3 removes"}));
  log.clear();
  // Takes off the handler added during the first raise. The lambda that stays adds a new one
  // during the second, which again has to wait, so the log remains empty.
  ev.Remove(late);
  ev(2);
  EXPECT_TRUE(log.empty());
}

TEST(Event, TokenRemovesLambdaAndDestroyedObjectsAreSkipped) {
  testsupport::TestEngine t;
  Event<int> ev;
  std::vector<std::string> log;
  int n = 0;
  auto tok = ev.Add([&](int) { ++n; });
  ev(1);
  ev.Remove(tok);
  ev(1);
  EXPECT_EQ(n, 1);
  auto* l = GameObject::Create("gone")->AddComponent<Listener>();
  l->log = &log;
  l->id = "gone";
  ev.Add(l, &Listener::OnValue);
  // The step below carries the destroy out, and the component goes with its game object while the
  // event still lists its handler.
  Object::Destroy(l->gameObject());
  t.Step();
  ev(3);  // must not touch the freed listener
  EXPECT_TRUE(log.empty());
}
