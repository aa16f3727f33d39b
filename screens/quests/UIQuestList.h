#pragma once
// Quests::UIQuestList: the window over the merge screen that lists every quest in progress as a
// row, with the stars balance, an all-done panel once the world's quests are finished, and a
// short block after each pin change so a quick second tap cannot move the pin again.
#include <memory>
#include <string>
#include <vector>

#include "core/database/CurrencyType.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/ui/I_CanvasGroupShowable.h"

class Quest;
struct WhimQuestProgressSave;

namespace Quests {

class UIQuestListItem;

class UIQuestList : public UI::I_CanvasGroupShowable {
 public:
  engine::ActionList ShowEvents;
  engine::ActionList HideEvents;
  engine::Ref<engine::RectTransform> _StarsCountNumberRect;
  engine::Ref<engine::Text> _StarsCountText;
  engine::Ref<engine::RectTransform> _ParentForMainUIQuestListItems;
  engine::Ref<engine::RectTransform> _allCompletedPanel;
  std::string UIQuestListItem_Main_Template;
  std::vector<engine::Ref<UIQuestListItem>> _UIQuestListItems;
  engine::Ref<engine::Button> _closeButton;
  bool canRefresh = true;
  bool canChangePin = true;
  // Where handed-in items fly: kept by the window, since every refresh rebuilds the rows.
  engine::Ref<engine::RectTransform> _ItemsTarget;

  static inline engine::Ref<UIQuestList> Instance;

  engine::RectTransform* StarsCountNumberRect() const { return _StarsCountNumberRect.get(); }
  engine::Button* closeButton() const { return _closeButton.get(); }
  const std::vector<engine::Ref<UIQuestListItem>>& Rows() const { return _UIQuestListItems; }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // Builds the rows from the quest record (or the all-done panel) and sets the stars text.
  void OnQuestSavedLoaded(const WhimQuestProgressSave& save);
  void PinChanged();
  bool CanChangePin() const { return canChangePin; }
  void AllowChangePin() { canChangePin = true; }
  UIQuestListItem* GetNonPrioritizedQuest() const;
  UIQuestListItem* GetQuest(const ::Quest* quest) const;
  void ShowTownUI();
  void Close();
  void Hide();

 protected:
  void BeforeShown() override;

 private:
  void Refresh();
  void SetupStarsCountText(CurrencyType type);
  void OnShowTown() { Close(); }
};

}  // namespace Quests
