#pragma once
// GamePlay::GameManager: the controller of the game room. It sets the game up after loading (one
// step per frame behind the loading bar), keeps the NPCs' coin-generation records in line with
// network time, switches to the next world once the current town is complete, and is the place
// through which the rest of the game reaches the current world and the merge screen's
// controllers.
#include <cstdint>
#include <memory>

#include "board/backpack/BackpackMergingGridController.h"
#include "board/mergescreen/MergingController.h"
#include "board/treasurebag/TreasureBagController.h"
#include "core/save/SaveCommits.h"
#include "core/scenes/IGameSetup.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/time/DateTime.h"
#include "progression/town/TownManager.h"

class NPC;
namespace Worlds {
class World;
}

namespace GamePlay {

class GameManager : public engine::Component, public IGameSetup {
 public:
  // Set in the scene.
  engine::Ref<Town::TownManager> _townManager;
  engine::Ref<BackpackMergingGridController> _backpackMergingGridController;
  engine::Ref<TreasureBagController> _treasureBagController;
  engine::Ref<MergingController> _worldMergingController;
  float _GameTimeCounter = 0;
  // The last 5-s upkeep; the earliest date at creation, so the first one after set-up runs at once.
  engine::DateTime _GameTime;
  // The first world a content update added (the one before it in the world list ended the earlier
  // content); none while no world was added.
  const Worlds::World* _FirstWorldFromNewUpdate = nullptr;

  static inline engine::Ref<GameManager> Instance;

  BackpackMergingGridController* backpackMergingGridController() const { return _backpackMergingGridController.get(); }
  void backpackMergingGridController(BackpackMergingGridController* value) { _backpackMergingGridController = value; }
  TreasureBagController* treasureBagController() const { return _treasureBagController.get(); }
  void treasureBagController(TreasureBagController* value) { _treasureBagController = value; }
  MergingController* worldMergingController() const { return _worldMergingController.get(); }
  void worldMergingController(MergingController* value) { _worldMergingController = value; }

  bool Initialized() const { return _initialized; }
  float InitProgress() const { return _initProgress; }
  // The world the player record names, or none.
  const Worlds::World* CurrentWorld() const;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

  // The set-up after loading; the game room runs it once network time is valid.
  engine::Routine ManageGameSetup() override;
  // The current world is not the last one and its town is complete.
  bool CanShowNewWorld() const;
  // Announces the next world when it may be shown.
  void TryShowNewWorld();
  // Starts the switch to the next world behind the loading screen; one switch at a time.
  void OnNextWorldShouldBeConfigured();
  // Once network time is valid: the current world's NPC records brought up to date (an entry
  // for each new NPC, the passed generation time of each from its saved start); the NPC file is
  // written when an entry or a start changed, not for the passed times, which every start works
  // out again.
  void ManageNPCSave();
  // The game time into the player record as text; writes the player file.
  void SetDateTime();
  // World dates saved ahead of the clock (a time source that ran ahead) count as now.
  void SettleWorldDates();
  // The clean-up when the player enters the first world added by a content update.
  void CleanupAfterNewWorldsAdd();
  // Repairs the world fields of a save made before worlds were added; nothing calls it.
  void TryFixWorldSave();

  // A world switch is running.
  bool IsSwitchingWorld() const { return _switchingWorld; }

 private:
  // A saved world the content no longer has: the first world, with a warning.
  void FallBackFromUnknownWorld();
  void CheckTownTasksDatas();
  void CheckSkinsDatas();
  void SetupWorld();
  void CheckPlayerSave();
  void CheckDuplicatesShouldDissappear();
  engine::Routine AfterSaveCheck();
  engine::Routine InitManagers();
  void CheckInternetConnection();
  engine::Routine WorldLoading(const Worlds::World* nextWorld, std::shared_ptr<SaveCommit> commit);
  int GetMoneyAndClearOldItemsFromQueue();
  engine::Routine ShowNewWorldItemsSoldRoutine(std::shared_ptr<SaveCommit> commit);
  engine::Routine CheckIfLastWorldEndedRoutine();

  void UpdateNPCSaves();
  bool npcUnsaved_ = false;  // the NPC record changed while saving was off
  void PlayWorldMusic();
  void OnNPCTaken(const NPC* npc);

  bool _initialized = false;
  float _initProgress = 0;
  bool _switchingWorld = false;
};

}  // namespace GamePlay
