/*
 * Empties the four static event hubs, one ClearAll per hub. The events are static inline members,
 * so they live as long as the program and are not tied to an engine context the way Singleton
 * state is. Handlers added under one engine would therefore still be registered under the next
 * unless these functions run in between. Each hub clears only its own events, so a full reset
 * takes all four calls.
 */
#include "core/AudioActions.h"
#include "core/GameAction.h"
#include "core/ShopActions.h"
#include "core/UI_Actions.h"

// Clears event by event, because the hub keeps no list of its fields. The calls follow the
// declaration order in GameAction.h, which lets the two lists be compared side by side. An event
// added there needs a line here too, or its handlers survive the reset.
void GameAction::ClearAll() {
  GenerateItemFromBag.Clear();
  QuestActivated.Clear();
  QuestWhimProg.Clear();
  QuestWhimProgressChanged.Clear();
  ItemMergedOnWorldGrid.Clear();
  WhimSpeecBubbleSettedUp.Clear();
  ItemGrabbed.Clear();
  TileGrabbed.Clear();
  TileNotGrabbed.Clear();
  GameManagerInitialized.Clear();
  MergingGridRefreshed.Clear();
  QuestShouldCheck.Clear();
  CurrencyAdded.Clear();
  AddCurrencyWithVisuals.Clear();
  CurrencyUIShouldRefresh.Clear();
  BackpackMenuOpenned.Clear();
  UIQuestShouldRefresh.Clear();
  SelectionChangedOnWorldMergingGrid.Clear();
  GeneratorClicked.Clear();
  GeneratorUnclicked.Clear();
  TownElementBought.Clear();
  SpawnerRefresh.Clear();
  NextWorldUnlocked.Clear();
  ChestShouldDropItem.Clear();
  QuestItemsGiving.Clear();
  NPCLeveledUp.Clear();
  OnNPCReadyToTake.Clear();
  OnNPCSetupAsReadyToTake.Clear();
  OnNPCTaken.Clear();
  OnFurnitureShown.Clear();
  OnIndicatorClicked.Clear();
  OnNoInternetConnection.Clear();
  OnNoEnergy.Clear();
  OnNewWorldSetuped.Clear();
  OnNewWorldItemsSold.Clear();
  OnRateUsShown.Clear();
  OnStarterPackShown.Clear();
  OnStarterPackBought.Clear();
  OnRateUsPopupShowHide.Clear();
  OnLevelUpPopupShowHide.Clear();
  DuplicateTimeLeft.Clear();
  OnFurnitureAvailabled.Clear();
  OnBalloonMiniGameShown.Clear();
  OnBalloonMiniGamePanelShown.Clear();
  OnBombTutorialPopUpTryShown.Clear();
  OnDuringCooldown.Clear();
  DuplicateTimeElapased.Clear();
  AddExperience.Clear();
  TryLevelUp.Clear();
  QuestItemGived.Clear();
  ItemsMerged.Clear();
  SetInfoClickInteractable.Clear();
  ShowTutorial.Clear();
  InvokeTutorialEndAction.Clear();
  ScrollBgToRect.Clear();
  ShowTownNPCs.Clear();
  NewBagAdded.Clear();
  InfoButtonClicked.Clear();
  ItemGenerated.Clear();
  TryStartTutorial.Clear();
  ItemPuttedIntoBackpack.Clear();
  ItemTakedFromBackpack.Clear();
  TreasureBagClicked.Clear();
  ItemPuttedIntoTreasureBag.Clear();
  ItemDropedFromChest.Clear();
  EnableCollectionButton.Clear();
  EnableShopButton.Clear();
  CompletedWholeTutorial.Clear();
  EnableSkinsButton.Clear();
  CompleteDaily.Clear();
  DailyPlayedMinigame.Clear();
  RefreshDailyUI.Clear();
  DailyTaskFinished.Clear();
  OnHalloweenMiniGameShown.Clear();
}

// Covers the screen requests only; GameAction handlers stay registered until their own ClearAll
// runs.
void UI_Actions::ClearAll() {
  MergingPanelClosed.Clear();
  ShowMergingPanel.Clear();
  ShowTownUI.Clear();
  ShowHomeButtons.Clear();
  OnWandTutorialTryShown.Clear();
  OnWheelOfFortuneShown.Clear();
  OnTreasureBagTutorialTryShown.Clear();
}

// As with the other hubs, a new field in ShopActions needs its own Clear here.
void ShopActions::ClearAll() {
  UpdateShopItems.Clear();
  EquipWeapon.Clear();
  RemoveWeapon.Clear();
  UpdateSkin.Clear();
  ShopClosed.Clear();
  OnBought.Clear();
  OnShopItemBought.Clear();
}

// Kept next to the other hubs so that all the lists to maintain sit in one place.
void AudioActions::ClearAll() {
  SoundsPermissonChanged.Clear();
}
