#pragma once
// UIBags: the generator bag bar under the world grid - three slot views, view i showing saved
// slot i of the player record. It fills the bar of a new world, re-reads the slots whenever the
// game clock jumps, keeps one bag selected and places bags won from quests.
#include <memory>
#include <tuple>
#include <vector>

#include "board/bagbar/UIBag.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/time/DateTime.h"
#include "engine/ui/PointerEvents.h"

enum class UIBagUpgradeResult : int { MERGED = 0, FILLED_EMPTY = 1, FAIL = 2 };

class UIBags : public engine::Component, public engine::IPointerEnterHandler, public engine::IPointerExitHandler {
 public:
  // A jump of the game clock beyond this between two frames re-reads every slot.
  static constexpr double kResyncSeconds = 5.0;

  std::vector<engine::Ref<UIBag>> UIItemBags;
  engine::Ref<UIBag> _SelectedBag;
  bool _HasFocus = false;
  engine::DateTime currentDate;

  UIBag* SelectedBag() const { return _SelectedBag.get(); }

  // The bar of the merge screen, or none while no merge screen is built.
  static UIBags* Find();

  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;

  void SetupItemBagsSave();
  void ConfigureBags();
  UIBag* GetBag(int index) const;
  std::vector<UIBag*> GetBags() const;
  void OnUIBagClicked(UIBag* uiBag);
  void ResetSelectedUIItemBag();
  void CheckResetSelected();
  std::tuple<UIBagUpgradeResult, UIBag*, bool> OnShouldUpgradeItemBag(const Item* itemBagWhichIsGivenToMakeUpgrade);

  void OnPointerEnter(engine::PointerEventData& e) override;
  void OnPointerExit(engine::PointerEventData& e) override;

 private:
  engine::Routine PointerEnterRoutine();
  UIBag* ViewOf(const std::shared_ptr<PlayerData::UIItemBagSlot>& slot) const;
};
