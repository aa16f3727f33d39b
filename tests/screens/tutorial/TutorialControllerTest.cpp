#include "screens/tutorial/TutorialController.h"

#include <gtest/gtest.h>

#include "core/GameAction.h"
#include "core/database/content/Item.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/ui/ButtonInteractableController.h"
#include "screens/ui/UIButton.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::GameObject;

struct Blocking : ::testing::Test {
  testsupport::TestEngine t;
  TutorialManager* manager = GameObject::Create("TutorialManager")->AddComponent<TutorialManager>();
  TutorialController* script = GameObject::Create("Script")->AddComponent<TutorialController>();

  engine::Image* Image(const char* name, bool raycast) {
    auto* image = GameObject::Create(name)->AddComponent<engine::Image>();
    image->SetRaycastTarget(raycast);
    return image;
  }
  // An image with a button whose label turns grey while it is blocked.
  engine::Button* ButtonWithLabel(const char* name, bool interactable, engine::Text** label) {
    engine::Image* image = Image(name, true);
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    button->SetInteractable(interactable);
    *label = GameObject::Create("Label", image->transform())->AddComponent<engine::Text>();
    auto* looks = image->gameObject()->AddComponent<ButtonInteractableController>();
    looks->textSettings()._textMesh = *label;
    looks->textSettings()._normalColor = engine::Color::White();
    return button;
  }
};

TEST_F(Blocking, EveryImageThatTookTouchesTakesThemAgainAfterTheRestoreWithItsButtonAsItWas) {
  engine::Text *onLabel = nullptr, *offLabel = nullptr;
  engine::Button* on = ButtonWithLabel("On", true, &onLabel);
  engine::Button* off = ButtonWithLabel("Off", false, &offLabel);
  engine::Image* plain = Image("Plain", true);
  engine::Image* deaf = Image("Deaf", false);
  const engine::Color grey = ButtonInteractableController().textSettings()._disabledColor;

  script->DisableAllRaycastTargets({});
  for (engine::Image* image : {plain, on->gameObject()->GetComponent<engine::Image>(),
                               off->gameObject()->GetComponent<engine::Image>()})
    EXPECT_FALSE(image->raycastTarget()) << image->gameObject()->name();
  EXPECT_FALSE(on->interactable());
  EXPECT_EQ(onLabel->color(), grey);
  EXPECT_EQ(manager->raycastTargets().size(), 3u);  // the deaf image is not recorded

  // A second blocking call gives the first one's records back before it makes its own.
  script->DisableAllRaycastTargets({plain, deaf});
  EXPECT_TRUE(plain->raycastTarget());
  EXPECT_TRUE(deaf->raycastTarget());
  EXPECT_EQ(manager->raycastTargets().size(), 2u);

  script->RestoreRaycastTargets();
  EXPECT_TRUE(manager->raycastTargets().empty());
  EXPECT_TRUE(on->gameObject()->GetComponent<engine::Image>()->raycastTarget());
  EXPECT_TRUE(on->interactable());
  EXPECT_EQ(onLabel->color(), engine::Color::White());
  EXPECT_FALSE(off->interactable());
  EXPECT_TRUE(deaf->raycastTarget());  // switched on by an ignore list, it stays on

  // Records of images destroyed meanwhile are dropped quietly.
  script->DisableAllRaycastTargets({});
  engine::Object::Destroy(plain->gameObject());
  t.Step();
  script->RestoreRaycastTargets();
  EXPECT_TRUE(manager->raycastTargets().empty());
}

// A bag slot takes its taps on its own clear image and shows its icon as a child: highlighting
// the icon must leave the slot's button usable, and nothing else.
TEST_F(Blocking, AHighlightedPictureInsideAControlKeepsThatControlsButtonUsable) {
  engine::Text* label = nullptr;
  engine::Button* slot = ButtonWithLabel("Slot", true, &label);
  engine::Image* icon = GameObject::Create("Icon", slot->transform())->AddComponent<engine::Image>();
  icon->SetRaycastTarget(false);
  engine::Text* otherLabel = nullptr;
  engine::Button* other = ButtonWithLabel("Other", true, &otherLabel);

  script->DisableAllRaycastTargets({icon});
  EXPECT_TRUE(icon->raycastTarget());
  EXPECT_TRUE(slot->interactable());
  EXPECT_FALSE(slot->gameObject()->GetComponent<engine::Image>()->raycastTarget());
  EXPECT_FALSE(other->interactable());

  script->RestoreRaycastTargets();
  EXPECT_TRUE(slot->gameObject()->GetComponent<engine::Image>()->raycastTarget());
  EXPECT_TRUE(slot->interactable());
  EXPECT_TRUE(other->interactable());
}

TEST_F(Blocking, SwitchedOffButtonsComeBackTogetherOrOneAtATime) {
  engine::Text* label = nullptr;
  engine::Button* button = ButtonWithLabel("Shop", true, &label);
  auto* typed = button->gameObject()->AddComponent<UI::UIButton>();
  script->DisableButton(button);
  script->DisableButton(button);
  EXPECT_EQ(manager->_disabledButtons().size(), 2u);
  EXPECT_FALSE(button->interactable());
  EXPECT_FALSE(typed->enabled());

  script->RestoreButton(button);
  EXPECT_TRUE(button->interactable());
  EXPECT_TRUE(typed->enabled());
  EXPECT_EQ(manager->_disabledButtons().size(), 2u);  // still listed
  script->RestoreButton(nullptr);                     // not listed: nothing

  button->SetInteractable(false);
  script->RestoreButtons();
  EXPECT_TRUE(button->interactable());
  EXPECT_TRUE(manager->_disabledButtons().empty());
}

// A script whose object goes away while it waits for a tap (the player leaves the screen, the
// screen is rebuilt) must not leave the game deaf to touches, nor a listener into the lost script.
TEST_F(Blocking, AScriptStoppedWhileItWaitsForATapGivesTheScreenBack) {
  auto* events = GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  engine::Text *targetLabel = nullptr, *otherLabel = nullptr;
  engine::Button* target = ButtonWithLabel("Target", true, &targetLabel);
  engine::Button* other = ButtonWithLabel("Other", true, &otherLabel);
  // Switched off by the script itself, not by the blocking (its picture takes no touches).
  engine::Button* shop = ButtonWithLabel("Shop", true, &otherLabel);
  shop->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(false);
  engine::Image* plain = Image("Plain", true);
  int infoTaps = -1;
  GameAction::SetInfoClickInteractable.Add([&](bool on) { infoTaps = on ? 1 : 0; });

  script->SetInfoClickInteractable(false);
  script->DisableButton(shop);
  script->StartRoutine(script->ShowClickAt({0, 0, 0}, 1, target->gameObject()->GetComponent<engine::Image>(), target, {}));
  t.Steps(3);
  ASSERT_FALSE(events->enabled()) << "the script holds the screen while the hand shows";
  ASSERT_FALSE(other->interactable());
  ASSERT_FALSE(plain->raycastTarget());

  engine::Object::Destroy(script->gameObject());
  t.Step();
  EXPECT_TRUE(events->enabled());
  EXPECT_TRUE(plain->raycastTarget());
  EXPECT_TRUE(other->interactable());
  EXPECT_TRUE(other->gameObject()->GetComponent<engine::Image>()->raycastTarget());
  EXPECT_TRUE(shop->interactable());
  EXPECT_EQ(infoTaps, 1);
  EXPECT_TRUE(manager->raycastTargets().empty());
  EXPECT_TRUE(manager->_disabledButtons().empty());

  target->Press();  // the listener the stopped routine could not remove reaches nothing
  t.Step();
  GameAction::ClearAll();
}

TEST_F(Blocking, OnlyTheForcedItemCountsAndTheCountStopsAtZero) {
  Item wanted, other;
  script->GenerateItems(nullptr, &wanted, 2);
  GameAction::ItemGenerated.Invoke(&other);
  EXPECT_EQ(script->itemCounter, 2);
  GameAction::ItemGenerated.Invoke(&wanted);
  GameAction::ItemGenerated.Invoke(&wanted);
  EXPECT_TRUE(script->ItemsGenerated());
  EXPECT_EQ(script->wantedItem, nullptr);
  GameAction::ItemGenerated.Invoke(&wanted);  // the slot keeps dropping it
  EXPECT_EQ(script->itemCounter, 0);
  GameAction::ClearAll();
}

}  // namespace

// The drag the hand shows for a merge, at the frame rates of a fast and a slow phone: every pass
// starts on the first item, fully shown, and ends on the second, whatever the frame's length.
class HandDrag : public Blocking, public ::testing::WithParamInterface<float> {};

TEST_P(HandDrag, EveryPassShowsTheHandFromTheFirstItemToTheSecond) {
  const float dt = GetParam();
  auto rect = [](const char* name, engine::Vec2 at) {
    auto* r = GameObject::Create(name)->AddComponent<engine::RectTransform>();
    r->SetSizeDelta({100, 100});
    r->SetPosition({at.x, at.y, 0});
    return r;
  };
  engine::RectTransform* from = rect("From", {100, 100});
  engine::RectTransform* to = rect("To", {400, 100});
  engine::RectTransform* hand = rect("Hand", {0, 0});
  auto* picture = GameObject::Create("HandImage", hand)->AddComponent<engine::Image>();
  picture->gameObject()->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 100});
  TutorialSettings& s = script->_tutorialSettings;
  s._moveHandClickScaleStart = {{0.25f, engine::Ease::OutBack, 0.1f}, 1.0f};
  s._moveHandClickScale = {{0.2f, engine::Ease::OutQuad, 0.1f}, 0.85f};
  s._moveFromTo.tweenTime = 0.9f;
  s._moveFromTo.delay = 0.1f;
  s._moveHandNormalScale = {{0.25f, engine::Ease::OutQuad, 0}, 1.0f};
  s._moveHandExitFade = {{0.3f, engine::Ease::Linear, 0.4f}, 0.0f};
  script->Move(hand, from, to);

  // Over three passes: seen at the start fully shown, and seen arriving.
  int shownAtStart = 0, arrived = 0;
  bool wasAtStart = false;
  for (float time = 0; time < 3 * 2.7f; time += dt) {
    t.Step(dt);
    const engine::Vec3 at = hand->position();
    const bool atStart = std::abs(at.x - 100) < 1 && picture->color().a > 0.99f && hand->localScale().x > 0.5f;
    if (atStart && !wasAtStart) ++shownAtStart;
    wasAtStart = atStart;
    if (std::abs(at.x - 400) < 1 && picture->color().a > 0.5f) ++arrived;
  }
  EXPECT_GE(shownAtStart, 3);
  EXPECT_GT(arrived, 0);
  script->moveAndClickSequence.Kill();
}

INSTANTIATE_TEST_SUITE_P(FrameLengths, HandDrag, ::testing::Values(1.0f / 120, 1.0f / 30, 1.0f / 15));
