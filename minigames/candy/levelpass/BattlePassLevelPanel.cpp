/*
 * Adds what only a list row shows to the shared reward view: the number's colour and completed
 * mark, both read from the record, and the divider.
 */
#include "minigames/candy/levelpass/BattlePassLevelPanel.h"

#include "engine/core/Transform.h"

namespace Game::MiniGame::Halloween::BattlePass {

void BattlePassLevelPanel::SetLevelData(const BattlePassLevel* level) {
  // Must come first: it stores the level that Entry looks up.
  BattlePassLevelRewards::SetLevelData(level);
  const auto* entry = Entry();
  const bool completed = entry && entry->completed;
  if (_levelText) _levelText->SetColor(completed ? _levelTextCompletedColor : _levelTextLockedColor);
  if (_completedIndicator) _completedIndicator->SetActive(completed);
}

void BattlePassLevelPanel::Start() {
  engine::Transform* parent = transform()->parent();
  if (_divider && parent && parent->GetChild(parent->childCount() - 1) == transform()) _divider->SetActive(false);
}

}  // namespace Game::MiniGame::Halloween::BattlePass
