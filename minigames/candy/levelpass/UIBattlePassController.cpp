/*
 * Fills the pass list and its progress bar. Initialize starts GenerateBPLevels and sets the bar
 * without waiting for the rows. The routine adds one row per frame, then fits the list and the
 * scrolled content to them and sets rowsDone_. Close lifts the candy screen's pause and destroys
 * the list.
 */
#include "minigames/candy/levelpass/UIBattlePassController.h"

#include "core/database/content/Containers.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/text/Format.h"
#include "minigames/candy/CandyGame.h"
#include "minigames/candy/HalloweenMinigame.h"
#include "minigames/candy/levelpass/BattlePassLevelPanel.h"

namespace Game::MiniGame::Halloween::BattlePass {

void UIBattlePassController::Initialize() {
  StartRoutine(GenerateBPLevels());
  const HalloweenMinigame* screen = HalloweenMinigame::Instance.get();
  const int progress = screen ? screen->currentLevelProgress : 0;
  const int target = screen ? screen->currentLevelTarget : 0;
  // On a screen opened straight onto the endless board there is no level to measure: the bar
  // shows the pass as done.
  const HalloweenMiniGameSave* record = CandyGame::Record();
  // The casts keep the fraction: 30 of 120 gives 0.25, where whole numbers would give 0. A target
  // of 0 never reaches the division.
  const float fill = target > 0 ? static_cast<float>(progress) / static_cast<float>(target)
                                : (record && record->allLevelsCleared ? 1.0f : 0.0f);
  if (_progressBar) _progressBar->SetFillAmount(fill);
  const std::string text = engine::Format("{0}/{1}", progress, target);
  if (_progressShadowText) _progressShadowText->SetText(text);
  if (_progressColorText) _progressColorText->SetText(text);
}

engine::Routine UIBattlePassController::GenerateBPLevels() {
  const BattlePassLevelContainer* pass = CandyGame::Pass();
  engine::RectTransform* list = _bpLevelListContainer.get();
  if (!pass || !list) {
    rowsDone_ = true;
    co_return;
  }
  const engine::Vec2 size = list->sizeDelta();
  // Reserves room for all rows at once, so the list's height does not change with each row added.
  list->SetSizeDelta({size.x, size.y + kRowHeight * static_cast<float>(pass->Items.size())});
  const bool haveRows = !_bpLevelPanelTemplate.empty() && engine::Engine::Current().templates.Has(_bpLevelPanelTemplate);
  for (const BattlePassLevel* level : pass->Items) {
    if (!haveRows || !_bpLevelListContainer) break;
    engine::GameObject* go = engine::Instantiate(_bpLevelPanelTemplate, nullptr);
    if (!go) break;
    go->transform()->SetParent(_bpLevelListContainer.get(), false);
    if (auto* row = go->GetComponent<BattlePassLevelPanel>()) row->SetLevelData(level);
    // Spreads the building over frames. The list may be closed in between, so the container is
    // tested again before each row.
    co_await engine::NextFrame();
  }
  if (!_bpLevelListContainer) co_return;
  // The list fits its rows, and the scroll view's content fits the list.
  if (_bpLevelListLayout) _bpLevelListLayout->SetEnabled(true);
  // Measured from the active rows actually present, since the loop can stop early. Spacing is
  // added before each row but the first, so three rows count two gaps.
  float height = 0;
  engine::Transform* rows = _bpLevelListContainer->transform();
  for (int i = 0; i < rows->childCount(); ++i)
    if (auto* row = dynamic_cast<engine::RectTransform*>(rows->GetChild(i)); row && row->gameObject()->activeSelf())
      height += row->sizeDelta().y + (i > 0 && _bpLevelListLayout ? _bpLevelListLayout->spacing : 0.0f);
  if (_bpLevelListLayout) height += _bpLevelListLayout->padding.top + _bpLevelListLayout->padding.bottom;
  _bpLevelListContainer->SetSizeDelta({_bpLevelListContainer->sizeDelta().x, height});
  co_await engine::NextFrame();
  // Both references are tested again because a frame has passed; the content's height sets how far
  // the list scrolls.
  if (_bpScrollRectContent && _bpLevelListContainer)
    _bpScrollRectContent->SetSizeDelta({_bpScrollRectContent->sizeDelta().x, _bpLevelListContainer->sizeDelta().y});
  rowsDone_ = true;
}

void UIBattlePassController::Close() {
  if (HalloweenMinigame* screen = HalloweenMinigame::Instance.get()) screen->paused = false;
  engine::Object::Destroy(gameObject());
}

}  // namespace Game::MiniGame::Halloween::BattlePass
