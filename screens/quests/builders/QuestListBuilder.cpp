/*
 * Assembles the quest list window, its rows and their small cells in code, and registers one
 * builder function per template key. The pieces are joined by key and not by direct calls: the
 * window is given the key of its rows, and a row is given the keys of its wanted-item and reward
 * cells. A builder creates the objects, stores them in the component's fields and wires the
 * buttons, while pictures and counts that depend on a quest are left empty. Button and event
 * handlers hold an engine::Ref and test it before use, because they can outlive the component they
 * call. ShowQuestList registers before it instantiates, so a caller needs no set-up step.
 */
#include "screens/quests/builders/QuestListBuilder.h"

#include "core/database/GameData.h"
#include "core/database/content/Containers.h"
#include "core/database/content/Currency.h"
#include "core/localization/Localization.h"
#include "core/ui/ButtonDisabledLook.h"
#include "core/ui/Theme.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "progression/quests/builders/QuestWidgets.h"
#include "screens/quests/UIQuestList.h"
#include "screens/quests/UIQuestListItem.h"

namespace Quests::Builders {

namespace {

using engine::GameObject;
using engine::Vec2;
using Theme::PanelKind;
using Theme::Surface;
using Theme::TextRole;
using namespace Widgets;

constexpr float kWindowWidth = 1000;
constexpr float kWindowHeight = 1320;
constexpr float kRowWidth = 940;
constexpr float kRowHeight = 300;
constexpr float kCell = 140;

// With force-expand off on both axes, leftover space is not shared out among the children, so they
// stay packed from the left at the given spacing.
engine::HorizontalLayoutGroup* Row(engine::RectTransform* rect, float spacing) {
  auto* layout = rect->gameObject()->AddComponent<engine::HorizontalLayoutGroup>();
  layout->spacing = spacing;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  layout->childAlignment = engine::TextAnchor::MiddleLeft;
  return layout;
}

// The picture and count are created empty and the cell is left inactive, so it has to be filled
// and activated before it can be seen.
GameObject* BuildWantedItem(engine::Transform* parent) {
  auto* go = GameObject::Create("WantedItem", parent);
  Rect(go, {0, 0.5f}, {0, 0.5f}, {0, 0}, {kCell, kCell + 20});
  auto* cell = go->AddComponent<UIQuestList_ItemToObtain>();
  Panel("Pad", go->transform(), PanelKind::Card, {0.5f, 0.5f}, {kCell, kCell + 20});
  cell->_ItemImage = Picture("Icon", go->transform(), nullptr, {0.5f, 0.6f}, {0, 0}, {110, 110});
  cell->_CountStatusText = Label("Count", go->transform(), "", TextRole::Counter, Surface::Light, {0.5f, 0.12f}, {0, 0}, {kCell, 50});
  go->SetActive(false);
  return go;
}

// Serves both reward keys, bag and currency, so a change here shows in both kinds of cell. Like
// the wanted-item cell, it is left inactive.
GameObject* BuildRewardCell(engine::Transform* parent) {
  auto* go = GameObject::Create("Reward", parent);
  Rect(go, {0, 0.5f}, {0, 0.5f}, {0, 0}, {120, kCell});
  auto* cell = go->AddComponent<UIQuestOnListRewardItem>();
  cell->_ItemIconImage = Picture("Icon", go->transform(), nullptr, {0.5f, 0.62f}, {0, 0}, {96, 96});
  cell->_CountStatusText = Label("Count", go->transform(), "", TextRole::Counter, Surface::Light, {0.5f, 0.12f}, {0, 0}, {120, 50});
  const GameData* data = GameData::Instance();
  // The container is reached only when the game data and its references exist. Otherwise the loop
  // is skipped and the cell simply has no currency icons to choose from.
  if (const auto* currencies = data && data->DatabaseReferences ? data->DatabaseReferences->CurrencyContainer() : nullptr)
    for (const Currency* currency : currencies->Items)
      if (currency) cell->_CurrencyRewardIcons.push_back({currency->Type, currency->Icon});
  go->SetActive(false);
  return go;
}

// A row carries two alternative contents on the same card: "Quest", with the character, wanted
// items, rewards and buttons, and "BuildTown", with a prompt and a town button. It is built with
// the first active and the second inactive.
GameObject* BuildRow(engine::Transform* parent) {
  auto* go = GameObject::Create("QuestRow", parent);
  Rect(go, {0.5f, 1}, {0.5f, 1}, {0, 0}, {kRowWidth, kRowHeight});
  auto* row = go->AddComponent<UIQuestListItem>();
  // Keys are stored here, not objects, so the templates they name must be registered by the time
  // the row makes its cells.
  row->_UIQuestList_ItemToObtainTemplate = kWantedItemTemplate;
  row->_QuestRewardTypesTemplates = {{Rewards::RewardType::ITEM, kBagRewardTemplate},
                                     {Rewards::RewardType::CURRENCY, kCurrencyRewardTemplate}};
  engine::Ref<UIQuestListItem> ref(row);

  // The pinned quest's row glows in the highlight around its card.
  auto* pinned = Fill("PinnedGlow", go->transform());
  Theme::Panel(pinned->gameObject(), PanelKind::Card)->SetColor(Theme::Colors::Highlight);
  // Negative minimum and positive maximum offsets push the glow 12 units past the card on each
  // side: around a 940 by 300 card it measures 964 by 324.
  pinned->SetOffsetMin({-12, -12});
  pinned->SetOffsetMax({12, 12});
  row->_BackgroundSelectedQuest = pinned->gameObject();
  auto* card = Fill("Card", go->transform());
  Theme::Panel(card->gameObject(), PanelKind::Card)->SetColor(Theme::Colors::TileEmptyAlt);

  auto* main = Fill("Quest", go->transform());
  row->_mainContent = main->gameObject();
  row->_NPCImage = Picture("Character", main, nullptr, {0, 0.5f}, {0, 0}, {150, 150});
  row->_NPCImage->rectTransform()->SetAnchoredPosition({90, 10});
  auto* wanted = Rect(GameObject::Create("Wanted", main), {0, 0.5f}, {0, 0.5f}, {330, 0}, {300, kCell + 20});
  // Two wanted cells fit the 300 units of width: 140 + 16 + 140 = 296. A third would overrun it.
  Row(wanted, 16);
  row->_ParentUIQuestList_ItemToObtain = wanted;
  Label("Arrow", main, ">", TextRole::Heading, Surface::Light, {0, 0.5f}, {0, 0}, {40, 80})->rectTransform()->SetAnchoredPosition({500, 0});
  auto* rewards = Rect(GameObject::Create("Rewards", main), {0, 0.5f}, {0, 0.5f}, {630, 0}, {250, kCell});
  // The same sum for the rewards: 120 + 8 + 120 = 248 of 250 units, so two cells fit.
  Row(rewards, 8);
  row->_ParentForUIQuestRewards = rewards;

  auto* pin = ThemedButton("PinButton", main, Theme::ButtonKind::Neutral, "icon/button-pin", "", {1, 1}, {-95, -62}, {100, 100}, kIconFill);
  row->_pinButton = pin;
  // The image is looked up by the child name "Icon", so that name must match the one the button
  // helper uses. If it is not found, the row gets a null image and the two pin sprites have no
  // picture to go on.
  engine::Transform* pinIcon = pin->transform()->Find("Icon");
  row->_PinnedButtonImage = pinIcon ? pinIcon->gameObject()->GetComponent<engine::Image>() : nullptr;
  row->_PinnedSprite = Theme::SpriteFor("icon/button-pin");
  row->_UnpinnedSprite = Theme::SpriteFor("icon/button-pin-off");
  pin->onClick.Add([ref] {
    if (ref) ref->OnPinButtonClicked();
  });
  // A gift: the rewards are collected here; the button stays dim until the quest is ready.
  auto* get = ThemedButton("GetRewardButton", main, Theme::ButtonKind::Primary, "icon/button-treasure", "", {1, 0},
                           {-95, 70}, {150, 110}, kIconFill);
  // Greyed until the quest is ready to hand in.
  get->gameObject()->AddComponent<ButtonDisabledLook>();
  row->_GetRewardButton = get;
  get->onClick.Add([ref] {
    if (ref) ref->OnGetRewardButtonClicked();
  });

  auto* city = Fill("BuildTown", go->transform());
  row->_cityBuildContent = city->gameObject();
  Label("Ask", city, Localization::GetTranslation("BUILD_TOWN"), TextRole::Heading, Surface::Light, {0.4f, 0.5f}, {0, 0}, {600, 120});
  ThemedButton("TownButton", city, Theme::ButtonKind::Secondary, "icon/button-town", "", {1, 0.5f}, {-110, 0}, {150, 150}, kIconFill)
      ->onClick.Add([ref] {
        if (ref) ref->ShowTownUI();
      });
  // Must start hidden, since it covers the same area as the quest content.
  city->gameObject()->SetActive(false);
  return go;
}

GameObject* BuildWindow(engine::Transform* parent) {
  auto* go = GameObject::Create("UIQuestList", parent);
  Rect(go, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* group = go->AddComponent<engine::CanvasGroup>();
  // The window starts fully transparent; the show handler below hands over to OnShowHide.
  group->SetAlpha(0);
  auto* list = go->AddComponent<UIQuestList>();
  list->UIQuestListItem_Main_Template = kQuestRowTemplate;
  engine::Ref<UIQuestList> ref(list);
  list->ShowEvents.Add([ref] {
    if (ref) ref->OnShowHide(true, false);
  });
  // OnShowHide runs at once, and Hide follows after ShowHideTime. The reference is tested again
  // inside the delayed call because the window can be destroyed during the wait.
  list->HideEvents.Add([ref] {
    if (!ref) return;
    ref->OnShowHide(false, false);
    ref->Invoke([ref] { if (ref) ref->Hide(); }, ref->ShowHideTime);
  });

  auto* shade = go->AddComponent<engine::Image>();
  shade->SetColor(Theme::Colors::Shade);
  // The shade spans the whole window object, so as a raycast target it catches presses that miss
  // the controls above it.
  shade->SetRaycastTarget(true);

  auto* window = Panel("Window", go->transform(), PanelKind::Window, {0.5f, 0.5f}, {kWindowWidth, kWindowHeight});
  auto* frame = window->rectTransform();
  // Between the stars pill and the close button, clear of both.
  Label("Title", frame, Localization::GetTranslation("QUESTS"), TextRole::Heading, Surface::Light, {0.5f, 1}, {0, 0}, {480, 100})
      ->rectTransform()->SetAnchoredPosition({40, -80});

  const StarsPill stars = StarsPillAt(frame, {170, -80});
  list->_StarsCountText = stars.count;
  list->_StarsCountNumberRect = stars.pill->rectTransform();

  auto* close = ThemedButton("CloseButton", frame, Theme::ButtonKind::Danger, "icon/button-close", "", {1, 1}, {-80, -80},
                             {110, 110}, kIconFill);
  list->_closeButton = close;
  close->onClick.Add([ref] {
    if (ref) ref->Close();
  });

  // Three rows and the two gaps between them fill the column exactly: 3 * 300 + 2 * 30 = 960,
  // which is 3 * kRowHeight + 60. A change to the spacing or the number of visible rows has to be
  // carried into this height.
  auto* rows = Rect(GameObject::Create("Rows", frame), {0.5f, 1}, {0.5f, 1}, {0, -160}, {kRowWidth, 3 * kRowHeight + 60});
  // With the pivot on the top edge, -160 is where the column begins. It then ends 1120 below the
  // frame's top, leaving 200 of the 1320 units free.
  rows->SetPivot({0.5f, 1});
  auto* column = rows->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = 30;
  column->childForceExpandWidth = false;
  column->childForceExpandHeight = false;
  column->childAlignment = engine::TextAnchor::UpperCenter;
  list->_ParentForMainUIQuestListItems = rows;

  auto* done = Fill("AllDone", frame);
  Label("Done", done, Localization::GetTranslation("ALL_QUESTS_DONE"), TextRole::Heading, Surface::Light, {0.5f, 0.6f}, {0, 0}, {800, 300});
  ThemedButton("TownButton", done, Theme::ButtonKind::Secondary, "icon/button-town", "", {0.5f, 0.35f}, {0, 0}, {180, 180}, kIconFill)
      ->onClick.Add([ref] {
        if (ref) ref->ShowTownUI();
      });
  // Hidden at first because it shares the frame with the rows; the list receives it through
  // _allCompletedPanel.
  done->gameObject()->SetActive(false);
  list->_allCompletedPanel = done;

  list->_ItemsTarget = Rect(GameObject::Create("ItemsTarget", frame), {0.5f, 1}, {0.5f, 1}, {0, -80}, {10, 10});
  return go;
}

}  // namespace

void RegisterQuestListTemplates() {
  auto& templates = engine::Engine::Current().templates;
  // One key stands for all five, which works because they are registered together here and this
  // one goes first. A template added to this window belongs in this function, after the test.
  if (templates.Has(kQuestListTemplate)) return;
  templates.Register(kQuestListTemplate, BuildWindow);
  templates.Register(kQuestRowTemplate, BuildRow);
  templates.Register(kWantedItemTemplate, BuildWantedItem);
  templates.Register(kBagRewardTemplate, BuildRewardCell);
  templates.Register(kCurrencyRewardTemplate, BuildRewardCell);
}

GameObject* ShowQuestList(engine::Transform* parent) {
  RegisterQuestListTemplates();
  return engine::Instantiate(kQuestListTemplate, parent);
}

}  // namespace Quests::Builders
