/*
 * Gives senders and handlers a common set of typed static events, so that each side includes this
 * header and not the other's. A sender invokes a field, and handlers registered on that same field
 * receive the arguments its type lists. Since the fields are static inline, every source file
 * shares one object per event and no separate definition is needed. Payload classes are mostly
 * just forward-declared, so a handler that looks inside one must include its real header.
 */
#pragma once
// GameAction: the hub of game-wide events (merges, items, quests, currencies, NPCs, towns,
// worlds, tutorials, popups and mini-games). Every field is declared even when nothing raises
// or handles it yet, so subsystems can meet here without knowing each other.
#include "core/EventTypes.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

struct GameAction {
  // The parameter pack may be empty: Ev<> is engine::Event<>, an event that carries no arguments.
  template <class... A>
  using Ev = engine::Event<A...>;
  using Rect = engine::RectTransform*;

  // Raw pointers in these payloads express no ownership, so a handler that keeps one past the call
  // must ensure by other means that the object still exists.
  static inline Ev<const Item*, UIBag*> GenerateItemFromBag;
  // A shared_ptr payload differs from the raw pointers: a handler that stores a copy keeps the
  // object alive.
  static inline Ev<std::shared_ptr<QuestProgress>> QuestActivated;
  static inline Ev<std::shared_ptr<WhimProgression>> QuestWhimProg;
  static inline Ev<std::shared_ptr<WhimProgression>> QuestWhimProgressChanged;
  static inline Ev<const Item*, const Item*, ITileManager*> ItemMergedOnWorldGrid;
  static inline Ev<> WhimSpeecBubbleSettedUp;
  static inline Ev<> ItemGrabbed;
  static inline Ev<> TileGrabbed;
  static inline Ev<> TileNotGrabbed;
  static inline Ev<> GameManagerInitialized;
  static inline Ev<> MergingGridRefreshed;
  static inline Ev<> QuestShouldCheck;
  // CurrencyType can travel by value although its enumerators are not visible here, because its
  // opaque declaration fixes the underlying type as int.
  static inline Ev<CurrencyType, int> CurrencyAdded;
  // Vec3 is passed by value, so its forward declaration in EventTypes.h is not enough and the
  // complete type is needed.
  static inline Ev<CurrencyType, int, engine::Vec3, engine::Vec3> AddCurrencyWithVisuals;
  static inline Ev<CurrencyType> CurrencyUIShouldRefresh;
  static inline Ev<> BackpackMenuOpenned;
  static inline Ev<> UIQuestShouldRefresh;
  static inline Ev<ItemManager*> SelectionChangedOnWorldMergingGrid;
  static inline Ev<UIBag*> GeneratorClicked;
  static inline Ev<> GeneratorUnclicked;
  static inline Ev<const TownFurnishingObject*> TownElementBought;
  static inline Ev<> SpawnerRefresh;
  static inline Ev<> NextWorldUnlocked;
  static inline Ev<const Item*, Rect> ChestShouldDropItem;
  static inline Ev<> QuestItemsGiving;
  static inline Ev<const NPC*> NPCLeveledUp;
  static inline Ev<const NPC*, Rect> OnNPCReadyToTake;
  static inline Ev<const NPC*, Rect> OnNPCSetupAsReadyToTake;
  static inline Ev<const NPC*> OnNPCTaken;
  static inline Ev<FurnitureInTown*> OnFurnitureShown;
  static inline Ev<Rect> OnIndicatorClicked;
  static inline Ev<> OnNoInternetConnection;
  static inline Ev<> OnNoEnergy;
  static inline Ev<> OnNewWorldSetuped;
  static inline Ev<> OnNewWorldItemsSold;
  static inline Ev<> OnRateUsShown;
  static inline Ev<> OnStarterPackShown;
  static inline Ev<> OnStarterPackBought;
  // One event with a flag stands in for a pair of events, so handlers must read the argument and
  // not treat every call alike.
  static inline Ev<bool> OnRateUsPopupShowHide;
  static inline Ev<bool> OnLevelUpPopupShowHide;
  static inline Ev<float, ItemManager*> DuplicateTimeLeft;
  static inline Ev<bool> OnFurnitureAvailabled;
  static inline Ev<> OnBalloonMiniGameShown;
  static inline Ev<> OnBalloonMiniGamePanelShown;
  static inline Ev<> OnBombTutorialPopUpTryShown;
  static inline Ev<UIBag*> OnDuringCooldown;
  static inline Ev<ItemManager*> DuplicateTimeElapased;
  static inline Ev<int, bool> AddExperience;
  static inline Ev<> TryLevelUp;
  static inline Ev<ItemManager*> QuestItemGived;
  static inline Ev<ItemManager*> ItemsMerged;
  static inline Ev<bool> SetInfoClickInteractable;
  static inline Ev<TutorialType, bool> ShowTutorial;
  static inline Ev<TutorialType> InvokeTutorialEndAction;
  // The second argument is a callback and may be an empty std::function; calling an empty one
  // throws std::bad_function_call, so test it first.
  static inline Ev<Rect, std::function<void()>> ScrollBgToRect;
  static inline Ev<> ShowTownNPCs;
  static inline Ev<UIBag*> NewBagAdded;
  static inline Ev<> InfoButtonClicked;
  static inline Ev<const Item*> ItemGenerated;
  static inline Ev<> TryStartTutorial;
  static inline Ev<> ItemPuttedIntoBackpack;
  static inline Ev<> ItemTakedFromBackpack;
  // Raised by TreasureBagManager::OnTreasureBagClicked; it carries no bag, so a handler must find
  // the one it needs itself.
  static inline Ev<> TreasureBagClicked;
  static inline Ev<> ItemPuttedIntoTreasureBag;
  static inline Ev<> ItemDropedFromChest;
  static inline Ev<> EnableCollectionButton;
  static inline Ev<> EnableShopButton;
  static inline Ev<> CompletedWholeTutorial;
  static inline Ev<> EnableSkinsButton;
  static inline Ev<> CompleteDaily;
  static inline Ev<> DailyPlayedMinigame;
  static inline Ev<> RefreshDailyUI;
  static inline Ev<> DailyTaskFinished;
  static inline Ev<> OnHalloweenMiniGameShown;

  // Drops every handler of every event (tests call it between cases).
  static void ClearAll();
};
