/*
 * Turns game-wide events and HUD clicks into popups, windows and button states. OnEnable
 * subscribes the handlers and OnDisable removes the same ones; Start sets the first visibility of
 * the buttons from the saved tutorials. A handler goes through Create for a popup built from a
 * template key, or through Window for a window the room already holds; both log and give null when
 * there is nothing to open, so the result is tested before it is used. Popups that must wait run
 * as routines, two of which watch the flags set by the show/hide handlers.
 */
#include "screens/ui/UIController.h"

#include "core/GameAction.h"
#include "core/Logger.h"
#include "core/UI_Actions.h"
#include "core/audio/AudioController.h"
#include "core/database/GlobalEventManager.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/ContentAssetIds.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "screens/daily/UIDailyQuestsController.h"
#include "screens/ui/ScreenSeams.h"
#include "shop/AnalyticsController.h"

namespace UI {

namespace {
constexpr float kWorldUnlockedDelay = 1.0f;
constexpr float kRateUsDelay = 1.0f;
constexpr float kTreasureBagHintDelay = 1.0f;
}  // namespace

// The controller that woke last is the one reached through Instance.
void UIController::Awake() { Instance = this; }

// A handler added here needs its matching Remove in OnDisable, or it stays subscribed and keeps
// opening popups while the component is disabled.
void UIController::OnEnable() {
  UI_Actions::MergingPanelClosed.Add(this, &UIController::MergingPanelClosed);
  UI_Actions::ShowTownUI.Add(this, &UIController::OnTownTaskListClicked);
  GameAction::NextWorldUnlocked.Add(this, &UIController::OnNextWorldUnlocked);
  GameAction::OnNoInternetConnection.Add(this, &UIController::OnNoInternetConnection);
  UI_Actions::ShowMergingPanel.Add(this, &UIController::OnMergingPanelClicked);
  UI_Actions::ShowHomeButtons.Add(this, &UIController::ShowBottomButtonsPanels);
  GameAction::EnableCollectionButton.Add(this, &UIController::EnableCollectionButton);
  GameAction::EnableShopButton.Add(this, &UIController::EnableShopButton);
  // The end of the whole tutorial shows two buttons during play. At the next start the same two
  // buttons follow the tutorial configured for each of them instead.
  GameAction::CompletedWholeTutorial.Add(this, &UIController::EnableWheelOfFortuneButton);
  GameAction::CompletedWholeTutorial.Add(this, &UIController::EnableDailyQuestsButton);
  GameAction::EnableSkinsButton.Add(this, &UIController::EnableSkinsButton);
  GameAction::OnNewWorldItemsSold.Add(this, &UIController::OnNextWorldItemsSold);
  GameAction::OnRateUsShown.Add(this, &UIController::OnRateUsPanelShown);
  GameAction::OnStarterPackShown.Add(this, &UIController::OnStarterPackPanelShown);
  GameAction::OnStarterPackBought.Add(this, &UIController::OnStarterPackBought);
  GameAction::OnNoEnergy.Add(this, &UIController::OnNoEnergy);
  GameAction::OnRateUsPopupShowHide.Add(this, &UIController::OnRateUsPopupShowHide);
  GameAction::OnLevelUpPopupShowHide.Add(this, &UIController::OnPopupShowHide);
  GameAction::OnBalloonMiniGamePanelShown.Add(this, &UIController::OnBalloonMiniGameInfoPanelShown);
  GameAction::OnBalloonMiniGameShown.Add(this, &UIController::OnBalloonMiniGameClicked);
  UI_Actions::OnWandTutorialTryShown.Add(this, &UIController::OnWandTutorialTryShow);
  GameAction::OnBombTutorialPopUpTryShown.Add(this, &UIController::OnBombTutorialTryShow);
  UI_Actions::OnWheelOfFortuneShown.Add(this, &UIController::OnWheelOfFortuneShownForFree);
  UI_Actions::OnTreasureBagTutorialTryShown.Add(this, &UIController::OnTreasureBagTutorialTryShown);
  GameAction::OnHalloweenMiniGameShown.Add(this, &UIController::OnHalloweenMiniGameClicked);
  // The instance is asked for only while the application isn't quitting. The reference is kept so
  // that OnDisable can unsubscribe without asking for the instance again.
  if (!GlobalEventManager::applicationIsQuitting()) globalEvents_ = GlobalEventManager::Instance();
  if (globalEvents_) {
    engine::Ref<UIController> self = this;
    // Unlike the member handlers above, a lambda can't be named again for removal, so the token is
    // stored. The captured reference is tested at each call, because the event may outlive this
    // controller.
    dailyShortcutToken_ = globalEvents_->OnDailyQuestButtonClickedOnGrid.Add([self] {
      if (self) self->OnDailyQuestsClicked();
    });
  }
}

void UIController::OnDisable() {
  UI_Actions::MergingPanelClosed.Remove(this, &UIController::MergingPanelClosed);
  UI_Actions::ShowTownUI.Remove(this, &UIController::OnTownTaskListClicked);
  GameAction::NextWorldUnlocked.Remove(this, &UIController::OnNextWorldUnlocked);
  GameAction::OnNoInternetConnection.Remove(this, &UIController::OnNoInternetConnection);
  UI_Actions::ShowMergingPanel.Remove(this, &UIController::OnMergingPanelClicked);
  UI_Actions::ShowHomeButtons.Remove(this, &UIController::ShowBottomButtonsPanels);
  GameAction::EnableCollectionButton.Remove(this, &UIController::EnableCollectionButton);
  GameAction::EnableShopButton.Remove(this, &UIController::EnableShopButton);
  GameAction::CompletedWholeTutorial.Remove(this, &UIController::EnableWheelOfFortuneButton);
  GameAction::CompletedWholeTutorial.Remove(this, &UIController::EnableDailyQuestsButton);
  GameAction::EnableSkinsButton.Remove(this, &UIController::EnableSkinsButton);
  GameAction::OnNewWorldItemsSold.Remove(this, &UIController::OnNextWorldItemsSold);
  GameAction::OnRateUsShown.Remove(this, &UIController::OnRateUsPanelShown);
  GameAction::OnStarterPackShown.Remove(this, &UIController::OnStarterPackPanelShown);
  GameAction::OnStarterPackBought.Remove(this, &UIController::OnStarterPackBought);
  GameAction::OnNoEnergy.Remove(this, &UIController::OnNoEnergy);
  GameAction::OnRateUsPopupShowHide.Remove(this, &UIController::OnRateUsPopupShowHide);
  GameAction::OnLevelUpPopupShowHide.Remove(this, &UIController::OnPopupShowHide);
  GameAction::OnBalloonMiniGamePanelShown.Remove(this, &UIController::OnBalloonMiniGameInfoPanelShown);
  GameAction::OnBalloonMiniGameShown.Remove(this, &UIController::OnBalloonMiniGameClicked);
  UI_Actions::OnWandTutorialTryShown.Remove(this, &UIController::OnWandTutorialTryShow);
  GameAction::OnBombTutorialPopUpTryShown.Remove(this, &UIController::OnBombTutorialTryShow);
  UI_Actions::OnWheelOfFortuneShown.Remove(this, &UIController::OnWheelOfFortuneShownForFree);
  UI_Actions::OnTreasureBagTutorialTryShown.Remove(this, &UIController::OnTreasureBagTutorialTryShown);
  GameAction::OnHalloweenMiniGameShown.Remove(this, &UIController::OnHalloweenMiniGameClicked);
  if (globalEvents_) globalEvents_->OnDailyQuestButtonClickedOnGrid.Remove(dailyShortcutToken_);
  dailyShortcutToken_ = 0;
}

// Needs the preferences and their tutorial data to exist by now, as both are dereferenced
// directly. A button whose tutorial isn't completed is switched off here, whatever state it was
// built with, and waits for its Enable handler.
void UIController::Start() {
  const TutorialSaveData& tutorials = *UserPreferences::Instance()->tutorialSaveData();
  // Holds the addresses of the button members rather than copies of the references, each beside
  // the tutorial that unlocks it. A further button with an introducing tutorial needs a row here
  // and an Enable handler.
  const std::pair<const engine::Ref<engine::Button>*, TutorialType> buttons[] = {
      {&_collectionButton, _showCollectionButtonAfterTutorial},
      {&_skinsButton, _showSkinsButtonAfterTutorial},
      {&_shopButton, _showShopButtonAfterTutorial},
      {&_wheelOfFortuneButton, _showWheelOfFortuneButtonAfterTutorial},
      {&_dailyQuestsButton, _showDailyQuestsAfterTutorial},
  };
  // Completion is looked up by the enumerator's name, so renaming a TutorialType value changes
  // which saved entry is found.
  for (const auto& [button, tutorial] : buttons)
    SetButtonActive(*button, tutorials.TutorialIsCompleted(EnumName(tutorial)));
}

// The set remembers keys, not popups. Two popups with unset keys therefore share one report, which
// names whichever was asked for first; the text in what serves the log only.
engine::GameObject* UIController::Create(const std::string& key, const char* what) {
  if (key.empty() || !engine::Engine::Current().templates.Has(key)) {
    // Reported once: some requests come every frame (no connection), and one line says it all.
    if (reportedMissing_.insert(key).second)
      Logger::LogError(this, std::string("Cannot open ") + what + ": no template is registered under \"" + key +
                                 "\"; register it when the game is assembled");
    return nullptr;
  }
  return engine::Instantiate(key, nullptr);
}

// Reports at every call, unlike Create, since a window is asked for by a click or a single event.
// The window is returned in whatever state it is in; making it visible is left to the caller or to
// the code the caller hands it to.
engine::GameObject* UIController::Window(const engine::Ref<engine::GameObject>& window, const char* what) {
  if (!window) Logger::LogError(this, std::string("Cannot open ") + what + ": the game room has no such window");
  return window.get();
}

// Switches the button's whole object, so a hidden button disappears instead of turning grey. A
// button the room doesn't have is skipped silently.
void UIController::SetButtonActive(const engine::Ref<engine::Button>& button, bool active) {
  if (button) button->gameObject()->SetActive(active);
}

// Sound is optional: without an audio controller the popup still opens, silently.
void UIController::PlaySound(AudioType type) {
  if (auto* audio = AudioController::instance()) audio->UseSound(type);
}

void UIController::MergingPanelClosed() {
  // Cleared before the event goes out, so a listener that asks for the board again isn't turned
  // away by the guard in OnMergingPanelClicked.
  currentMergingScreen = nullptr;
  ShowEvents.Invoke();
}

void UIController::OnTownTaskListClicked() {
  // The reference empties when the list is destroyed, so the guard lifts by itself and no close
  // handler is needed.
  if (currentTownTaskList) return;
  currentTownTaskList = Create(_uiTownTaskListTemplate, "the town task list");
}

void UIController::OnNextWorldUnlocked() { StartRoutine(OnNewWorldUnlocked()); }

void UIController::OnNoInternetConnection() {
  // Requests can repeat every frame while offline, and this keeps them to one popup. Once the
  // player's popup is destroyed, the next request builds a new one.
  if (uiNoConnectionInstance) return;
  uiNoConnectionInstance = Create(_uiNoConnection, "the no-connection popup");
}

void UIController::OnMergingPanelClicked() {
  // A tap on the home's merge button while the first game's board is opening would build a
  // second board with a second world grid over the first.
  if (currentMergingScreen) return;
  currentMergingScreen = Create(_mergingControllerTemplate, "the merge screen");
  if (!currentMergingScreen) return;
  // Raised only once the board exists; if its template is missing, the home buttons stay and the
  // player isn't left on an empty screen.
  HideEvents.Invoke();
}

void UIController::ShowBottomButtonsPanels(bool show) {
  if (show)
    ShowEvents.Invoke();
  else
    HideEvents.Invoke();
}

void UIController::EnableCollectionButton() { SetButtonActive(_collectionButton, true); }
void UIController::EnableShopButton() { SetButtonActive(_shopButton, true); }
void UIController::EnableWheelOfFortuneButton() { SetButtonActive(_wheelOfFortuneButton, true); }
void UIController::EnableDailyQuestsButton() { SetButtonActive(_dailyQuestsButton, true); }
void UIController::EnableSkinsButton() { SetButtonActive(_skinsButton, true); }

void UIController::OnNextWorldItemsSold() {
  // Asking also settles a backpack worth no coins (its energy is paid at once).
  auto [show, amounts] = ScreenSeams::CanShowSoldItemsPanel();
  // Runs after the call above on purpose of order: the settling has already happened even when no
  // popup follows.
  if (!show) return;
  engine::GameObject* popup = Create(_uiWorldUnlockedItemsSoldTemplate, "the sold-items popup");
  if (!popup) return;
  ScreenSeams::Get().showWorldUnlockedItemsSold(popup, amounts.first, amounts.second);
  PlaySound(_enterNewWorldSoldItemsSound);
}

void UIController::OnRateUsPanelShown() { StartRoutine(OnShowRateUsPopupRoutine()); }

void UIController::OnStarterPackPanelShown() {
  // The HUD button appears only together with a popup that was really built, so a missing template
  // doesn't reveal it.
  if (!Create(_uiStarterPack, "the starter-pack popup")) return;
  if (_starterPackButton && !_starterPackButton->gameObject()->activeSelf()) SetButtonActive(_starterPackButton, true);
}

void UIController::OnStarterPackBought() { SetButtonActive(_starterPackButton, false); }

void UIController::OnNoEnergy() {
  // The counter is only read here and compared for equality. With a threshold of 3, counts 1, 2
  // and 4 give the no-energy popup and count 3 gives the starter pack, so a counter that skipped 3
  // would skip the offer.
  const int threshold = LoadedTuning().energyPanelShownCountToShowStarterPack();
  const PlayerData& player = *UserPreferences::Instance()->playerData();
  // A bought pack ends the offer for good; the player gets the refills instead.
  if (!player._starterPackBought && threshold == player._energyPanelShownCount) {
    // Goes through the event's own handler so that the HUD button is revealed along with the
    // popup.
    OnStarterPackPanelShown();
    return;
  }
  Create(_uiNoEnergyTemplate, "the no-energy popup");
}

// Read by OnShowRateUsPopupRoutine, which holds the next rate-us popup back while this is true.
void UIController::OnRateUsPopupShowHide(bool shown) { isRateUsPopupShown = shown; }
// Driven by the level-up popup alone. OnNewWorldUnlocked waits for false with the merge button
// disabled, so every shown report must be followed by a hidden one or the board stays locked.
void UIController::OnPopupShowHide(bool shown) { isPopupShown = shown; }

void UIController::OnBalloonMiniGameInfoPanelShown() {
  Create(_uiBalloonMiniGameInfoPanel, "the balloon game's information popup");
}

void UIController::OnBalloonMiniGameClicked() { Create(_uiBalloonMiniGamePanel, "the balloon game"); }

void UIController::OnWandTutorialTryShow() {
  PlayerData& player = *UserPreferences::Instance()->playerData();
  if (player._WandTutorialShown) return;
  // The flag below is set only when the hint was built; with a missing template the next request
  // tries again.
  if (!Create(_wandTutorialPopup, "the wand hint")) return;
  // The flag reaches the player file with its next write.
  player._WandTutorialShown = true;
}

void UIController::OnBombTutorialTryShow() {
  // The hint sets the flag itself when it closes, so two requests before that show two hints.
  if (UserPreferences::Instance()->playerData()->_BombTutorialShown) return;
  Create(_bombTutorialPopUp, "the bomb hint");
}

// Takes the same path as a click on the HUD button; nothing about the price of a spin is decided
// here.
void UIController::OnWheelOfFortuneShownForFree() { OnWheelOfFortuneClicked(); }

void UIController::OnTreasureBagTutorialTryShown() { StartRoutine(OnTreasureBagTutorialTryShownRoutine()); }

void UIController::OnHalloweenMiniGameClicked() { Create(_uiHalloweenMiniGamePanel, "the candy game"); }

void UIController::OnShopClicked() {
  engine::GameObject* window = Window(_uiShopPanel, "the shop");
  if (!window) return;
  // Activated first, so showShop receives a window that is already switched on.
  window->SetActive(true);
  ScreenSeams::Get().showShop(window);
}

void UIController::OnWheelOfFortuneClicked() {
  engine::GameObject* window = Window(_uiWheelOfFortunePanel, "the wheel of fortune");
  if (!window) return;
  // The window is handed over without being activated here, unlike the shop and the skins.
  ScreenSeams::Get().openWheelOfFortune(window);
}

void UIController::OnSkinClicked() {
  engine::GameObject* window = Window(_uiSkinsPanel, "the skins window");
  if (!window) return;
  window->SetActive(true);
  ScreenSeams::Get().initSkins(window);
}

void UIController::OnCollectionClicked() {
  engine::GameObject* book = Create(_uiCollectionTemplate, "the collection book");
  if (!book) return;
  // The camera is looked up when the book opens and handed to its canvas. A book without a canvas
  // stays open and simply gets no camera.
  if (auto* canvas = book->GetComponentInChildren<engine::Canvas>(true)) canvas->SetWorldCamera(engine::Camera::main());
}

void UIController::OnDailyQuestsClicked() {
  engine::GameObject* window = Window(_uiDailyQuestsPanel, "the daily quests");
  if (!window) return;
  // The view's Open takes over from here; this method doesn't activate the window itself. The
  // component is checked because the window can exist without it.
  if (auto* daily = window->GetComponent<Quests::UIDailyQuestsController>())
    daily->Open();
  else
    Logger::LogError(this, "Cannot open the daily quests: their window has no daily-quest view");
}

void UIController::OnPlayerLevelInfoClicked() { Create(_uiPlayerLevelInfo, "the player-level information"); }

void UIController::OnWorldMapClicked() { Create(_uiWorldMapTemplate, "the world map"); }

void UIController::OnSettingsButtonClicked() { Create(_uiSettings, "the settings popup"); }

// The merge button is disabled before the waits, so the player can't open a board between the
// unlocking and the popup. If a level-up popup closes 5 seconds after the event, the
// world-completed popup comes at about 6 seconds; with none open it comes after 1.
engine::Routine UIController::OnNewWorldUnlocked() {
  if (_mergeButton) _mergeButton->SetInteractable(false);
  co_await engine::WaitUntil([this] { return !isPopupShown; });
  co_await engine::WaitForSeconds(kWorldUnlockedDelay);
  if (engine::GameObject* popup = Create(_uiWorldUnlockedTemplate, "the world-completed popup")) {
    ScreenSeams::Get().showWorldUnlocked(popup);
    PlaySound(_enterNewWorldSound);
    // Sent only when the popup was built, and skipped when there is no analytics controller.
    if (auto* analytics = AnalyticsController::Instance()) analytics->OnWorldCompleted();
  }
  // Given back in any case, so a broken popup never leaves the player locked out of the board.
  if (_mergeButton) _mergeButton->SetInteractable(true);
}

// Waits, lets an earlier rate-us popup close, then waits again so the new one doesn't follow
// instantly. With none open it comes after about 2 seconds; if one closes 5 seconds after the
// request, it comes at about 6.
engine::Routine UIController::OnShowRateUsPopupRoutine() {
  co_await engine::WaitForSeconds(kRateUsDelay);
  co_await engine::WaitUntil([this] { return !isRateUsPopupShown; });
  co_await engine::WaitForSeconds(kRateUsDelay);
  Create(_uiRateUs, "the rate-us popup");
}

engine::Routine UIController::OnTreasureBagTutorialTryShownRoutine() {
  co_await engine::WaitForSeconds(kTreasureBagHintDelay);
  UserPreferences& prefs = *UserPreferences::Instance();
  // Tested after the delay, not when the request arrives. Two requests within the same second both
  // start a routine, but the first to wake sets the flag and the second ends here, because there
  // is no wait between the test and the set.
  if (prefs.playerData()->_TreasureBagTutorialShown) co_return;
  prefs.playerData()->_TreasureBagTutorialShown = true;
  // Written at once and before the popup is created, so the hint counts as shown even if the game
  // ends right after. The wand hint instead leaves its flag to the next write.
  prefs.SavePlayerData();
  Create(_uITreasureBagTutorialPopup, "the treasure-bag hint");
}

}  // namespace UI
