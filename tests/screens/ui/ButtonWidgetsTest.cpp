/*
 * Exercises the HUD's typed buttons and the lighter icon and text buttons: visibility, press
 * colours, item drops, texts, clicks and tweens. The game's answers, such as whether an item is
 * dragged or the backpack has room, come through the fixture's seams, which read plain flags a
 * test can flip at any time. Presses and taps go through simulated input, while hovers and drops
 * are called on the button directly. Results are read from components, event counters, the log and
 * the audio recording, often after the frames or seconds that a fade or tween needs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/audio/AudioController.h"
#include "core/save/UserPreferences.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/ui/BaseButton.h"
#include "screens/ui/ButtonInteractableController.h"
#include "screens/ui/UIButton.h"
#include "tests/screens/ui/ScreensFixture.h"

namespace {

using engine::Color;
using engine::GameObject;
using UI::UIButton;
using UI::UIButtonType;

// The idle, pressed and disabled colours all differ, so a comparison shows which state the outline
// is in.
constexpr Color kIdle{0, 0, 0, 1};
constexpr Color kPressed{1, 1, 0, 1};
constexpr Color kDisabled{0.4f, 0.4f, 0.4f, 1};

// Answers the buttons' questions to the game. The lambdas capture the fixture and read its flags
// at each call, so a test changes an answer by setting a flag, without installing the seam again.
struct Widgets : testsupport::ScreensFixture {
  bool grabbed = false;
  bool backpackHasRoom = true;
  bool treasureBagTakes = true;
  int stored = 0;  // times the backpack was asked
  int handed = 0;  // times the treasure bag was asked

  Widgets() {
    seams().isItemGrabbed = [this] { return grabbed; };
    seams().storeInBackpack = [this](ItemManager*) {
      // Counted before answering, so a refused drop counts as asked too. That lets a test tell
      // "asked and refused" from "not asked at all".
      ++stored;
      return backpackHasRoom;
    };
    seams().handToTreasureBag = [this](ItemManager*) {
      ++handed;
      return treasureBagTakes;
    };
  }

  engine::Text* Label(GameObject* parent, const char* name) {
    return Box(name, parent->transform(), 0, 0, 100, 40)->AddComponent<engine::Text>();
  }

  // A HUD button the way the builders make one: image, engine button, canvas group, then the
  // typed button with its label and outline.
  UIButton* Make(UIButtonType type, float alpha = 1) {
    // Filled in by the lambda, which runs before BuildScope returns, so the pointer is valid for
    // the caller. No frame is run here; a test that depends on the button's start steps the engine
    // itself.
    UIButton* b = nullptr;
    e->BuildScope([&] {
      auto* go = Box("HudButton", canvasObject->transform(), 100, 100, 200, 200);
      go->AddComponent<engine::Button>();
      // A test passes the opposite of the alpha it expects, so that a match can only come from the
      // button's own code.
      go->AddComponent<engine::CanvasGroup>()->SetAlpha(alpha);
      b = go->AddComponent<UIButton>();
      b->SetType(type);
      b->_MainText = Label(go, "Text");
      b->_OutlinedText = Label(go, "Outline");
      b->_OutlinedText->SetColor(kIdle);
      b->_DefaultOutlineColor = kIdle;
      b->_SwipeOutlineColor = kPressed;
      b->_DisabledOutlineColor = kDisabled;
    });
    return b;
  }
  static Color Outline(UIButton* b) { return b->_OutlinedText->color(); }
};

TEST_F(Widgets, ANextWorldButtonIsVisibleAtOnceWhenANextWorldIsOpenAndFadesInWhenOneUnlocks) {
  seams().canShowNewWorld = [] { return true; };
  // Starts transparent, so the alpha of 1 after one frame shows that the button made itself
  // visible without a fade.
  UIButton* ready = Make(UIButtonType::NEXT_WORLD, 0);
  e.Step();
  EXPECT_FLOAT_EQ(ready->canvasGroup()->alpha(), 1);
  EXPECT_TRUE(ready->canvasGroup()->interactable());

  seams().canShowNewWorld = [] { return false; };
  // The reverse case: it starts visible and must be hidden after its first frame, because no next
  // world is open.
  UIButton* waiting = Make(UIButtonType::NEXT_WORLD, 1);
  e.Step();
  EXPECT_FLOAT_EQ(waiting->canvasGroup()->alpha(), 0);
  EXPECT_FALSE(waiting->canvasGroup()->interactable());

  GameAction::NextWorldUnlocked.Invoke();
  // 0.15 s lands inside the fade, and the bounds of 0.1 and 0.9 leave its exact curve open. With
  // the further 0.2 s, 0.35 s have passed and the fade must be over.
  e.RunFor(0.15);
  EXPECT_GT(waiting->canvasGroup()->alpha(), 0.1f);
  EXPECT_LT(waiting->canvasGroup()->alpha(), 0.9f);
  e.RunFor(0.2);
  EXPECT_FLOAT_EQ(waiting->canvasGroup()->alpha(), 1);
  EXPECT_TRUE(waiting->canvasGroup()->interactable());

  // Only the next-world type listens, and a destroyed one stops.
  UIButton* basic = Make(UIButtonType::BASIC, 1);
  e.Step();
  // Three buttons exist at this point, but the count is 2: the basic one has not subscribed.
  EXPECT_EQ(GameAction::NextWorldUnlocked.Count(), 2u);
  GameObject::Destroy(ready->gameObject());
  GameObject::Destroy(waiting->gameObject());
  e.Step();
  EXPECT_EQ(GameAction::NextWorldUnlocked.Count(), 0u);
  EXPECT_FLOAT_EQ(basic->canvasGroup()->alpha(), 1);
}

// Presses one button of each listed type and follows its outline through press and release. The
// two types that do not react must stay in the idle colour throughout.
TEST_F(Widgets, OnlyTheBackToBoardButtonShowsThePressOnItsOutline) {
  for (UIButtonType type : {UIButtonType::BASIC, UIButtonType::BAGPACK, UIButtonType::BACK_TO_MERGING_GRID}) {
    SCOPED_TRACE(static_cast<int>(type));
    UIButton* b = Make(type);
    e.Step();
    input.Press(*b->gameObject());
    // The press takes effect on the button during a frame, so each input change is followed by a
    // step before the colour is read.
    e.Step();
    const bool shows = type == UIButtonType::BACK_TO_MERGING_GRID;
    EXPECT_EQ(Outline(b), shows ? kPressed : kIdle);
    input.Release();
    e.Step();
    EXPECT_EQ(Outline(b), kIdle);
    // `Make` puts each button in the same spot, so the old one is removed before the next is
    // pressed; otherwise they would lie on top of each other.
    GameObject::Destroy(b->gameObject());
    e.Step();
  }
}

TEST_F(Widgets, TheTreasureBagReactsToAHoveringItemOnlyWhileOneIsDragged) {
  UIButton* bag = Make(UIButtonType::TREASURE_BAG);
  int entered = 0, left = 0;
  bag->OnItemHoverEnter.Add([&] { ++entered; });
  bag->OnItemHoverLeave.Add([&] { ++left; });
  engine::PointerEventData data;
  bag->OnPointerEnter(data);
  bag->OnPointerExit(data);
  // Neither event may fire while nothing is dragged; both counters start at 0, so a zero sum
  // covers the two.
  EXPECT_EQ(entered + left, 0);
  grabbed = true;
  bag->OnPointerEnter(data);
  bag->OnPointerExit(data);
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(left, 1);
}

// Each wait of 0.35 s lets the scale tween finish, so the exact end values 1 and 1.1 can be
// compared.
TEST_F(Widgets, TheBackpackButtonGrowsUnderADraggedItemAndShrinksBackOnLeavingOrADrop) {
  UIButton* backpack = Make(UIButtonType::BAGPACK);
  engine::PointerEventData data;
  backpack->OnPointerEnter(data);  // nothing dragged: a finger passing over is no drop
  e.RunFor(0.35);
  EXPECT_FLOAT_EQ(backpack->transform()->localScale().x, 1);

  grabbed = true;
  backpack->OnPointerEnter(data);
  e.RunFor(0.35);
  EXPECT_FLOAT_EQ(backpack->transform()->localScale().x, 1.1f);
  backpack->OnPointerExit(data);
  e.RunFor(0.35);
  EXPECT_FLOAT_EQ(backpack->transform()->localScale().x, 1);

  // Hovered again to bring the scale to 1.1 before the drop. No exit event follows, so the return
  // to 1 is due to the drop alone.
  backpack->OnPointerEnter(data);
  e.RunFor(0.35);
  // A null item will do, because the fixture's backpack answer ignores its argument.
  EXPECT_TRUE(backpack->OnItemPuttedOnBag(nullptr));
  e.RunFor(0.35);
  EXPECT_FLOAT_EQ(backpack->transform()->localScale().x, 1);
}

TEST_F(Widgets, DroppedItemsAreStoredOnlyByTheMatchingButtonAndOnlyWhenThereIsRoom) {
  // The numbers say how often each event must fire, and `asked` how often the backpack and
  // treasure bag were asked in total.
  struct Case {
    const char* name;
    UIButtonType type;
    bool treasureDrop;  // released over a treasure-bag button rather than the backpack
    bool room;
    bool stored;
    int additional, added, returned, asked;
  };
  // A refusal differs by target. A full backpack is asked once and raises none of the three
  // events, while a refused treasure drop raises the return-to-grid event, also when the button is
  // of the wrong type and nobody was asked.
  const Case cases[] = {
      {"backpack with room", UIButtonType::BAGPACK, false, true, true, 1, 0, 0, 1},
      {"full backpack", UIButtonType::BAGPACK, false, false, false, 0, 0, 0, 1},
      {"a basic button is no backpack", UIButtonType::BASIC, false, true, false, 0, 0, 0, 0},
      {"treasure bag takes it", UIButtonType::TREASURE_BAG, true, true, true, 1, 1, 0, 1},
      {"treasure bag refuses it", UIButtonType::TREASURE_BAG, true, false, false, 0, 0, 1, 1},
      {"the backpack is no treasure bag", UIButtonType::BAGPACK, true, true, false, 0, 0, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both answers get the same value, as a row drops on one target. Were the wrong one asked,
    // `asked` would still show it in the rows that expect 0.
    backpackHasRoom = treasureBagTakes = c.room;
    // These counters belong to the fixture and would carry over from the row before, unlike the
    // event counters below, which are new in each pass.
    stored = handed = 0;
    UIButton* b = Make(c.type);
    int additional = 0, added = 0, returned = 0;
    b->_AdditionalEvent.Add([&] { ++additional; });
    b->OnItemAddedToBag.Add([&] { ++added; });
    b->OnItemReturnToGrid.Add([&] { ++returned; });
    const bool result = c.treasureDrop ? b->OnItemPuttedOnTreasureBag(nullptr) : b->OnItemPuttedOnBag(nullptr);
    EXPECT_EQ(result, c.stored);
    EXPECT_EQ(additional, c.additional);
    EXPECT_EQ(added, c.added);
    EXPECT_EQ(returned, c.returned);
    EXPECT_EQ(stored + handed, c.asked);
  }
  // Until the board answers, nothing is ever taken in.
  seams().storeInBackpack = nullptr;
  seams().handToTreasureBag = nullptr;
  EXPECT_FALSE(Make(UIButtonType::BAGPACK)->OnItemPuttedOnBag(nullptr));
  EXPECT_FALSE(Make(UIButtonType::TREASURE_BAG)->OnItemPuttedOnTreasureBag(nullptr));
}

TEST_F(Widgets, TextsPricesAndTheDisabledLook) {
  UIButton* b = Make(UIButtonType::BUY_SLOT);
  // No `SetType` call is made on this one: the backpack variant must report its type by itself,
  // even on an object that also holds a basic button.
  auto* backpack = Make(UIButtonType::BASIC)->gameObject()->AddComponent<UI::UIButtonBackpack>();
  EXPECT_EQ(backpack->Type(), UIButtonType::BAGPACK);
  EXPECT_EQ(b->Button(), b->GetComponent<engine::Button>());

  // Both setters must write the main text and its outline copy, or the two would show different
  // words.
  b->SetPriceText("120");
  EXPECT_EQ(b->_MainText->text(), "120");
  EXPECT_EQ(b->_OutlinedText->text(), "120");
  b->SetText("FULL");
  EXPECT_EQ(b->_OutlinedText->text(), "FULL");

  // `ManageInteractable` switches the engine button and leaves the outline colour alone;
  // `SetInteractable` does both.
  b->ManageInteractable(false);
  EXPECT_FALSE(b->Button()->interactable());
  EXPECT_EQ(Outline(b), kIdle);
  // The button is already off here, and the outline must still take the disabled colour, so the
  // recolouring may not depend on the state changing.
  b->SetInteractable(false);
  EXPECT_EQ(Outline(b), kDisabled);
  b->SetInteractable(true);
  EXPECT_TRUE(b->Button()->interactable());
  EXPECT_EQ(Outline(b), kIdle);
}

TEST_F(Widgets, StartTweenPlaysTheAuthoredTweenAgainFromItsFirstFrame) {
  UIButton* b = Make(UIButtonType::BASIC);
  auto* anim = b->gameObject()->AddComponent<UI::TweenAnimation>();
  engine::Transform* tr = b->transform();
  // Called for each play to build a fresh tween. DOScale is given just its target and duration, so
  // the scale is put back to 1 first; without that, the second play would begin from the size the
  // first had reached.
  anim->create = [tr] {
    tr->SetLocalScale({1, 1, 1});
    return engine::tween::DOScale(*tr, 2.0f, 1.0f);
  };
  b->_tweener = anim;
  b->StartTween();
  e.RunFor(0.5);
  const float halfway = tr->localScale().x;
  EXPECT_GT(halfway, 1.2f);
  b->StartTween();
  e.Step();
  EXPECT_LT(tr->localScale().x, 1.1f);  // back at the start, not going on from halfway
  // 1.1 s outlasts the 1 s tween, so the scale must have arrived at exactly 2.
  e.RunFor(1.1);
  EXPECT_FLOAT_EQ(tr->localScale().x, 2);
  EXPECT_EQ(anim->plays(), 2);
}

// Adds the sound player and a builder for the light buttons. `MakeSoundPlayer` is needed just by
// tests that check for a sound, and must run before the tap.
struct LightButtons : Widgets {
  engine::AudioSource* source = nullptr;

  // The sound player with the click sound on one source.
  void MakeSoundPlayer() {
    // The preferences are brought up before the audio controller is created.
    UserPreferences::Instance();
    e->BuildScope([&] {
      source = GameObject::Create("Buttons")->AddComponent<engine::AudioSource>();
      auto* audio = GameObject::Create("AudioController")->AddComponent<AudioController>();
      AudioClipData click;
      // This is the one clip registered, so a recorded play of "click" shows that the button asked
      // for this sound type.
      click.type = AudioType::Wszytkie_przyciski;
      click.clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"click", "click.wav", 0.2f});
      click.audioSource = source;
      audio->audioClipDatas.push_back(click);
      AudioSourceDatas sounds;
      sounds.Type = SoundType::Sounds;
      // The same source serves the clip above and the group of sounds here.
      sounds.AudioSoruces = {source};
      audio->_AudioSorucesDatas.push_back(sounds);
    });
    e.Step();
  }

  // Builds a button of the given class next to an engine button and runs one frame, so unlike
  // `Make` it returns a button that has been through its first step. The position is the same for
  // each call.
  template <class B>
  B* MakeLight(const char* name) {
    B* b = nullptr;
    e->BuildScope([&] {
      auto* go = Box(name, canvasObject->transform(), 400, 400, 200, 200);
      go->AddComponent<engine::Button>();
      b = go->AddComponent<B>();
    });
    e.Step();
    return b;
  }
};

TEST_F(LightButtons, AClickWritesOneLogLineAndPlaysTheClickSoundOnce) {
  MakeSoundPlayer();
  auto* b = MakeLight<UI::IconButton>("Close");
  input.Tap(*b->gameObject());
  // Frames are run after the tap before the log and the recording are read. The exact count of 1
  // would also catch a click handled twice.
  e.Steps(2);
  EXPECT_EQ(e.log().Count("[Close]Close clicked!"), 1);
  EXPECT_TRUE(e.log().Contains(engine::LogLevel::Info, "[Close]Close clicked!"));
  EXPECT_EQ(engine::AudioOutput::Get().recording()->CountPlays("click"), 1);

  // Without its component the button's click is no longer heard.
  GameObject* go = b->gameObject();
  // Only the component is destroyed. The object and its engine button remain, so the second tap
  // still has a target, and the log count staying at 1 shows that the handler went with the
  // component.
  engine::Object::Destroy(b);
  e.Step();
  input.Tap(*go);
  e.Steps(2);
  EXPECT_EQ(e.log().Count("clicked!"), 1);
}

TEST_F(LightButtons, ATextButtonShowsItsPriceInBothTextsAndThePressOnItsOutline) {
  auto* b = MakeLight<UI::TextWithIconButton>("Buy");
  // The texts and the icon are wired after the button's first frame, so the calls below must work
  // with the fields as they stand at that moment.
  b->_Text = Label(b->gameObject(), "Text");
  b->_outlineText = Label(b->gameObject(), "Outline");
  b->_DefaultOutlineColor = kIdle;
  b->_SwipeOutlineColor = kPressed;
  b->_IconImage = b->gameObject()->GetComponent<engine::Image>();
  // Takes a number here, where `UIButton` takes a string: 250 must appear as "250" in both texts.
  b->SetPriceText(250);
  EXPECT_EQ(b->_Text->text(), "250");
  EXPECT_EQ(b->_outlineText->text(), "250");
  input.Press(*b->gameObject());
  e.Step();
  EXPECT_EQ(b->_outlineText->color(), kPressed);
  input.Release();
  e.Step();
  EXPECT_EQ(b->_outlineText->color(), kIdle);
  auto sprite = std::make_shared<engine::Sprite>();
  b->SetIconSprite(sprite);
  EXPECT_EQ(b->_IconImage->sprite(), sprite);
}

TEST_F(LightButtons, DisablingRecoloursTheTextsWhenTheButtonHasAController) {
  // With no controller and no texts wired, `SetInteractable` must still switch the engine button.
  auto* plain = MakeLight<UI::TextButton>("Plain");
  plain->SetInteractable(false);
  EXPECT_FALSE(plain->Button()->interactable());

  auto* b = MakeLight<UI::TextButton>("Priced");
  // Added after the button's first frame, and `SetInteractable` must still bring its colours into
  // play.
  auto* controller = b->gameObject()->AddComponent<ButtonInteractableController>();
  engine::Text* text = Label(b->gameObject(), "Text");
  engine::Text* outline = Label(b->gameObject(), "Outline");
  // The order is text, enabled colour, disabled colour. The outline's disabled grey (0.2) differs
  // from the text's (0.4), so applying the wrong set of colours would show.
  controller->textSettings() = {text, Color::White(), kDisabled};
  controller->outlineSettings() = {outline, kIdle, Color{0.2f, 0.2f, 0.2f, 1}};
  b->SetInteractable(false);
  EXPECT_FALSE(b->Button()->interactable());
  EXPECT_EQ(text->color(), kDisabled);
  EXPECT_EQ(outline->color(), (Color{0.2f, 0.2f, 0.2f, 1}));
  b->SetInteractable(true);
  EXPECT_TRUE(b->Button()->interactable());
  EXPECT_EQ(text->color(), Color::White());
  EXPECT_EQ(outline->color(), kIdle);
}

}  // namespace
