/*
 * Taps and presses a button on a test canvas and checks its click count, the look of its states
 * and a toggle on the same object. SetUp builds a fresh screen and button for each test. Simulated
 * input is followed by stepped frames, while changes made through setters are checked at once.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;
using testsupport::UiFixture;

namespace {

class ButtonTest : public ::testing::Test, public UiFixture {
 protected:
  GameObject* screen;
  GameObject* go;
  Button* button;
  int clicks = 0;

  void SetUp() override {
    screen = Box("Screen", canvasObject->transform(), 0, 0, 1080, 1920);
    go = Box("Play", screen->transform(), 100, 100, 300, 120);
    button = go->AddComponent<Button>();
    button->onClick.Add([this] { ++clicks; });
  }
  // A tap is a press and a release, which get a frame each, as in the sprite test below.
  void Tap() {
    input.Tap(*go);
    e.Steps(2);
  }
};

TEST_F(ButtonTest, ClicksOnlyWhileItAndEveryGroupAboveAllowIt) {
  Tap();
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(false);
  Tap();
  EXPECT_EQ(clicks, 1);
  button->SetInteractable(true);
  auto* group = screen->AddComponent<CanvasGroup>();
  group->SetInteractable(false);
  Tap();
  button->Press();
  EXPECT_EQ(clicks, 1) << "a group above switches it off, for code presses too";
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
  // The button's own flag was still on, so lifting the group is enough to make it respond again.
  group->SetInteractable(true);
  button->Press();
  EXPECT_EQ(clicks, 2);
  go->SetActive(false);
  button->Press();
  EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, StatesShowAsSpritesOrTintsWithoutTouchingWhatCodeSet) {
  auto sprite = [](const char* key) {
    auto s = std::make_shared<Sprite>();
    s->key = key;
    return SpritePtr(s);
  };
  auto* image = go->GetComponent<Image>();
  SpritePtr normal = sprite("btn"), pressed = sprite("btn_pressed"), disabled = sprite("btn_off");
  image->SetSprite(normal);
  image->SetColor(Color(1, 0, 0, 1));
  button->SetTransition(Selectable::Transition::SpriteSwap);
  // Null slots fall back to the image's own sprite; the pressed and disabled sprites show through
  // activeSprite() and leave sprite() as it was.
  button->SetSpriteState({nullptr, pressed, nullptr, disabled});

  input.Press(*go);
  e.Step();
  EXPECT_EQ(image->activeSprite(), pressed);
  input.Release();
  e.Step();
  EXPECT_EQ(image->activeSprite(), normal) << "no highlighted sprite: the image's own";
  button->SetInteractable(false);
  EXPECT_EQ(image->activeSprite(), disabled);
  EXPECT_EQ(image->sprite(), normal);
  EXPECT_EQ(image->color(), Color(1, 0, 0, 1));

  button->SetTransition(Selectable::Transition::ColorTint);
  EXPECT_EQ(image->tint(), button->colors().disabledColor);
  EXPECT_EQ(image->color(), Color(1, 0, 0, 1));
  // The drawn colour is the image's own multiplied by the tint, so alpha 1 comes out at 0.5.
  EXPECT_FLOAT_EQ(image->drawnColor().a, 0.5f);
}

TEST_F(ButtonTest, ToggleFlipsOnClickAndTellsListeners) {
  auto* check = Box("Check", go->transform(), 0, 0, 20, 20)->GetComponent<Image>();
  go->AddComponent<Toggle>();  // beside the button: both hear the click
  auto* toggle = go->GetComponent<Toggle>();
  toggle->SetGraphic(check);
  std::vector<bool> seen;
  toggle->onValueChanged.Add([&](bool on) { seen.push_back(on); });
  Tap();
  EXPECT_FALSE(toggle->isOn());
  EXPECT_FALSE(check->enabled());
  Tap();
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(check->enabled());
  // The first call switches off silently and the second finds nothing to change, so the listener
  // hears just the two taps.
  toggle->SetIsOnWithoutNotify(false);
  toggle->SetIsOn(false);
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  toggle->SetInteractable(false);
  Tap();
  EXPECT_FALSE(toggle->isOn());
  // The third tap still reaches the button, though the disabled toggle ignored it.
  EXPECT_EQ(clicks, 3);
}

}  // namespace
