#pragma once
// The template keys of the windows and popups the screen manager opens. The subsystem that owns
// each window registers its builder under its key (engine::TemplateRegistry) when the game is
// assembled; a key nobody registered is reported once and opens nothing.
namespace UI::ScreenTemplates {

inline constexpr const char* MergingController = "MergingController";
inline constexpr const char* UITownTasksList = "UITownTasksList";
inline constexpr const char* UICollection = "UICollection";
inline constexpr const char* NoEnergy = "NoEnergy";
inline constexpr const char* UIWorldUnlocked = "UIWorldUnlocked";
inline constexpr const char* UI_WorldUnlockedItemsSold = "UI_WorldUnlockedItemsSold";
inline constexpr const char* UI_WorldMapList = "UI_WorldMapList";
inline constexpr const char* BalloonMiniGameManager = "BalloonMiniGameManager";
inline constexpr const char* HalloweenMinigame = "HalloweenMinigame";
inline constexpr const char* PlayerLevelInfo = "PlayerLevelInfo";
inline constexpr const char* UINoConnection = "UINoConnection";
inline constexpr const char* UIWandTutorialPopup = "UIWandTutorialPopup";
inline constexpr const char* UIBombTutorialPopUp = "UIBombTutorialPopUp";
inline constexpr const char* UITreasureBagPopup = "UITreasureBagPopup";
inline constexpr const char* UISettings = "UISettings";
inline constexpr const char* UIRateUs = "UIRateUs";
inline constexpr const char* UIStarterPack = "UIStarterPack";
inline constexpr const char* UI_BalloonMiniGameInfoPanel = "UI_BalloonMiniGameInfoPanel";
// The windows that live in the game room and are opened and closed there; the HUD builder
// makes each once, inactive, when its template is registered.
inline constexpr const char* UI_ShopPanel = "UI_ShopPanel";
inline constexpr const char* UIWheelOfFortunePanel = "UIWheelOfFortunePanel";
inline constexpr const char* UI_SkinsPanel = "UI_SkinsPanel";
inline constexpr const char* UIDailyQuestsPanel = "UIDailyQuestsPanel";

}  // namespace UI::ScreenTemplates
