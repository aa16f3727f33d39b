#pragma once
// Level::UILevel: the level display of the heads-up display and the keeper of the level rules.
// Experience in the player record is the experience within the current level; a level-up takes
// the next level's threshold off it, one level per request, pays the level's items into the
// received-items queue and may raise a character's level. At the last level it stays -1.
#include <string>
#include <tuple>

#include "core/database/AudioType.h"
#include "core/database/content/PlayerLevels.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Level {

class UILevel : public engine::Component {
 public:
  const ::PlayerLevels* PlayerLevels = nullptr;
  engine::Ref<engine::Image> _LevelImage;
  engine::Ref<engine::Text> _LevelText;
  int _ExperienceForNextLevel = -1;
  AudioType _LevelUpSound = AudioType::Wbicie_levela;

  static inline engine::Ref<UILevel> instance;

  int Level() const;
  // Not written to the file by itself.
  void Level(int value);
  int Experience() const;
  // Also grows the record's whole experience by what was gained, and writes the player file.
  void Experience(int value);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void AddExperience(int experienceCount, bool canLevelUp);
  void TryLevelUp();
  bool CanLevelUp() const;
  std::tuple<bool, const PlayerLevelParameters*> CheckLevelUp();
  // Pays the items of `level` and the character level-up of the player's current level.
  void AddRewardByLevel(int level);
  void GiveRewardsByCurrentLevel() { AddRewardByLevel(Level()); }
  void ShowLevelUpPopup(const PlayerLevelParameters* nextLevelParamters);
  void SetupLevelText();
  void SetupExperienceImageFill();
  void SetupLevelVisuals();

  // The glyph tags that show `level`: tens (when two digits or more) then units.
  static std::string LevelGlyphs(int level);
  // Experience over threshold; 0 (logged) for a threshold of 0 or less.
  static float Fill(int experience, int threshold);

 private:
  void OnAddExperience(int amount, bool canLevelUp) { AddExperience(amount, canLevelUp); }
};

}  // namespace Level
