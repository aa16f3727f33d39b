#pragma once
// Game::MiniGame::Halloween::BattlePass::UIBattlePassController: the pass list opened from the
// candy screen - the progress of the level on the board and a row for each pass level, added
// one a frame. The screen's taps wait while it is open.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Game::MiniGame::Halloween::BattlePass {

class UIBattlePassController : public engine::Component {
 public:
  static constexpr float kRowHeight = 400;

  std::string _bpLevelPanelTemplate;
  engine::Ref<engine::RectTransform> _bpLevelListContainer;
  // Lays the rows out; off until the last row is in.
  engine::Ref<engine::VerticalLayoutGroup> _bpLevelListLayout;
  engine::Ref<engine::RectTransform> _bpScrollRectContent;
  engine::Ref<engine::Text> _progressShadowText, _progressColorText;
  engine::Ref<engine::Image> _progressBar;

  // Runs once the builder has handed over the parts.
  void Start() override { Initialize(); }
  void Initialize();
  void Close();
  bool RowsDone() const { return rowsDone_; }

 private:
  engine::Routine GenerateBPLevels();
  bool rowsDone_ = false;
};

}  // namespace Game::MiniGame::Halloween::BattlePass
