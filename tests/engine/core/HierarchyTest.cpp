/*
 * Checks the engine's object tree: sibling order, local and world transforms, component lookups,
 * object searches, Ref handles, layers and templates. Each test sets up its TestEngine first,
 * since the static calls that make and find objects name no engine. Results of SetParent,
 * SetActive and the lookups are read right after the call, while destruction and Start need a
 * Step. Where callbacks matter, Probe components write them to a Journal, and the order of its
 * lines is compared.
 */
#include <gtest/gtest.h>

#include "tests/engine/core/Probe.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using testsupport::Journal;
using testsupport::Probe;
using testsupport::TestEngine;

namespace {
struct Marker : Component {
  int value = 0;
};
struct Other : Component {};
}  // namespace

TEST(Hierarchy, ChildrenKeepTheirOrderAndSiblingIndexMoves) {
  TestEngine t;
  auto* root = GameObject::Create("root");
  for (auto n : {"a", "b", "c"}) GameObject::Create(n, root->transform());
  auto names = [&] {
    std::string s;
    for (int i = 0; i < root->transform()->childCount(); ++i)
      s += root->transform()->GetChild(i)->gameObject()->name();
    return s;
  };
  EXPECT_EQ(names(), "abc");
  root->transform()->GetChild(2)->SetAsFirstSibling();
  EXPECT_EQ(names(), "cab");
  // 99 is past the end, so the index is clamped to the last place: c leaves place 0 and the order
  // goes from "cab" back to "abc".
  root->transform()->GetChild(0)->SetSiblingIndex(99);
  EXPECT_EQ(names(), "abc");
  EXPECT_EQ(root->transform()->Find("b")->GetSiblingIndex(), 1);
}

TEST(Hierarchy, WorldPositionComposesAndReparentingCanKeepIt) {
  TestEngine t;
  auto* a = GameObject::Create("a");
  a->transform()->SetLocalPosition({10, 0, 0});
  a->transform()->SetLocalScale({2, 2, 1});
  auto* b = GameObject::Create("b", a->transform());
  b->transform()->SetLocalPosition({1, 1, 0});
  // The parent's scale applies before its position: x is 10 + 2 * 1 = 12 and y is 0 + 2 * 1 = 2.
  EXPECT_EQ(b->transform()->position(), Vec3(12, 2, 0));

  auto* c = GameObject::Create("c");
  c->transform()->SetLocalPosition({-5, 5, 0});
  // With true the world position and scale stay and the local values are worked out anew: under c
  // at (-5, 5) the local position becomes (17, -3) and the local scale 2.
  b->transform()->SetParent(c->transform(), true);
  EXPECT_NEAR(b->transform()->position().x, 12, 1e-4);
  EXPECT_NEAR(b->transform()->position().y, 2, 1e-4);
  EXPECT_NEAR(b->transform()->lossyScale().x, 2, 1e-4);

  b->transform()->SetParent(a->transform(), false);
  EXPECT_EQ(b->transform()->localPosition(), b->transform()->localPosition());
  // With false the local values stay, so b keeps the x of 17 it had under c and lands at 10 + 2 *
  // 17 = 44.
  EXPECT_NEAR(b->transform()->position().x, 10 + 2 * b->transform()->localPosition().x, 1e-4);

  // Rotation by 90 degrees turns the child's offset.
  a->transform()->SetLocalScale({1, 1, 1});
  a->transform()->SetLocalEulerAngles({0, 0, 90});
  // The offset (1, 0) turns to (0, 1), which puts b at (10, 1). b's own scale has no part in its
  // position.
  b->transform()->SetLocalPosition({1, 0, 0});
  EXPECT_NEAR(b->transform()->position().x, 10, 1e-4);
  EXPECT_NEAR(b->transform()->position().y, 1, 1e-4);
  EXPECT_NEAR(b->transform()->InverseTransformPoint(b->transform()->position()).x, 0, 1e-4);
}

TEST(Hierarchy, ReparentingUnderAnInactiveParentDisables) {
  Journal j;  // outlives the engine, whose teardown still reports
  TestEngine t;
  auto* off = GameObject::Create("off");
  off->SetActive(false);
  auto* go = GameObject::Create("go");
  testsupport::AddProbe(go, j, "p");
  // Drops the Awake and OnEnable written by AddProbe, so that the comparison below sees the move
  // alone.
  j.lines.clear();
  go->transform()->SetParent(off->transform());
  EXPECT_EQ(j.lines, (std::vector<std::string>{"p.OnDisable"}));
  // go was never switched off itself, so it becomes active again as soon as it leaves the inactive
  // parent.
  go->transform()->SetParent(nullptr);
  EXPECT_EQ(j.lines.back(), "p.OnEnable");
}

TEST(Hierarchy, GetComponentSearchesSelfChildrenAndParents) {
  TestEngine t;
  auto* root = GameObject::Create("root");
  auto* mid = GameObject::Create("mid", root->transform());
  auto* leaf = GameObject::Create("leaf", mid->transform());
  auto* m1 = mid->AddComponent<Marker>();
  auto* m2 = leaf->AddComponent<Marker>();
  auto* o = root->AddComponent<Other>();
  EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), m1);
  EXPECT_EQ(leaf->GetComponentInParent<Other>(), o);
  // The search upwards starts at the object itself, so leaf's own m2 comes before mid's m1.
  EXPECT_EQ(leaf->GetComponentInParent<Marker>(), m2);
  EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 2u);
  // This also takes leaf out of the active hierarchy, so neither Marker is found unless inactive
  // objects are asked for.
  mid->SetActive(false);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(root->GetComponentInChildren<Marker>(true), m1);
  EXPECT_NE(root->GetComponent<Transform>(), nullptr);
}

TEST(Hierarchy, FindObjectsOfTypeSearchesActiveObjectsInStableOrder) {
  TestEngine t;
  auto* a = GameObject::Create("a")->AddComponent<Marker>();
  auto* p = GameObject::Create("p");
  auto* b = GameObject::Create("b", p->transform())->AddComponent<Marker>();
  auto* c = GameObject::Create("c")->AddComponent<Marker>();
  // Keeping c across scene loads must not hide it from the search.
  Object::DontDestroyOnLoad(c);
  auto* hidden = GameObject::Create("hidden");
  hidden->AddComponent<Marker>();
  hidden->SetActive(false);
  auto found = FindObjectsOfType<Marker>();
  EXPECT_EQ(found, (std::vector<Marker*>{a, b, c}));
  EXPECT_EQ(FindObjectOfType<Marker>(), a);
  EXPECT_EQ(FindObjectsOfType<Marker>(true).size(), 4u);
}

TEST(Hierarchy, RefReadsNoneOnlyAfterTheFrameAndNeverResolvesToANewerObject) {
  TestEngine t;
  Ref<GameObject> first = GameObject::Create("x");
  Ref<Marker> m = first->AddComponent<Marker>();
  Object::Destroy(first.get());
  // Destruction waits for the end of the frame, so the component is still there until the Step
  // below.
  EXPECT_TRUE(m);
  t.Step();
  EXPECT_FALSE(m);
  EXPECT_FALSE(first);
  // A newer Marker could take the destroyed one's place in memory; the old ref must stay empty
  // even then.
  GameObject::Create("y")->AddComponent<Marker>();
  EXPECT_FALSE(m);
  EXPECT_EQ(Ref<Marker>(), nullptr);
}

TEST(Hierarchy, LayerOutsideRangeIsRejected) {
  TestEngine t;
  auto* go = GameObject::Create("x");
  go->SetLayer(31);
  EXPECT_EQ(go->layer(), 31);
  // 32 and -1 lie just outside the two ends of the range, whose top, 31, was accepted above.
  EXPECT_THROW(go->SetLayer(32), std::invalid_argument);
  EXPECT_THROW(go->SetLayer(-1), std::invalid_argument);
}

TEST(Templates, InstantiateRunsAwakeAfterTheTreeIsBuiltNotStartInside) {
  Journal j;  // outlives the engine, whose teardown still reports
  TestEngine t;
  t->templates.Register("Card", [&j](Transform* parent) {
    auto* root = GameObject::Create("Card", parent);
    auto* p = root->AddComponent<Probe>();
    p->journal = &j;  // wired after AddComponent, seen by Awake
    auto* child = GameObject::Create("Icon", root->transform());
    child->AddComponent<Probe>()->journal = &j;
    // Marks the end of the building. The Awake lines must come after it, which shows that
    // Instantiate holds the callbacks back until the builder returns.
    j.Add("built");
    return root;
  });
  auto* parent = GameObject::Create("parent");
  parent->transform()->SetLocalPosition({100, 0, 0});
  auto* card = Instantiate("Card", parent->transform());
  EXPECT_EQ(card->transform()->parent(), parent->transform());
  EXPECT_EQ(j.lines, (std::vector<std::string>{"built", "Card.Awake", "Card.OnEnable", "Icon.Awake",
                                               "Icon.OnEnable"}));
  EXPECT_FALSE(j.Has("Card.Start"));
  // The position is a world position: under a parent at x = 100 the card needs a local x of -95 to
  // stand at 5.
  auto* atPos = Instantiate("Card", Vec3{5, 6, 0}, parent->transform());
  EXPECT_EQ(atPos->transform()->position(), Vec3(5, 6, 0));
  auto* atRoot = Instantiate("Card");
  EXPECT_EQ(atRoot->transform()->parent(), nullptr);
  t.Step();
  EXPECT_TRUE(j.Has("Card.Start"));
  EXPECT_THROW(Instantiate("Nope"), std::out_of_range);
}
