#include "screens/tutorial/builders/TutorialTemplates.h"

#include "board/mergescreen/MergingController.h"
#include "core/database/GameData.h"
#include "core/database/content/Containers.h"
#include "core/database/content/Item.h"
#include "core/database/content/NPC.h"
#include "core/localization/Localization.h"
#include "core/ui/Theme.h"
#include "core/ui/ThemeWidgets.h"
#include "core/ui/WindowWideFill.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "screens/tutorial/TutorialBgController.h"
#include "screens/tutorial/TutorialControllerMerging.h"
#include "screens/tutorial/TutorialHandController.h"
#include "screens/tutorial/TutorialInfoPanel.h"

namespace Tutorial::Builders {

namespace {

using engine::GameObject;
using engine::Vec2;
using Theme::Widgets::Label;
using Theme::Widgets::Picture;
using Theme::Widgets::Rect;

// Above the screens and their popups: nothing but the tutorial's own pieces is drawn over it.
constexpr int kSortingOrder = 60;
constexpr Vec2 kHandSize{170, 170};
constexpr float kHoleSize = 420;  // a hole scaled by 0.5 rings one tile or one slot
// The words of a step fill the information strip's place: as wide as the board, as tall as the
// room between the board and the bag bar.
constexpr Vec2 kWordsPanelSize{700, 180};

engine::RectTransform* Stretch(GameObject* go) { return Rect(go, {0, 0}, {1, 1}); }

GameObject* BuildBackground(engine::Transform* parent) {
  auto* root = GameObject::Create("TutorialBackground", parent);
  Theme::Widgets::OverlayCanvas(root, kSortingOrder);
  auto* bg = root->AddComponent<TutorialBgController>();

  // The veil lets every touch through: what may be touched is decided by the blocking.
  auto* veil = GameObject::Create("Veil", root->transform());
  Stretch(veil);
  veil->AddComponent<WindowWideFill>();
  auto* image = veil->AddComponent<engine::Image>();
  image->SetColor({Theme::Colors::Shade.r, Theme::Colors::Shade.g, Theme::Colors::Shade.b, 0});
  image->SetRaycastTarget(false);
  bg->_bgImage = image;
  bg->_bgFadeUp.fadeAmount = 0.7f;
  bg->_bgFadeUp.tweenTime = 0.3f;
  bg->_bgFadeDown.fadeAmount = 0;
  bg->_bgFadeDown.tweenTime = 0.25f;
  bg->_holeScale.tweenTime = 0.3f;
  bg->_holeScale.tweenEase = engine::Ease::OutBack;

  auto* holes = GameObject::Create("Holes", root->transform());
  bg->_holeParent = Stretch(holes);
  bg->_holeImageTemplate = kHole;
  auto* content = GameObject::Create("Content", root->transform());
  bg->_contentParent = Stretch(content);
  return root;
}

// A glowing ring with a faint light inside: where the finger should go. The light stays faint,
// so what lies in the ring (a bag, an item, the give button) still reads clearly.
GameObject* BuildHole(engine::Transform* parent) {
  auto* root = GameObject::Create("TutorialHole", parent);
  Rect(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kHoleSize, kHoleSize});
  auto* glow = root->AddComponent<engine::Image>();
  glow->SetSprite(Theme::SpriteFor(Theme::Sprites::Glow));
  glow->SetColor({1, 1, 1, 0.2f});
  glow->SetRaycastTarget(false);
  auto* ring = Picture("Ring", root->transform(), Theme::SpriteFor("ui/ring"), {0.5f, 0.5f}, {0, 0},
                       {kHoleSize * 0.8f, kHoleSize * 0.8f});
  ring->SetColor(Theme::Colors::Highlight);
  return root;
}

GameObject* BuildHand(engine::Transform* parent) {
  auto* root = GameObject::Create("TutorialHand", parent);
  auto* rect = Rect(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kHandSize);
  auto* hand = root->AddComponent<TutorialHandController>();
  hand->_rectTransform = rect;
  // The fingertip sits on the point the hand shows (the rectangle's centre), so the hand
  // points at the same spot while it presses and at whatever size.
  const Vec2 tipOffset{(0.5f - kHandFingertip.x) * kHandSize.x, (0.5f - kHandFingertip.y) * kHandSize.y};
  hand->_handImage =
      Picture("HandImage", root->transform(), Theme::SpriteFor(kHandSprite), {0.5f, 0.5f}, tipOffset, kHandSize);
  root->transform()->SetLocalScale({0, 0, 1});
  return root;
}

// A cream card with a title and a line or two, and a hint under it.
GameObject* BuildCard(engine::Transform* parent, const char* name, Vec2 size, const std::string& title,
                      const std::string& text, const std::string& hint) {
  auto* root = GameObject::Create(name, parent);
  Rect(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, size);
  Theme::Panel(root, Theme::PanelKind::Window)->SetRaycastTarget(false);
  const Theme::Surface surface = Theme::PanelStyleFor(Theme::PanelKind::Window).surface;
  // The title has room for two lines: a long one wraps in the narrow languages and windows.
  float y = size.y / 2 - 100;
  if (!title.empty()) {
    Label("Title", root->transform(), title, Theme::TextRole::Heading, surface, {0.5f, 0.5f}, {0, y}, {size.x - 80, 130});
    y -= 165;
  }
  Label("Text", root->transform(), text, Theme::TextRole::Body, surface, {0.5f, 0.5f}, {0, title.empty() ? 0 : y},
        {size.x - 90, title.empty() ? size.y - 60 : 170});
  if (!hint.empty())
    Label("Hint", root->transform(), hint, Theme::TextRole::Small, surface, {0.5f, 0.5f}, {0, -size.y / 2 + 60},
          {size.x - 80, 60});
  return root;
}

// The welcome card over the whole screen: a tap anywhere goes on, and none reaches the board
// under it (the board may still be filling in when the card comes up).
GameObject* BuildWelcomePanel(engine::Transform* parent) {
  auto* root = GameObject::Create("TutorialWelcomePanel", parent);
  Stretch(root);
  auto* catcher = root->AddComponent<engine::Image>();
  catcher->SetColor(engine::Color::Clear());
  catcher->SetRaycastTarget(true);
  auto* card = BuildCard(root->transform(), "Card", {900, 520}, Localization::GetTranslation("TUTORIAL_WELCOME_TITLE"),
                         Localization::GetTranslation("TUTORIAL_WELCOME_TEXT"),
                         Localization::GetTranslation("TUTORIAL_TAP_TO_GO_ON"));
  card->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 150});
  return root;
}

// The words of a step: a card over the information strip whose text the script sets.
GameObject* BuildGeneratorPanel(engine::Transform* parent) {
  auto* card = BuildCard(parent, "TutorialWordsPanel", kWordsPanelSize, "", "", "");
  auto* words = card->AddComponent<TutorialInfoPanel>();
  words->_contentText = card->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>();
  return card;
}

// A feature tutorial's card: a title, a few lines and a close button, in the middle of the
// dimmed screen. It is made after the step's blocking, so its button takes the tap.
GameObject* BuildInfoPanel(engine::Transform* parent) {
  constexpr Vec2 size{900, 640};
  auto* card = BuildCard(parent, "TutorialInfoPanel", size, " ", " ", "");
  card->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 120});
  auto* panel = card->AddComponent<TutorialInfoPanel>();
  panel->_tittleText = card->transform()->Find("Title")->gameObject()->GetComponent<engine::Text>();
  panel->_contentText = card->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>();
  // The text has the room under the title down to the button.
  if (auto* text = card->transform()->Find("Text")->gameObject()->GetComponent<engine::RectTransform>()) {
    text->SetAnchoredPosition({0, -10});
    text->SetSizeDelta({size.x - 90, 300});
  }
  auto* close = Theme::Widgets::ThemedButton("CloseButton", card->transform(), Theme::ButtonKind::Danger,
                                             "icon/button-close", "", {1, 1}, {-70, -70}, {120, 120}, {0.6f, 0.6f});
  Theme::Widgets::OnClick(close, panel, &TutorialInfoPanel::SetClosed);
  return card;
}

TutorialSettings HandSettings() {
  TutorialSettings s;
  s._handShowScaleUp = {{0.3f, engine::Ease::OutBack, 0.1f}, 1.0f};
  s._handHideScaleDown = {{0.2f, engine::Ease::InQuad, 0.05f}, 0.0f};
  s._clickScaleDown = {{0.25f, engine::Ease::OutQuad, 0.05f}, 0.8f};
  s._clickScaleUp = {{0.25f, engine::Ease::OutQuad, 0}, 1.05f};
  s._clickScaleBackToNormal = {{0.15f, engine::Ease::Linear, 0.4f}, 1.0f};
  s._moveHandClickScaleStart = {{0.25f, engine::Ease::OutBack, 0.1f}, 1.0f};
  s._moveHandClickScale = {{0.2f, engine::Ease::OutQuad, 0.1f}, 0.85f};
  s._moveFromTo.tweenTime = 0.9f;
  s._moveFromTo.tweenEase = engine::Ease::InOutQuad;
  s._moveFromTo.delay = 0.1f;
  s._moveHandNormalScale = {{0.25f, engine::Ease::OutQuad, 0}, 1.0f};
  s._moveHandExitFade = {{0.3f, engine::Ease::Linear, 0.4f}, 0.0f};
  return s;
}

}  // namespace

const Item* ItemById(const char* id) {
  const auto* db = GameData::Instance() ? GameData::Instance()->DatabaseReferences : nullptr;
  if (!db || !db->ItemContainer()) return nullptr;
  for (const Item* item : db->ItemContainer()->Items)
    if (item->ID == id) return item;
  return nullptr;
}

const NPC* NPCById(const char* id) {
  const auto* db = GameData::Instance() ? GameData::Instance()->DatabaseReferences : nullptr;
  if (!db || !db->NPCContainer()) return nullptr;
  for (const NPC* npc : db->NPCContainer()->Items)
    if (npc && npc->ID == id) return npc;
  return nullptr;
}

void RegisterTutorialTemplates(engine::Engine& eng) {
  eng.templates.Register(kBackground, BuildBackground);
  eng.templates.Register(kHole, BuildHole);
  eng.templates.Register(kHand, BuildHand);
  eng.templates.Register(kWelcomePanel, BuildWelcomePanel);
  eng.templates.Register(kGeneratorPanel, BuildGeneratorPanel);
  eng.templates.Register(kInfoPanel, BuildInfoPanel);
}

void UseTheHand(TutorialController& script) {
  script._tutorialHandTemplate = kHand;
  script._tutorialSettings = HandSettings();
}

TutorialControllerMerging* BuildMergingTutorial(MergingController& screen) {
  auto* script = screen.gameObject()->AddComponent<TutorialControllerMerging>();
  script->_tutorialType = TutorialType::Merging;
  script->mergingController = &screen;
  script->_tutorialHandTemplate = kHand;
  script->_tutorialWelcomePanelTemplate = kWelcomePanel;
  script->_tutoriaGeneartorPanelTemplate = kGeneratorPanel;
  // From the middle of the slot to the middle of the information strip, in the veil's units.
  script->_generatorPanelOffset = {0, 165, 0};
  script->_generatorTextKey = "TUTORIAL_GENERATOR_TEXT";
  script->_generatorAgainTextKey = "TUTORIAL_GENERATOR_AGAIN_TEXT";
  script->_generatorLastTextKey = "TUTORIAL_GENERATOR_LAST_TEXT";
  script->_mergeTextKey = "TUTORIAL_MERGE_TEXT";
  script->_giveTextKey = "TUTORIAL_GIVE_TEXT";
  // The cottage's first quests: two sprouts and a bun, a bud, then two buns.
  script->_firstGeneratorItem = ItemById("flowers-1");
  script->_secondGeneratorItem = ItemById("bakery-1");
  script->_thirdGeneratorItem = ItemById("flowers-2");
  script->_secondPhaseGeneratorItem = ItemById("bakery-1");

  script->_tutorialSettings = HandSettings();
  return script;
}

}  // namespace Tutorial::Builders
