/*
 * Checks how a singleton is found, created and refused. Asking for the instance returns a kept
 * one, else one already in the scene, else a new persistent object; after the application quits it
 * returns null. The state belongs to the running engine, so a test starts with its own.
 */
#include <gtest/gtest.h>

#include "core/Singleton.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using testsupport::TestEngine;

namespace Game {
class SampleManager : public Singleton<SampleManager> {};
}  // namespace Game
class PlainManager : public Singleton<PlainManager> {};

TEST(Singleton, CreatesAPersistentObjectNamedAfterTheFullTypeName) {
  TestEngine t;
  auto* m = Game::SampleManager::Instance();
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->gameObject()->name(), "(singleton) Game.SampleManager");
  EXPECT_EQ(m->gameObject()->scene(), t->scenes.persistentScene());
  EXPECT_TRUE(t.log().Contains(LogLevel::Info, "Game.SampleManager"));
  // Emptied so that the creation message cannot hide a line logged by the second call.
  t.log().Clear();
  EXPECT_EQ(Game::SampleManager::Instance(), m);
  EXPECT_TRUE(t.log().Lines().empty());  // a kept instance is returned silently
}

TEST(Singleton, FindsOneInTheSceneAndComplainsAboutTwo) {
  TestEngine t;
  auto* placed = GameObject::Create("Placed")->AddComponent<PlainManager>();
  EXPECT_EQ(PlainManager::Instance(), placed);
  EXPECT_TRUE(t.log().Contains(LogLevel::Info, "[Singleton] Using instance already created: Placed"));

  TestEngine t2;  // a fresh engine: fresh singleton state
  auto* first = GameObject::Create("First")->AddComponent<PlainManager>();
  GameObject::Create("Second")->AddComponent<PlainManager>();
  // Two instances are reported as an error, yet the first one is still returned.
  EXPECT_EQ(PlainManager::Instance(), first);
  EXPECT_TRUE(t2.log().Contains(
      LogLevel::Error,
      "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
      "Reopening the scene might fix it."));
}

TEST(Singleton, ADestroyedInstanceIsFoundOrCreatedAgain) {
  TestEngine t;
  auto* m = PlainManager::Instance();
  Object::Destroy(m->gameObject());
  // A frame passes so that the destruction is carried out before the instance is asked for again.
  t.Step();
  auto* again = PlainManager::Instance();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(Ref<PlainManager>(again).id(), 0u);
  EXPECT_EQ(FindObjectsOfType<PlainManager>().size(), 1u);
}

TEST(Singleton, ReturnsNothingOnceTheApplicationQuits) {
  TestEngine t;
  PlainManager::Instance();
  Application::Quit();
  t.Step();
  // Leaves just the two refusals below to be counted: the message is logged on both calls, not
  // once.
  t.log().Clear();
  EXPECT_EQ(PlainManager::Instance(), nullptr);
  EXPECT_EQ(PlainManager::Instance(), nullptr);
  EXPECT_EQ(t.log().Count("[Singleton] Instance 'PlainManager' already destroyed on application quit. "
                          "Won't create again - returning null."),
            2);
}
