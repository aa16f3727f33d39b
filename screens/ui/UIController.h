#pragma once
// UI::UIController: the game room's screen manager. Game-wide events reach the screens here: it
// answers them by creating a popup or panel from its template, opening one of the room's
// windows, switching HUD buttons on or off, or waiting a moment before it shows a popup. It
// decides nothing about the game itself; two flags keep the world-completed and rate-us popups
// from landing on top of a level-up or an earlier rate-us popup.
#include <set>
#include <string>

#include "core/database/AudioType.h"
#include "core/database/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

class GlobalEventManager;

namespace UI {

class UIController : public engine::Component {
 public:
  static inline engine::Ref<UIController> Instance;

  // Show and hide the home-screen buttons.
  engine::ActionList ShowEvents;
  engine::ActionList HideEvents;

  // Template keys (see ScreenTemplates.h), set by the builder.
  std::string _mergingControllerTemplate;
  std::string _uiTownTaskListTemplate;
  std::string _uiCollectionTemplate;
  std::string _uiNoEnergyTemplate;
  std::string _uiWorldUnlockedTemplate;
  std::string _uiWorldUnlockedItemsSoldTemplate;
  std::string _uiWorldMapTemplate;
  // The room's windows.
  engine::Ref<engine::GameObject> _uiShopPanel;
  engine::Ref<engine::GameObject> _uiWheelOfFortunePanel;
  engine::Ref<engine::GameObject> _uiSkinsPanel;
  engine::Ref<engine::GameObject> _uiDailyQuestsPanel;
  std::string _uiBalloonMiniGamePanel;
  std::string _uiHalloweenMiniGamePanel;
  std::string _uiPlayerLevelInfo;
  std::string _uiNoConnection;
  std::string _wandTutorialPopup;
  std::string _bombTutorialPopUp;
  std::string _uITreasureBagTutorialPopup;
  std::string _uiSettings;
  std::string _uiRateUs;
  std::string _uiStarterPack;
  std::string _uiBalloonMiniGameInfoPanel;
  engine::Ref<engine::RectTransform> bottomPanel;
  engine::Ref<engine::RectTransform> buttonsPanel;
  engine::Ref<engine::Button> _townBuildButton;
  engine::Ref<engine::Button> _mergeButton;
  engine::Ref<engine::Button> _shopButton;
  engine::Ref<engine::Button> _wheelOfFortuneButton;
  engine::Ref<engine::Button> _dailyQuestsButton;
  engine::Ref<engine::Button> _collectionButton;
  engine::Ref<engine::Button> _skinsButton;
  engine::Ref<engine::Button> _balloonMiniGameButton;
  engine::Ref<engine::Button> _halloweenMiniGameButton;
  engine::Ref<engine::Button> _starterPackButton;
  // The tutorial whose completion shows each button at start.
  TutorialType _showCollectionButtonAfterTutorial = TutorialType::Merging;
  TutorialType _showSkinsButtonAfterTutorial = TutorialType::Merging;
  TutorialType _showShopButtonAfterTutorial = TutorialType::Merging;
  TutorialType _showWheelOfFortuneButtonAfterTutorial = TutorialType::Merging;
  TutorialType _showDailyQuestsAfterTutorial = TutorialType::Merging;
  AudioType _enterNewWorldSound = AudioType::Wszytkie_przyciski;
  AudioType _enterNewWorldSoldItemsSound = AudioType::Wszytkie_przyciski;

  // Run-time state: the last no-connection popup and town task list (none once destroyed), and
  // whether a level-up or a rate-us popup is open.
  engine::Ref<engine::GameObject> uiNoConnectionInstance;
  engine::Ref<engine::GameObject> currentTownTaskList;
  // The merge screen opened last, until it closes: one board at a time.
  engine::Ref<engine::GameObject> currentMergingScreen;
  bool isPopupShown = false;
  bool isRateUsPopupShown = false;

  // The tutorials point at these.
  engine::Button* townBuildButton() const { return _townBuildButton.get(); }
  engine::Button* mergeButton() const { return _mergeButton.get(); }
  engine::Button* shopButton() const { return _shopButton.get(); }
  engine::Button* collectionButton() const { return _collectionButton.get(); }
  engine::Button* skinsButton() const { return _skinsButton.get(); }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  // Shows the buttons whose introducing tutorial is done (all of them with tutorials off).
  void Start() override;

  // Handlers of the hubs' events.
  void MergingPanelClosed();
  void OnTownTaskListClicked();
  void OnNextWorldUnlocked();
  void OnNoInternetConnection();
  void OnMergingPanelClicked();
  void ShowBottomButtonsPanels(bool show);
  void EnableCollectionButton();
  void EnableShopButton();
  void EnableWheelOfFortuneButton();
  void EnableDailyQuestsButton();
  void EnableSkinsButton();
  void OnNextWorldItemsSold();
  void OnRateUsPanelShown();
  void OnStarterPackPanelShown();
  void OnStarterPackBought();
  // The starter pack is offered instead of the no-energy popup the time the counter reaches the
  // tuning's threshold.
  void OnNoEnergy();
  void OnRateUsPopupShowHide(bool shown);
  void OnPopupShowHide(bool shown);
  void OnBalloonMiniGameInfoPanelShown();
  void OnBalloonMiniGameClicked();
  void OnWandTutorialTryShow();
  void OnBombTutorialTryShow();
  void OnWheelOfFortuneShownForFree();
  void OnTreasureBagTutorialTryShown();
  void OnHalloweenMiniGameClicked();

  // Actions of the HUD buttons.
  void OnShopClicked();
  void OnWheelOfFortuneClicked();
  void OnSkinClicked();
  void OnCollectionClicked();
  void OnPlayerLevelInfoClicked();
  void OnWorldMapClicked();
  void OnSettingsButtonClicked();
  // The calendar button and the daily shortcut on the merge screen.
  void OnDailyQuestsClicked();

 private:
  engine::Routine OnNewWorldUnlocked();
  engine::Routine OnShowRateUsPopupRoutine();
  engine::Routine OnTreasureBagTutorialTryShownRoutine();
  // The template built at the scene's root, or none (reported once per key) when no template
  // is registered under the key.
  engine::GameObject* Create(const std::string& key, const char* what);
  // The room's window, or none (reported) when the room has none.
  engine::GameObject* Window(const engine::Ref<engine::GameObject>& window, const char* what);
  static void SetButtonActive(const engine::Ref<engine::Button>& button, bool active);
  static void PlaySound(AudioType type);

  std::set<std::string> reportedMissing_;
  // The merge screen's daily shortcut reaches the screen manager through the global events.
  engine::Ref<GlobalEventManager> globalEvents_;
  engine::EventToken dailyShortcutToken_ = 0;
};

}  // namespace UI
