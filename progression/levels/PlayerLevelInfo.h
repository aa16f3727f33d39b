#pragma once
// PlayerLevelInfo: the popup the level badge opens. It shows the player's level, the experience
// gathered toward the next one and what the next level brings: the chest it pays and the
// character it raises. At the last level the bar stands full and says so.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class NPCContainer;
class PlayerData;
class PlayerLevels;

class PlayerLevelInfo : public engine::Component {
 public:
  engine::ActionList ShowEvents;
  engine::ActionList HideEvents;
  engine::Ref<engine::Text> currentLevelText;
  engine::Ref<engine::Text> expText;
  engine::Ref<engine::Image> slide;
  engine::Ref<engine::Image> animalIcon;
  engine::Ref<engine::Image> chestIcon;
  const ::PlayerLevels* playerLevels = nullptr;
  const ::NPCContainer* npcContainer = nullptr;
  engine::Ref<engine::GameObject> animal;
  // The chest's pad, and the part that tells what the next level brings (its caption with the
  // chest and the character): each hidden when there is nothing to show in it.
  engine::Ref<engine::GameObject> chest;
  engine::Ref<engine::GameObject> brings;

  // Fills the popup from the player record, then runs ShowEvents.
  void Start() override;

  void SetLevelText(int level);
  void UpdateExp(const PlayerData& player);
  void SetIcons(const PlayerData& player);
  void Hide();
  void Destroy();
};
