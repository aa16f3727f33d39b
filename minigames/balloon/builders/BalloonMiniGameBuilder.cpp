/*
 * Builds the object tree of the balloon game in code and registers it, with the two falling
 * objects, as templates. The root gets its canvas, the manager and the content settings first,
 * then the field, the display and the two popups. Popup building also fills the manager's button
 * fields, so the buy buttons are wired to the manager only after both popups exist. Objects are
 * joined by direct references set here, and missing settings leave the components' own defaults in
 * place.
 */
#include "minigames/balloon/builders/BalloonMiniGameBuilder.h"

#include <string>

#include "core/database/GameData.h"
#include "core/database/content/BalloonMiniGameSettings.h"
#include "core/localization/Localization.h"
#include "core/Logger.h"
#include "core/ui/Theme.h"
#include "core/ui/ThemeWidgets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "minigames/balloon/BalloonMiniGameItem.h"
#include "minigames/balloon/BalloonMiniGameItemsManager.h"
#include "minigames/balloon/BalloonMiniGameItemsPool.h"
#include "minigames/balloon/BalloonMiniGameManager.h"
#include "minigames/balloon/BalloonMiniGamePlayer.h"
#include "minigames/balloon/ui/BallonMiniGameHUD.h"
#include "minigames/balloon/ui/BalloonMiniGamePanel.h"
#include "minigames/balloon/ui/UI_BalloonMiniGameLife.h"
#include "minigames/balloon/ui/UI_ShopItemBalloonMinigame.h"
#include "screens/ui/ScreenTemplates.h"
#include "shop/builders/ShopTemplates.h"
#include "shop/ui/UI_ShopItemButton.h"

namespace Game::MiniGame::Balloon::Builders {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::Vec2;
using Theme::ButtonKind;
using Theme::PanelKind;
using Theme::Surface;
using Theme::TextRole;
namespace W = Theme::Widgets;

constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1};
// The popups open at this order plus 2, so 64 against the game's 62, which keeps them above the
// field and the display.
constexpr int kSortingOrder = 62;
constexpr float kItemSize = 150;

std::string Tr(const char* key) { return Localization::GetTranslation(key); }

// Gives null when the game data or its references are not there. The callers test for that and
// build the game all the same.
const BalloonMiniGameSettings* Settings() {
  auto* data = GameData::Instance();
  return data && data->DatabaseReferences ? data->DatabaseReferences->BalloonMiniGameSettings() : nullptr;
}

// An empty marker: its position is what the game uses, and the 10 by 10 size draws nothing.
Transform* Point(const char* name, Transform* parent, Vec2 position) {
  return W::Child(name, parent, kMiddle, position, {10, 10})->transform();
}

// ---------------------------------------------------------------- falling objects
GameObject* BuildFallingObject(Transform* parent, bool bomb) {
  auto* root = W::Child(bomb ? "BalloonBomb" : "BalloonItem", parent, kMiddle, {0, 0}, {kItemSize, kItemSize});
  auto* item = root->AddComponent<BalloonMiniGameItem>();
  // A soft halo, so an item reads against the sky and a bomb stands out as a danger.
  engine::Image* halo = W::Picture("Halo", root->transform(), Theme::SpriteFor("ui/glow"), kMiddle, {0, 0},
                                   {kItemSize * 1.3f, kItemSize * 1.3f});
  halo->SetColor(bomb ? Theme::Colors::Warning : Theme::Colors::Highlight);
  // An item's icon starts without a sprite because the template serves for whichever item falls. A
  // bomb looks the same each time, so its sprite is set here.
  item->image = W::Picture("Icon", root->transform(), bomb ? Theme::SpriteFor("icon/bomb-1") : nullptr, kMiddle,
                           {0, 0}, {kItemSize, kItemSize});
  item->images = {halo, item->image};
  return root;
}

// ---------------------------------------------------------------- the display
UI_BalloonMiniGameLife* Life(Transform* parent, int index) {
  // The hearts stand at x 60, 160 and 260 from the row's left edge. Being 90 wide, they leave a
  // gap of 10.
  auto* go = W::Child("Life" + std::to_string(index), parent, {0, 0.5f}, {60.0f + 100.0f * index, 0}, {90, 90});
  auto* life = go->AddComponent<UI_BalloonMiniGameLife>();
  // The dim heart has the same place and size as the full one made after it, so it is what remains
  // to be seen when the full one is hidden.
  life->_background = W::Picture("Empty", go->transform(), Theme::SpriteFor("icon/heart"), kMiddle, {0, 0}, {90, 90});
  life->_background->SetColor({0.3f, 0.25f, 0.4f, 0.45f});
  life->_image = W::Picture("Full", go->transform(), Theme::SpriteFor("icon/heart"), kMiddle, {0, 0}, {90, 90});
  return life;
}

BallonMiniGameHUD* BuildHUD(GameObject* root, BalloonMiniGameManager* game) {
  auto* hud = root->AddComponent<BallonMiniGameHUD>();
  Transform* top = W::PanelAt("Top", root->transform(), PanelKind::Window, kTop, {0, -215}, {1020, 330})->transform();
  const Surface onPanel = Theme::PanelStyleFor(PanelKind::Window).surface;

  // Level: the star badge with the level's number on it.
  W::Picture("LevelBadge", top, Theme::SpriteFor("icon/button-level"), {0, 1}, {105, -90}, {140, 140});
  // The number lies on the badge and not on the bare panel, so it takes the text style for
  // pictures.
  hud->levelText = W::Label("Level", top, "1", TextRole::Counter, Surface::Picture, {0, 1}, {105, -95}, {120, 80});
  // Catches, then the target and what it merges into.
  hud->collectedItemsText =
      W::Label("Collected", top, "0/0", TextRole::Heading, onPanel, {0, 1}, {300, -90}, {220, 100});
  Transform* targets = W::PanelAt("Targets", top, PanelKind::Card, {1, 1}, {-250, -90}, {380, 140})->transform();
  // Target and result start without a sprite, since a level has no target until its first catch.
  hud->targetItem = W::Picture("Target", targets, nullptr, kMiddle, {-100, 0}, {115, 115});
  W::Label("Arrow", targets, ">", TextRole::Heading, onPanel, kMiddle, {0, 0}, {60, 100});
  hud->resultItem = W::Picture("Result", targets, nullptr, kMiddle, {100, 0}, {115, 115});

  // The star bar with a star at a third, two thirds and its end.
  Transform* bar = W::PanelAt("StarBar", top, PanelKind::BarTrough, {0.5f, 0}, {-60, 130}, {700, 44})->transform();
  auto* fillObject = GameObject::Create("Fill", bar);
  auto* fillRect = W::Rect(fillObject, {0, 0}, {1, 1});
  // The fill is stretched over the whole trough and drawn in by 5 on each side, so the 700 by 44
  // bar holds a fill of 690 by 34.
  fillRect->SetOffsetMin({5, 5});
  fillRect->SetOffsetMax({-5, -5});
  engine::Image* fill = Theme::Panel(fillObject, PanelKind::BarFill);
  fill->SetColor(Theme::Colors::Accent);
  // Progress is shown by the fill amount, from 0 to 1, which takes effect only on an image of the
  // filled type. The rectangle itself keeps its full width.
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill->SetFillAmount(0);
  fill->SetRaycastTarget(false);
  hud->fill = fill;
  // The two markers stand at the ends of the 700 wide bar, 350 to each side of its middle. The
  // stars and heads below use the same scale, so a change of the bar's width has to be made in all
  // of them.
  hud->fillEdges = {Point("BarStart", bar, {-350, 0}), Point("BarEnd", bar, {350, 0})};
  auto* stars = W::Child("Stars", bar, kMiddle, {0, 0}, {700, 44});
  // Measured from the bar's middle, this gives about -117, 117 and 350. The last star sits on the
  // bar's very end.
  const float starAt[] = {-350.0f + 700.0f / 3, -350.0f + 1400.0f / 3, 350};
  for (int i = 0; i < 3; ++i)
    W::Picture("Star" + std::to_string(i + 1), stars->transform(), Theme::SpriteFor("icon/extra-currency-stars"),
               kMiddle, {starAt[i], 0}, {78, 78});
  hud->stars = stars;
  auto* endless = W::Child("EndlessReward", top, {1, 0}, {-120, 130}, {200, 80});
  hud->endlessCurrencyRewardIcon = W::Picture("Icon", endless->transform(), nullptr, kMiddle, {-55, 0}, {76, 76});
  hud->endlessCurrencyRewardText =
      W::Label("Amount", endless->transform(), "+0", TextRole::Counter, onPanel, kMiddle, {40, 0}, {120, 70});
  // Starts hidden because a run begins in the normal levels, where the star bar shows the
  // progress.
  endless->SetActive(false);
  hud->endlessRewardTransform = endless;
  // Heads of both characters are made, on the same spot at the bar's start, because either may be
  // playing in this opening. The choice between them is not made here.
  hud->dogData.mirelHead = W::Picture("MirelHead", bar, Theme::SpriteFor("icon/npc-mirel"), kMiddle, {-350, 0}, {96, 96})->transform();
  hud->dogData.zaphelHead = W::Picture("ZaphelHead", bar, Theme::SpriteFor("icon/npc-zaphel"), kMiddle, {-350, 0}, {96, 96})->transform();

  // The playing character's lives under the display.
  auto* lifes = W::Child("Lifes", root->transform(), {0, 1}, {200, -430}, {340, 100});
  // Both rows of lives fill the same place, so they would cover each other if shown together.
  auto* mirel = W::Child("Mirel", lifes->transform(), kMiddle, {0, 0}, {340, 100});
  auto* zaphel = W::Child("Zaphel", lifes->transform(), kMiddle, {0, 0}, {340, 100});
  // Three hearts match the manager's three starting lives. They are added from left to right, so
  // index 0 is the leftmost heart in both lists.
  for (int i = 0; i < 3; ++i) {
    hud->dogData.mirelLifes.push_back(Life(mirel->transform(), i));
    hud->dogData.zaphelLifes.push_back(Life(zaphel->transform(), i));
  }
  (void)game;
  return hud;
}

// ---------------------------------------------------------------- popups
UI_ShopItemBalloonMinigame* BuyWidget(const char* name, Transform* window, float x, float y) {
  auto* go = W::Child(name, window, {0.5f, 0}, {x, y}, {380, 150});
  auto* widget = go->AddComponent<UI_ShopItemBalloonMinigame>();
  widget->shopItemButton = Shop::Templates::BuyButton(go->transform(), kMiddle, {0, 0}, {380, 150});
  // The press handler belongs to the base class UI_ShopItem, so the widget is passed as that type
  // to match the method.
  W::OnClick(widget->shopItemButton->button.get(), static_cast<UI_ShopItem*>(widget), &UI_ShopItem::OnButtonPressed);
  return widget;
}

// The free, gem and ad buttons of a popup; the free one stands alone in the middle.
void Buttons(BalloonMiniGameManager::ShopButtonsData& data, Transform* window, float y) {
  // At 380 wide, the free button covers x -190 to 190, over parts of both others, so it must not
  // be shown beside them. The gem and ad buttons end at -15 and start at 15, a gap of 30.
  data.freeButton = BuyWidget("FreeButton", window, 0, y);
  data.hardButton = BuyWidget("HardButton", window, -205, y);
  data.adButton = BuyWidget("AdButton", window, 205, y);
}

template <class Panel>
Panel* PopupRoot(GameObject* root, const char* name, Vec2 size, Transform*& window) {
  // The new window comes back through the last parameter, for the caller to fill, while the return
  // value is the panel component on the popup's root.
  auto* go = GameObject::Create(name, root->transform());
  window = W::ModalWindow(go, size, kSortingOrder + 2);
  auto* panel = go->AddComponent<Panel>();
  engine::Ref<Panel> ref = panel;
  // Hiding a popup leads on to its Close. The handler holds a Ref and tests it, so a hide that is
  // reported after the panel is gone does nothing.
  panel->HideEvents.Add([ref] {
    if (ref) ref->Close();
  });
  return panel;
}

void CloseControl(Transform* window, BalloonMiniGameManager* game) {
  engine::Button* close = W::ThemedButton("CloseButton", window, ButtonKind::Danger, "icon/button-close", "", {1, 1},
                                          {-90, -90}, {120, 120}, {0.62f, 0.5f});
  // This ends the whole game and not just the popup: with the popup alone gone, the player would
  // be left in front of a game that is not running.
  W::OnClick(close, game, &BalloonMiniGameManager::CloseMiniGame);
}

StartBalloonMiniGamePanel* BuildStartPopup(GameObject* root, BalloonMiniGameManager* game) {
  Transform* window = nullptr;
  auto* panel = PopupRoot<StartBalloonMiniGamePanel>(root, "StartPanel", {940, 1180}, window);
  const Surface onPanel = Theme::PanelStyleFor(PanelKind::Window).surface;
  W::Label("Title", window, Tr("BALLOON_START_TITLE"), TextRole::Heading, onPanel, kTop, {-40, -110}, {700, 130});
  W::Picture("Balloon", window, Theme::SpriteFor("icon/promo-balloon"), kTop, {0, -330}, {560, 280});
  W::Label("Text", window, Tr("BALLOON_START_TEXT"), TextRole::Body, onPanel, kTop, {0, -570}, {820, 160});
  // What one, two and three stars pay together.
  for (int i = 0; i < 3; ++i) {
    // The cards stand at x -300, 0 and 300, and card i shows i + 1 stars.
    const float x = -300.0f + 300.0f * i;
    Transform* card = W::PanelAt("StarReward" + std::to_string(i + 1), window, PanelKind::Card, kTop, {x, -780},
                                 {260, 190})->transform();
    // The row of stars is centred on its card: two stars stand at -29 and 29, three at -58, 0 and
    // 58. The division has to be by 2.0f, since a whole-number division would put two stars at 0
    // and 58.
    for (int s = 0; s <= i; ++s)
      W::Picture("Star", card, Theme::SpriteFor("icon/extra-currency-stars"), kTop,
                 {(s - i / 2.0f) * 58.0f, -50}, {64, 64});
    W::Picture("Energy", card, Theme::SpriteFor("icon/energy-4"), kMiddle, {-55, -35}, {70, 70});
    // The order matters: texts[i] is the amount on the card with i + 1 stars.
    panel->texts.push_back(W::Label("Amount", card, "+0", TextRole::Counter, onPanel, kMiddle, {35, -35}, {120, 70}));
  }
  // Stores the three buttons in the manager's data, where WireBuys later finds them.
  Buttons(game->startGameButtonsData, window, 130);
  CloseControl(window, game);
  return panel;
}

LifesBalloonMiniGamePanel* BuildLifesPopup(GameObject* root, BalloonMiniGameManager* game) {
  Transform* window = nullptr;
  auto* panel = PopupRoot<LifesBalloonMiniGamePanel>(root, "LifesPanel", {940, 1080}, window);
  const Surface onPanel = Theme::PanelStyleFor(PanelKind::Window).surface;
  W::Label("Title", window, Tr("BALLOON_LIVES_TITLE"), TextRole::Heading, onPanel, kTop, {-40, -110}, {700, 130});
  W::Picture("Heart", window, Theme::SpriteFor("icon/heart"), kTop, {0, -290}, {190, 190});
  W::Label("Text", window, Tr("BALLOON_LIVES_TEXT"), TextRole::Body, onPanel, kTop, {0, -470}, {820, 130});
  // Added from left to right at x -130, 0 and 130, so the first entries of the list are the
  // leftmost stars.
  for (int i = 0; i < 3; ++i)
    panel->stars.push_back(W::Picture("Star" + std::to_string(i + 1), window, Theme::SpriteFor("icon/extra-currency-stars"),
                                      kTop, {-130.0f + 130.0f * i, -610}, {110, 110})->gameObject());
  auto* prize = W::Child("Prize", window, kTop, {-180, -740}, {300, 100});
  panel->energy = W::Picture("Energy", prize->transform(), Theme::SpriteFor("icon/energy-4"), kMiddle, {-70, 0}, {90, 90})->gameObject();
  panel->prizeText = W::Label("Amount", prize->transform(), "+0", TextRole::Counter, onPanel, kMiddle, {50, 0}, {150, 80});
  auto* hard = W::Child("Hard", window, kTop, {180, -740}, {300, 100});
  W::Picture("Gems", hard->transform(), Theme::SpriteFor("icon/gems-2"), kMiddle, {-70, 0}, {90, 90});
  panel->hardText = W::Label("Amount", hard->transform(), "+0", TextRole::Counter, onPanel, kMiddle, {50, 0}, {150, 80});
  // The panel gets the whole gem group here, so one switch hides icon and amount together. For the
  // energy prize it holds the icon and the text separately.
  panel->hard = hard;
  Buttons(game->lifesButtonsData, window, 130);
  CloseControl(window, game);
  return panel;
}

// Each buy button starts or restarts the game once its purchase is announced, then hides its popup.
void WireBuys(BalloonMiniGameManager::ShopButtonsData& data, BalloonMiniGamePanel* panel,
              BalloonMiniGameManager* game, void (BalloonMiniGameManager::*action)()) {
  // A purchase may be announced after the game or its popup is gone. Both handlers then find an
  // empty Ref and do nothing.
  engine::Ref<BalloonMiniGameManager> gameRef = game;
  engine::Ref<BalloonMiniGamePanel> panelRef = panel;
  // The buttons are used without a null check, so Buttons must have filled this data before.
  for (auto* button : {data.freeButton.get(), data.hardButton.get(), data.adButton.get()}) {
    button->onBuy.Add([gameRef, action] {
      if (gameRef) (gameRef.get()->*action)();
    });
    button->onBuy.Add([panelRef] {
      if (panelRef) panelRef->Hide();
    });
  }
}

// ---------------------------------------------------------------- the field
BalloonMiniGamePlayer* BuildPlayer(Transform* field, BalloonMiniGameItemsManager* items,
                                   const BalloonMiniGameSettings* settings) {
  // The marks lie 200 below the lane's height. The character is 420 high and centred on the lane,
  // so its lower edge is at 210 and it seems to stand on the mark.
  for (int i = 0; i < 3; ++i)
    W::PanelAt("LaneMark" + std::to_string(i), field, PanelKind::Pill, kMiddle, {kLaneX[i], kLaneY - 200}, {220, 30})
        ->SetColor({1, 1, 1, 0.45f});
  // Starts on the middle lane, the same one a new run puts it back to.
  auto* go = W::Child("BalloonPlayer", field, kMiddle, {kLaneX[1], kLaneY}, {260, 420});
  auto* player = go->AddComponent<BalloonMiniGamePlayer>();
  // The tilt turns only this inner body. The outer object, which moves between the lanes, stays
  // upright.
  auto* body = W::Child("Body", go->transform(), kMiddle, {0, 0}, {260, 420});
  player->_moveTarget = body->transform();
  W::Picture("Balloon", body->transform(), Theme::SpriteFor("icon/balloon"), kMiddle, {0, 90}, {240, 240});
  player->mirel = W::Picture("Mirel", body->transform(), Theme::SpriteFor("icon/npc-mirel"), kMiddle, {0, -110}, {190, 190})->gameObject();
  player->zaphel = W::Picture("Zaphel", body->transform(), Theme::SpriteFor("icon/npc-zaphel"), kMiddle, {0, -110}, {190, 190})->gameObject();
  // Hangs on the outer object, 120 above its middle, so the tilt does not swing the point and
  // shift what can be caught.
  player->catchPoint = Point("CatchPoint", go->transform(), {0, 120});
  // A right turn adds 1 to the index, so the lanes must be added from left to right.
  for (int i = 0; i < 3; ++i) player->positions.push_back(Point(("Lane" + std::to_string(i)).c_str(), field, {kLaneX[i], kLaneY}));
  player->itemsManager = items;
  // The two tilts are equal and opposite. The return keeps its default rotation of zero, which
  // brings the body upright again.
  player->_leftTurnSettings.Rotation = {0, 0, 12};
  player->_rightTurnSettings.Rotation = {0, 0, -12};
  player->_returnSettings.Time = 0.2f;
  player->_leftTurnSettings.Ease = player->_rightTurnSettings.Ease = engine::Ease::OutQuad;
  player->_returnSettings.Ease = engine::Ease::InOutSine;
  // Without settings the component keeps its own move time of 0.18 seconds and reach of 150.
  if (settings) {
    player->moveDuration = settings->character.moveDuration;
    player->distaceToCatch = settings->character.distaceToCatch;
  }
  return player;
}

}  // namespace

// Puts the game together under the given parent and returns its root. With no settings it logs the
// error and still builds a complete tree, only with empty goals, rewards and prices.
GameObject* BuildBalloonMiniGame(Transform* parent) {
  const BalloonMiniGameSettings* settings = Settings();
  if (!settings)
    Logger::LogError("BalloonMiniGame", "The content has no balloon game settings; the game opens with none");
  auto* root = GameObject::Create("BalloonMiniGameManager", parent);
  // The canvas goes on the root before the manager, whose Awake takes it.
  W::OverlayCanvas(root, kSortingOrder);
  auto* sky = GameObject::Create("Sky", root->transform());
  W::Rect(sky, {0, 0}, {1, 1});
  sky->AddComponent<engine::Image>()->SetColor(Theme::Colors::TownBackground);
  W::Picture("Clouds", root->transform(), Theme::SpriteFor("icon/promo-balloon"), kMiddle, {0, 80}, {1080, 540})
      ->SetColor({1, 1, 1, 0.18f});

  auto* game = root->AddComponent<BalloonMiniGameManager>();
  if (settings) {
    game->itemsToCollectOnLevel = settings->itemsToCollectOnLevel;
    game->rewardToAddByStar = settings->rewardToAddByStar;
    game->endlessModeData = settings->endlessModeData;
    // Prices and ad item are copied one by one, because the same struct also holds the buttons,
    // which the popups fill in later. The ad item is a plain pointer into the content, so the
    // manager does not own it.
    game->startGameButtonsData.hardCurrencyCosts = settings->startGameButtonsData.hardCurrencyCosts;
    game->startGameButtonsData.adShopItem = settings->startGameButtonsData.adShopItem;
    game->lifesButtonsData.hardCurrencyCosts = settings->lifesButtonsData.hardCurrencyCosts;
    game->lifesButtonsData.adShopItem = settings->lifesButtonsData.adShopItem;
    game->audioData = settings->audioData;
  }

  // The field: objects fall from the spawn points down past the bottom line.
  auto* field = W::Child("Field", root->transform(), kMiddle, {0, 0}, {1080, 1920});
  auto* itemsObject = W::Child("Items", field->transform(), kMiddle, {0, 0}, {1080, 1920});
  auto* items = itemsObject->AddComponent<BalloonMiniGameItemsManager>();
  auto* poolObject = W::Child("Pool", field->transform(), kMiddle, {0, 0}, {10, 10});
  auto* pool = poolObject->AddComponent<BalloonMiniGameItemsPool>();
  // The pool gets template names and not objects, so both templates must be registered before it
  // can make anything from them.
  pool->itemTemplate = kItemTemplate;
  pool->bombItemTemplate = kBombTemplate;
  items->pool = pool;
  // Assigns only the base part that the content knows. The scene's points and the bomb sprite are
  // set after it, so this copy cannot overwrite them.
  if (settings) static_cast<BalloonMiniGameSettings::FallingData&>(items->data) = settings->falling;
  items->data.bottomPoint = Point("BottomPoint", field->transform(), {0, kBottomY});
  // Spawn point i has the x of lane i, so what starts there is in line with a lane the character
  // can reach.
  for (int i = 0; i < 3; ++i)
    items->data.spawnPoints.push_back(Point(("SpawnPoint" + std::to_string(i)).c_str(), field->transform(), {kLaneX[i], kSpawnY}));
  items->data.bombSprite = Theme::SpriteFor("icon/bomb-1");
  // Comes after the items manager, because the character keeps a reference to it for its catches.
  BuildPlayer(field->transform(), items, settings);
  game->particlesParent = W::Child("Particles", root->transform(), kMiddle, {0, 0}, {1080, 1920})->GetComponent<engine::RectTransform>();

  BallonMiniGameHUD* hud = BuildHUD(root, game);
  // The close button for play. The popups have their own, since they lie on a higher order than
  // this one.
  engine::Button* close = W::ThemedButton("CloseButton", root->transform(), ButtonKind::Danger, "icon/button-close", "",
                                          {1, 1}, {-80, -470}, {120, 120}, {0.62f, 0.5f});
  W::OnClick(close, game, &BalloonMiniGameManager::CloseMiniGame);
  game->miniGameHUD = hud;
  hud->startPanel = BuildStartPopup(root, game);
  hud->lifePanel = BuildLifesPopup(root, game);
  // Both popups must exist by now, as the wiring uses their panels and buttons. A purchase in the
  // first starts the run, and one in the second restarts it after a game over.
  WireBuys(game->startGameButtonsData, hud->startPanel.get(), game, &BalloonMiniGameManager::StartGame);
  WireBuys(game->lifesButtonsData, hud->lifePanel.get(), game, &BalloonMiniGameManager::AddLifeAndUnPause);
  // Both popups are built in full and then switched off, so neither is seen until the game asks
  // for it.
  hud->startPanel->gameObject()->SetActive(false);
  hud->lifePanel->gameObject()->SetActive(false);
  return root;
}

void RegisterBalloonMiniGameTemplates() {
  auto& templates = engine::Engine::Current().templates;
  // The three templates are registered together, so finding the first means a call was made
  // before, and a repeated call changes nothing.
  if (templates.Has(::UI::ScreenTemplates::BalloonMiniGameManager)) return;
  templates.Register(::UI::ScreenTemplates::BalloonMiniGameManager, [](Transform* parent) { return BuildBalloonMiniGame(parent); });
  // A template maker takes only the parent, so the two lambdas fix whether the object is an item
  // or a bomb.
  templates.Register(kItemTemplate, [](Transform* parent) { return BuildFallingObject(parent, false); });
  templates.Register(kBombTemplate, [](Transform* parent) { return BuildFallingObject(parent, true); });
}

}  // namespace Game::MiniGame::Balloon::Builders
