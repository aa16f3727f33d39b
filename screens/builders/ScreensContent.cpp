#include "screens/builders/ScreensContent.h"

#include <functional>
#include <string>

#include "core/scenes/builders/StartupScenes.h"
#include "core/ui/Theme.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "progression/currencies/builders/CurrencyBuilders.h"
#include "progression/levels/builders/LevelBuilder.h"
#include "progression/skins/builders/BonusSkinPopups.h"
#include "progression/worlds/builders/WorldScreens.h"
#include "screens/daily/builders/DailyButtonsBuilder.h"
#include "screens/indicators/builders/IndicatorsBuilder.h"
#include "screens/popups/UIAlertMark.h"
#include "screens/ui/ScreenTemplates.h"
#include "screens/ui/UIBottomPanel.h"
#include "screens/ui/UIButton.h"
#include "screens/ui/UIController.h"
#include "screens/ui/UIMainCanvasButtons.h"
#include "screens/ui/UITopPanel.h"
#include "shop/builders/OfferTemplates.h"

namespace Game::SceneBuilders {

namespace {

using engine::GameObject;
using engine::Vec2;

engine::RectTransform* Rect(GameObject* go, Vec2 anchorMin, Vec2 anchorMax, Vec2 position = {}, Vec2 size = {}) {
  auto* rect = go->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

// A full-width strip at the top or the bottom of its parent.
GameObject* Strip(const char* name, GameObject* parent, float anchorY, float height) {
  auto* go = GameObject::Create(name, parent->transform());
  auto* rect = Rect(go, {0, anchorY}, {1, anchorY}, {0, 0}, {0, height});
  rect->SetPivot({0.5f, anchorY});
  return go;
}

// A button in the theme: a face of its kind with the picture of what it opens.
engine::Button* MakeButton(const char* name, GameObject* parent, Vec2 anchor, Vec2 position, Theme::ButtonKind kind,
                           const char* icon, Vec2 size = {150, 150}) {
  auto* go = GameObject::Create(name, parent->transform());
  Rect(go, anchor, anchor, position, size);
  go->AddComponent<engine::Image>();
  auto* button = go->AddComponent<engine::Button>();
  Theme::StyleButton(button, kind);
  Theme::ButtonIcon(button, icon, kind == Theme::ButtonKind::Round ? 0.7f : 0.66f);
  return button;
}

// Wires a button to a screen-manager action that outlives neither of them.
void OnClick(engine::Button* button, UI::UIController* controller, void (UI::UIController::*action)()) {
  engine::Ref<UI::UIController> target = controller;
  button->onClick.Add([target, action] {
    if (target) (target.get()->*action)();
  });
}

engine::CanvasGroup* Group(GameObject* go) { return go->AddComponent<engine::CanvasGroup>(); }

// The room's windows are made once, closed, when their owners registered them.
engine::Ref<GameObject> Window(const char* key, GameObject* parent) {
  if (!engine::Engine::Current().templates.Has(key)) return nullptr;
  GameObject* window = engine::Instantiate(key, parent->transform());
  if (window) window->SetActive(false);
  return window;
}

void SetTemplateKeys(UI::UIController& c) {
  namespace keys = UI::ScreenTemplates;
  c._mergingControllerTemplate = keys::MergingController;
  c._uiTownTaskListTemplate = keys::UITownTasksList;
  c._uiCollectionTemplate = keys::UICollection;
  c._uiNoEnergyTemplate = keys::NoEnergy;
  c._uiWorldUnlockedTemplate = keys::UIWorldUnlocked;
  c._uiWorldUnlockedItemsSoldTemplate = keys::UI_WorldUnlockedItemsSold;
  c._uiWorldMapTemplate = keys::UI_WorldMapList;
  c._uiBalloonMiniGamePanel = keys::BalloonMiniGameManager;
  c._uiHalloweenMiniGamePanel = keys::HalloweenMinigame;
  c._uiPlayerLevelInfo = keys::PlayerLevelInfo;
  c._uiNoConnection = keys::UINoConnection;
  c._wandTutorialPopup = keys::UIWandTutorialPopup;
  c._bombTutorialPopUp = keys::UIBombTutorialPopUp;
  c._uITreasureBagTutorialPopup = keys::UITreasureBagPopup;
  c._uiSettings = keys::UISettings;
  c._uiRateUs = keys::UIRateUs;
  c._uiStarterPack = keys::UIStarterPack;
  c._uiBalloonMiniGameInfoPanel = keys::UI_BalloonMiniGameInfoPanel;
}

void BuildTopPanel(GameObject* canvas, UI::UIController* c) {
  auto* top = Strip("TopPanel", canvas, 1, 180);
  top->AddComponent<UI::UITopPanel>();
  // The balances in a row just under the bar's buttons.
  float x = -390;
  for (CurrencyType type : {CurrencyType::ENERGY, CurrencyType::SOFT, CurrencyType::HARD, CurrencyType::STARS}) {
    auto* rect = Currencies::Builders::BuildCurrencyCounter(top->transform(), type)->GetComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.5f, 0});
    rect->SetAnchorMax({0.5f, 0});
    rect->SetAnchoredPosition({x, -46});
    x += 260;
  }
  // The player's level as a star badge on the left; the map and the settings on the right.
  engine::Button* level = MakeButton("PlayerLevelButton", top, {0, 0.5f}, {110, 0}, Theme::ButtonKind::Round, "icon/button-level");
  Theme::StylePanel(level->GetComponent<engine::Image>(), Theme::PanelKind::Badge);
  OnClick(level, c, &UI::UIController::OnPlayerLevelInfoClicked);
  Level::Builders::BuildLevelDisplay(level->transform());
  OnClick(MakeButton("WorldMapButton", top, {1, 0.5f}, {-280, 0}, Theme::ButtonKind::Round, "icon/button-map"), c,
          &UI::UIController::OnWorldMapClicked);
  OnClick(MakeButton("SettingsButton", top, {1, 0.5f}, {-110, 0}, Theme::ButtonKind::Round, "icon/button-settings"), c,
          &UI::UIController::OnSettingsButtonClicked);
}

// A mark at the button's corner, shown while the town has furniture the stars can buy.
void BuildAlertMark(engine::Button* button) {
  if (!button) return;
  auto* mark = GameObject::Create("AlertMark", button->transform());
  Rect(mark, {1, 1}, {1, 1}, {-18, -18}, {76, 76});
  auto* badge = mark->AddComponent<engine::Image>();
  badge->SetSprite(Theme::SpriteFor("icon/button-alert"));
  badge->SetPreserveAspect(true);
  badge->SetRaycastTarget(false);
  mark->SetActive(false);
  button->gameObject()->AddComponent<UI::UIAlertMark>()->mark = mark;
}

void BuildHomeButtons(GameObject* canvas, UI::UIController* c) {
  auto* home = GameObject::Create("MainCanvasButtons", canvas->transform());
  Rect(home, {0, 0}, {1, 1});
  Group(home);
  auto* buttons = home->AddComponent<UI::UIMainCanvasButtons>();
  // The town itself lies on its own canvas under these buttons (the town's builders make it).
  c->buttonsPanel = home->GetComponent<engine::RectTransform>();
  engine::Ref<UI::UIMainCanvasButtons> group = buttons;
  c->ShowEvents.Add([group] {
    if (group) group->OnShowHide(true, false);
  });
  c->HideEvents.Add([group] {
    if (group) group->OnShowHide(false, false);
  });

  // Down the left edge the features, at the bottom the two ways into the game.
  const auto feature = Theme::ButtonKind::Feature;
  auto side = [&](const char* name, int row, const char* icon) {
    return MakeButton(name, home, {0, 1}, {110, -390.0f - 180.0f * static_cast<float>(row)}, feature, icon);
  };
  c->_shopButton = side("ShopButton", 0, "icon/button-shop");
  c->_wheelOfFortuneButton = side("WheelOfFortuneButton", 1, "icon/button-wheel");
  c->_dailyQuestsButton = side("DailyQuestsButton", 2, "icon/button-daily");
  c->_collectionButton = side("CollectionButton", 3, "icon/button-collection");
  c->_skinsButton = side("SkinsButton", 4, "icon/button-skins");
  c->_starterPackButton = MakeButton("StarterPackButton", home, {1, 1}, {-110, -390}, feature, "icon/button-starter");
  c->_balloonMiniGameButton = MakeButton("BalloonMiniGameButton", home, {1, 1}, {-110, -570}, feature, "icon/button-balloon");
  c->_halloweenMiniGameButton =
      MakeButton("HalloweenMiniGameButton", home, {1, 1}, {-110, -750}, feature, "icon/button-halloween");
  // The two ways into the game, big and bright at the bottom.
  c->_townBuildButton =
      MakeButton("TownBuildButton", home, {0.5f, 0}, {-200, 300}, Theme::ButtonKind::Primary, "icon/button-build", {240, 200});
  c->_mergeButton =
      MakeButton("MergeButton", home, {0.5f, 0}, {200, 300}, Theme::ButtonKind::Secondary, "icon/button-merge", {240, 200});

  // The way back to the merge grid, where the chests a level-up pays wait for the player.
  c->_mergeButton->gameObject()->AddComponent<UI::UIButton>()->SetType(UI::UIButtonType::BACK_TO_MERGING_GRID);

  OnClick(c->_shopButton.get(), c, &UI::UIController::OnShopClicked);
  OnClick(c->_wheelOfFortuneButton.get(), c, &UI::UIController::OnWheelOfFortuneClicked);
  OnClick(c->_collectionButton.get(), c, &UI::UIController::OnCollectionClicked);
  OnClick(c->_dailyQuestsButton.get(), c, &UI::UIController::OnDailyQuestsClicked);
  Quests::Builders::DecorateCalendarButton(c->_dailyQuestsButton.get());
  OnClick(c->_skinsButton.get(), c, &UI::UIController::OnSkinClicked);
  OnClick(c->_starterPackButton.get(), c, &UI::UIController::OnStarterPackPanelShown);
  OnClick(c->_balloonMiniGameButton.get(), c, &UI::UIController::OnBalloonMiniGameClicked);
  OnClick(c->_halloweenMiniGameButton.get(), c, &UI::UIController::OnHalloweenMiniGameClicked);
  OnClick(c->_townBuildButton.get(), c, &UI::UIController::OnTownTaskListClicked);
  OnClick(c->_mergeButton.get(), c, &UI::UIController::OnMergingPanelClicked);

  // The starter pack's countdown beside its button; the build button's mark while stars buy a piece.
  Shop::Builders::BuildStarterPackCountdown(c->_starterPackButton.get());
  BuildAlertMark(c->_townBuildButton.get());
  UI::Builders::BuildIndicators(home->transform());

  // The offers and events show their buttons themselves when they run.
  for (auto* b : {c->_starterPackButton.get(), c->_balloonMiniGameButton.get(), c->_halloweenMiniGameButton.get()})
    b->gameObject()->SetActive(false);
}

void BuildBottomPanel(GameObject* canvas, UI::UIController* c) {
  auto* bottom = Strip("BottomPanel", canvas, 0, 200);
  c->bottomPanel = bottom->GetComponent<engine::RectTransform>();
  auto* panel = bottom->AddComponent<UI::UIBottomPanel>();

  auto* merging = GameObject::Create("MergingGridBottomPanel", bottom->transform());
  Rect(merging, {0, 0}, {1, 1});
  panel->_MergingGridBottomPanel = Group(merging);
  auto* town = GameObject::Create("TownBottomPanel", bottom->transform());
  Rect(town, {0, 0}, {1, 1});
  panel->_TownBottomPanel = Group(town);

  engine::Button* next =
      MakeButton("NextWorldButton", town, {1, 0.5f}, {-110, 0}, Theme::ButtonKind::Secondary, "icon/button-next-world");
  panel->_NextWorldButtonCanvasGroup = Group(next->gameObject());
  next->gameObject()->AddComponent<UI::UIButton>()->SetType(UI::UIButtonType::NEXT_WORLD);
  Worlds::Builders::BuildTownBottomPanel(town->transform());
  Skins::Builders::BuildSkinProgress(town->transform());

  // The town's bar goes with the home screen: the merge screen and its own bottom buttons take
  // its place when they open, and it comes back with the town.
  engine::Ref<UI::UIBottomPanel> bar = panel;
  c->ShowEvents.Add([bar] {
    if (bar) bar->OnShouldShow(UI::BottomPanelState::TOWN, false);
  });
  c->HideEvents.Add([bar] {
    if (bar) bar->OnShouldShow(UI::BottomPanelState::MERGING_GRID, false);
  });
}

}  // namespace

UI::UIController* BuildScreensContent(engine::Scene&) {
  if (!engine::EventSystem::current()) GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();

  auto* canvasObject = GameObject::Create("MainCanvas");
  canvasObject->AddComponent<engine::RectTransform>();
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(10);
  Game::SceneBuilders::AddPhoneCanvasScaler(canvasObject);

  auto* controller = canvasObject->AddComponent<UI::UIController>();
  SetTemplateKeys(*controller);
  controller->_showCollectionButtonAfterTutorial = TutorialType::Collection;
  controller->_showSkinsButtonAfterTutorial = TutorialType::Skins;
  controller->_showShopButtonAfterTutorial = TutorialType::Shop;
  // The wheel and the daily quests arrive with the end of the collection tutorial.
  controller->_showWheelOfFortuneButtonAfterTutorial = TutorialType::Collection;
  controller->_showDailyQuestsAfterTutorial = TutorialType::Collection;
  controller->_enterNewWorldSound = AudioType::Panel_przejscia_swiata_pojawienie_panelu;
  controller->_enterNewWorldSoldItemsSound = AudioType::Panel_sprzedaz_itemow_z_poprzedniego_swiata_pojawienie_sie;

  BuildHomeButtons(canvasObject, controller);
  BuildBottomPanel(canvasObject, controller);
  BuildTopPanel(canvasObject, controller);

  controller->_uiShopPanel = Window(UI::ScreenTemplates::UI_ShopPanel, canvasObject);
  controller->_uiWheelOfFortunePanel = Window(UI::ScreenTemplates::UIWheelOfFortunePanel, canvasObject);
  controller->_uiSkinsPanel = Window(UI::ScreenTemplates::UI_SkinsPanel, canvasObject);
  controller->_uiDailyQuestsPanel = Window(UI::ScreenTemplates::UIDailyQuestsPanel, canvasObject);
  return controller;
}

}  // namespace Game::SceneBuilders
