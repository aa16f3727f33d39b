#pragma once
// Town::UITownTasksList: the window in which the current world's furniture is bought with
// stars: a row per piece on offer, the stars balance, the world's name and how much of its town
// stands. A purchase spends the stars, grants the experience, offers the follow-up pieces,
// writes the town save, hands the piece to the town for its reveal and hides the window.
#include <vector>

#include "core/database/CurrencyType.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/town/UITownTaskList_Item.h"
#include "screens/ui/I_CanvasGroupShowable.h"

class TownFurnishingObject;

namespace Town {

class UITownTasksList : public UI::I_CanvasGroupShowable {
 public:
  engine::ActionList ShowEvents;
  engine::ActionList HideEvents;
  std::vector<engine::Ref<UITownTaskList_Item>> TownTaskList_Items;
  engine::Ref<engine::Text> _StarsCountText;
  engine::Ref<engine::Text> _WorldTitle;
  engine::Ref<engine::Text> _ProgressText;
  engine::Ref<engine::Image> _BarFill;
  engine::Ref<engine::GameObject> _AllBuiltPanel;

  static inline engine::Ref<UITownTasksList> _instance;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  // The pieces on offer into the rows, in order; then the stars text.
  void OnTownTasksSaveLoaded();
  // The world's title and the town's progress.
  void Setup();
  void SetupStarsCountText(CurrencyType type);
  void RefreshItems();
  // The buy button of the first row the stars cover, or none.
  engine::Button* GetReadyTaskButton() const;
  void OnUpgradeBought(const TownFurnishingObject* piece);
  void Hide();
  void Close();
};

}  // namespace Town
