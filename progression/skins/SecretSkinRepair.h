#pragma once
// SecretSkinRepair: a one-time repair of saves from before the bonus-skin quests were fixed.
// Once the game room is set up, a save at or below `_saveVersion` in a world with a bonus skin
// either gets its extra quests reopened and the bonus skin taken back (when it had started them
// or owns the skin), or is only marked as up to date.
#include "engine/core/Component.h"

class SecretSkinRepair : public engine::Component {
 public:
  // The highest save version that still needs the check.
  int _saveVersion = 0;

  void Awake() override;
  void OnDestroy() override;

  void TryRepairSecretSkinSave();
  // The current world's bonus skin is among the owned skins.
  bool BonusSkinComplete() const;
  void RepairSecretSkinSave();
  void UpgradeSaveVersion();
};
