#pragma once
// Quests::UIDailyQuestsController: the daily window - a row for each quest of the day's set, the
// countdown to the next set, and the all-done box with its bar, its reward and the claim of it.
// It lives in the game room, opened by the calendar button and the pop-up over the grid; opening
// it draws a new set when the old one expired, on network time.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/daily/UIDailyQuestPanel.h"
#include "screens/ui/UIButton.h"

namespace Quests {

class UIDailyQuestsController : public engine::Component {
 public:
  static constexpr float kClosingSeconds = 0.2f;

  // Set by the builder.
  engine::ActionList _onOpen;
  engine::ActionList _onClose;
  engine::Ref<engine::Text> _refreshTimeText;
  std::string _questPanelTemplate;  // template key of a row
  engine::Ref<engine::RectTransform> _dailyScrollList;
  engine::Ref<engine::Text> _allComepletedProgressText;
  engine::Ref<engine::Image> _allCompletedProgressBar;
  engine::Ref<engine::Text> _allCompletedRewardAmount;
  engine::Ref<engine::GameObject> _allCompletedRewardClaimed;
  engine::Ref<engine::GameObject> _allCompletedRewardBox;
  engine::Ref<engine::Image> _allCompletedRewardIcon;
  engine::Ref<::UI::UIButton> _allCompletedClaimButton;
  engine::Ref<engine::GameObject> _coinsClaimedParticles;
  engine::Ref<engine::GameObject> _energyClaimedParticles;
  engine::Ref<engine::GameObject> _diamondsClaimedParticles;
  // A row's height and the space between rows, for the scroll content's size.
  float _rowHeight = 0;
  float _rowSpacing = 0;

  const std::vector<engine::Ref<UIDailyQuestPanel>>& dailies() const { return _dailies; }

  void Open();
  void Close();
  void ClaimAllDoneRewardButtonClicked();
  // Builds a row for each quest of the set, then the all-done box.
  void GeneratePanel();
  // Redraws the rows and the box in place; rebuilds them when the set is another one.
  void RefreshPanel();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void PlayDailyFinishedSound();
  void FillAllDoneBox(int claimed);
  void ShowCountdown();
  bool ShowsCurrentSet() const;
  engine::Routine ClosingRoutine();

  std::vector<engine::Ref<UIDailyQuestPanel>> _dailies;
};

}  // namespace Quests
