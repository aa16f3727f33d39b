/*
 * Assembles the reward popups, the level-up reward item and the floating words in code, as trees
 * of scene objects. The two popups share one frame, then add their own parts and store pointers to
 * the changing ones in the popup component, which fills them later. The level-up popup builds no
 * reward items itself: it keeps an empty row and a template key for them. Registration therefore
 * has to come before any of these keys is instantiated. Tuning data, pictures and translations are
 * read when a builder runs, not when it is registered.
 */
#include "screens/rewards/builders/RewardPopupBuilders.h"

#include "board/bagbar/UIBag.h"
#include "core/database/GameData.h"
#include "core/database/content/NPC.h"
#include "core/localization/Localization.h"
#include "core/ui/Theme.h"
#include "core/ui/ThemeWidgets.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/SortingLayers.h"
#include "screens/collection/builders/PopupParts.h"
#include "screens/rewards/RewardPopupTemplates.h"
#include "screens/rewards/UIMovingText.h"
#include "screens/rewards/UIPopup.h"
#include "screens/rewards/UIPopupPlayerLevelUp_RewardItem.h"

namespace UI::Builders {

namespace {

using namespace Collection::Builders;
using engine::Vec2;

// Above the merge screen and its grid, under nothing but the flying pictures.
constexpr int kSortingOrder = 60;
constexpr Vec2 kWindow{860, 980};
// Side of a square reward item and height of the row that holds them. Three items with gaps of 30
// take 3 * 210 + 2 * 30 = 690 of the row's 760; a fourth would need 930.
constexpr float kRewardSize = 210;

// Gives null when the game data or its database references are not there, so the components built
// here can hold a null _DataContainer.
const DataContainer* Tuning() {
  const GameData* data = GameData::Instance();
  return data && data->DatabaseReferences ? data->DatabaseReferences->DataContainer() : nullptr;
}

// Labels lying directly on the window pass this, so their text style suits the window's panel.
// Labels on a pill or a picture pass that surface instead.
Theme::Surface OnWindow() { return Theme::PanelStyleFor(Theme::PanelKind::Window).surface; }

// The layer the flying pictures draw on, above every canvas of the screens.
void EnsurePopupLayer() {
  // A negative index means the layer is missing. Each popup frame comes through here, and the test
  // keeps a second popup from adding the layer again.
  auto& layers = engine::SortingLayers::Current();
  if (layers.IndexOf("Popup") < 0) layers.Add("Popup");
}

// The window every reward popup shares: a shade that takes the closing tap, the panel, a
// soft light and sparks behind the picture, and the hint to tap.
struct Frame {
  // Both pointers lead into the tree just built and own nothing.
  UIPopup* popup;
  engine::RectTransform* window;
};
// lightY is the height of the light and sparks from the window's centre. Callers pass the height
// of their main picture, 40 for the quest item and 150 for the level badge, so moving a picture
// means changing this argument too.
Frame PopupFrame(const char* name, engine::Transform* parent, PopupType type, float lightY) {
  EnsurePopupLayer();
  auto* root = engine::GameObject::Create(name, parent);
  auto* window = Theme::Widgets::ModalWindow(root, kWindow, kSortingOrder);
  root->AddComponent<engine::CanvasGroup>();
  auto* popup = root->AddComponent<UIPopup>();
  popup->_Type = type;
  popup->_DataContainer = Tuning();

  // The light and sparks are created before the caller adds its parts, so the later siblings draw
  // over them.
  auto* light = Picture(window, "Light", Theme::Sprites::Glow, {0.5f, 0.5f}, {0, lightY}, {560, 560});
  light->SetColor(Theme::Colors::Highlight);
  auto* fxRect = Rect("ShowFx", window, {0.5f, 0.5f}, {0, lightY}, {300, 300});
  auto* fx = fxRect->gameObject()->AddComponent<engine::ParticleSystem>();
  engine::ParticleLook look;
  look.sprite = Theme::SpriteFor(Theme::Sprites::Spark);
  look.color = Theme::Colors::Accent;
  look.count = 14;
  look.loop = true;
  fx->SetLook(look);
  popup->_showFx = fx;
  // The handler holds a Ref and tests it, so showing the popup after the particles were destroyed
  // does nothing instead of following a dead pointer.
  engine::Ref<engine::ParticleSystem> sparks(fx);
  popup->ShowEvents.Add([sparks] {
    if (sparks) sparks->Play();
  });

  auto* hint = Label(window, "TapToContinue", {0.5f, 0}, {0, 70}, {700, 60}, Theme::TextRole::Small, OnWindow());
  hint->SetText(Localization::GetTranslation("TAP_TO_CONTINUE"));
  return {popup, window};
}

}  // namespace

// Header, picture and description stay empty here, because they depend on the reward; just the
// fixed words are translated now.
engine::GameObject* BuildQuestRewardPopup(engine::Transform* parent) {
  auto [popup, window] = PopupFrame("UIPopupQuestReward", parent, PopupType::QUEST_REWARD, 40);
  popup->_HeaderDescriptionText =
      Label(window, "Header", {0.5f, 1}, {0, -110}, {760, 110}, Theme::TextRole::Heading, OnWindow());
  popup->_ItemImage = Picture(window, "ItemImage", "", {0.5f, 0.5f}, {0, 40}, {360, 360});
  // The badge overlaps the picture's upper right corner: the picture reaches x 180 and y 220,
  // while the badge covers x 40 to 260 and y 150 to 230.
  auto* badge = Rect("UpgradeImage", window, {0.5f, 0.5f}, {150, 190}, {220, 80});
  // Decoration must not catch touches, or a tap on it would not reach the shade that closes the
  // popup.
  Theme::Panel(badge->gameObject(), Theme::PanelKind::Pill)->SetRaycastTarget(false);
  Label(badge, "Text", {0.5f, 0.5f}, {0, 0}, {210, 70}, Theme::TextRole::Small,
        Theme::PanelStyleFor(Theme::PanelKind::Pill).surface)
      ->SetText(Localization::GetTranslation("UPGRADE"));
  popup->_UpgradeImage = badge->gameObject();
  popup->_DescriptionInsideText =
      Label(window, "Description", {0.5f, 0}, {0, 210}, {760, 120}, Theme::TextRole::Body, OnWindow());
  // These two stay translation keys, unlike the labels above, which receive text already
  // translated.
  popup->youGotNewGenerator = "YOU_GOT_NEW_GENERATOR";
  popup->youGotUpgradeKey = "YOU_GOT_UPGRADE";
  popup->_UnlockedNewGeneratorSound = AudioType::Panel_nowy_generator;
  popup->_SetupGeneratorOnEmptySlotSound = AudioType::Ustawienie_generatora_na_pustym_slocie;
  popup->_MergeGeneratorsSound = AudioType::Dzwiek_zmergowania_generatora;
  return popup->gameObject();
}

// The number in the badge is left empty for the popup to fill, while the title and the rewards
// line are fixed and set at once.
engine::GameObject* BuildLevelUpPopup(engine::Transform* parent) {
  auto [popup, window] = PopupFrame("UIPopupPlayerLevelUp", parent, PopupType::PLAYER_GET_LEVEL, 150);
  Label(window, "Header", {0.5f, 1}, {0, -125}, {760, 130}, Theme::TextRole::Title, OnWindow())
      ->SetText(Localization::GetTranslation("LEVEL_UP"));
  // The level on the level's own star badge.
  auto* badge = Rect("LevelBadge", window, {0.5f, 0.5f}, {0, 150}, {300, 300});
  Theme::Panel(badge->gameObject(), Theme::PanelKind::Badge)->SetColor(Theme::Colors::Experience);
  // The chained call above keeps no pointer to the image, so it is fetched again to let taps
  // through.
  badge->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(false);
  popup->_LevelText = Label(badge, "LevelText", {0.5f, 0.5f}, {0, 0}, {280, 200}, Theme::TextRole::Title,
                            Theme::Surface::Picture);
  popup->_HeaderDescriptionText =
      Label(window, "RewardsTitle", {0.5f, 0.5f}, {0, -80}, {760, 70}, Theme::TextRole::Body, OnWindow());
  popup->_HeaderDescriptionText->SetText(Localization::GetTranslation("LEVEL_UP_REWARDS"));
  auto* row = Rect("Rewards", window, {0.5f, 0.5f}, {0, -240}, {760, kRewardSize});
  auto* layout = row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = 30;
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  // Without forced expansion the spare width is not shared out among the items. They stay together
  // in the middle: two of them take 450 of the 760.
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  // Reward items are created later under this row from the template key below, as many as the
  // level gives.
  popup->_ParentForRewards = row;
  popup->_UIPopupPlayerRewardItem_Template = RewardPopupTemplates::LevelUpRewardItem;
  popup->_showTutorialOnLevelUpPopUpType = TutorialType::Chest;
  return popup->gameObject();
}

// Makes a bare item without the popup frame, since it lives inside the level-up popup's row, and
// its root needs a fixed size for the row to place it.
engine::GameObject* BuildLevelUpRewardItem(engine::Transform* parent) {
  auto* root = engine::GameObject::Create("UIPopupPlayerLevelUp_RewardItem", parent);
  auto* rect = root->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({kRewardSize, kRewardSize});
  auto* card = Fill("Card", root->transform());
  Theme::Panel(card->gameObject(), Theme::PanelKind::Card)->SetRaycastTarget(false);
  auto* item = root->AddComponent<UIPopupPlayerLevelUp_RewardItem>();
  item->_DataContainer = Tuning();
  item->_Image = Picture(root->transform(), "Image", "", {0.5f, 0.5f}, {0, 0}, {kRewardSize - 40, kRewardSize - 40});
  // The caption hangs below the card, from 5 to 55 under its bottom edge. It therefore lies on the
  // window and takes the window's surface, not the card's.
  item->_Text = Label(root->transform(), "Text", {0.5f, 0}, {0, -30}, {kRewardSize + 40, 50}, Theme::TextRole::Small,
                      OnWindow());
  auto* arrow = Rect("ArrowUp", root->transform(), {1, 1}, {-20, -20}, {130, 60});
  Theme::Panel(arrow->gameObject(), Theme::PanelKind::Pill)->SetRaycastTarget(false);
  Label(arrow, "Text", {0.5f, 0.5f}, {0, 0}, {125, 56}, Theme::TextRole::Small,
        Theme::PanelStyleFor(Theme::PanelKind::Pill).surface)
      ->SetText(Localization::GetTranslation("LVL") + " +1");
  // Hidden from the start, so an item shows the level mark after something turns it on and a chest
  // does not carry it by default.
  arrow->gameObject()->SetActive(false);
  item->_ArrowUp = arrow->gameObject();
  // The characters' own pictures show the one that levels up.
  const auto* db = GameData::Instance() ? GameData::Instance()->DatabaseReferences : nullptr;
  // With no database the list stays empty. Each entry must be non-null, as its icon is read at
  // once, and the NPC pointers still belong to the database.
  if (db && db->NPCContainer())
    for (const ::NPC* npc : db->NPCContainer()->Items) item->_NPCIcons.push_back({npc, npc->Icon()});
  return root;
}

engine::GameObject* BuildMovingText(engine::Transform* parent, const char* textKey) {
  auto* root = engine::GameObject::Create("UIMovingText", parent);
  // Shapes the root itself, where the other Rect helper used here creates a child.
  auto* rect = Theme::Widgets::Rect(root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {560, 80});
  auto* canvas = root->AddComponent<engine::Canvas>();
  // A canvas of its own lets the words sort apart from the canvas they are placed under. The group
  // below lets touches through to whatever the words float over.
  canvas->SetOverrideSorting(true);
  root->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  // On the board's pictures: the theme's outlined text.
  Label(root->transform(), "Text", {0.5f, 0.5f}, {0, 0}, {560, 80}, Theme::TextRole::Counter, Theme::Surface::Picture)
      ->SetText(Localization::GetTranslation(textKey));
  auto* text = root->AddComponent<UIMovingText>();
  text->_DataContainer = Tuning();
  text->_Rect = rect;
  return root;
}

// The three floating words share one builder and differ in their translation key alone.
void RegisterRewardPopupTemplates(engine::Engine& eng) {
  for (auto [key, text] : {std::pair{UIBag::kOutOfChargesTextTemplate, "BAG_OUT_OF_CHARGES"},
                           std::pair{UIBag::kBoardIsFullTextTemplate, "BOARD_IS_FULL"},
                           std::pair{UIBag::kLuckyTextTemplate, "LUCKY_DROP"}}) {
    // A structured binding cannot be captured by a lambda before C++20, hence the named copy. It
    // is captured by value because the lambda outlives the loop, and the pointer stays valid since
    // it leads to a string literal.
    const char* textKey = text;
    eng.templates.Register(key, [textKey](engine::Transform* parent) { return BuildMovingText(parent, textKey); });
  }
  eng.templates.Register(RewardPopupTemplates::QuestReward,
                         [](engine::Transform* parent) { return BuildQuestRewardPopup(parent); });
  eng.templates.Register(RewardPopupTemplates::LevelUp, [](engine::Transform* parent) { return BuildLevelUpPopup(parent); });
  eng.templates.Register(RewardPopupTemplates::LevelUpRewardItem,
                         [](engine::Transform* parent) { return BuildLevelUpRewardItem(parent); });
}

}  // namespace UI::Builders
