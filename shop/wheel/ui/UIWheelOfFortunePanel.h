#pragma once
// WheelOfFortune::UI::UIWheelOfFortunePanel: the wheel window. Opening it shows the wheel's
// content (drawn anew once its cooldown has passed) and its buttons: a new wheel, a spin for
// gems or, while the player holds free spins, a free spin, and a spin for a rewarded ad. A bought
// spin draws its result and turns the wheel; the win panel then offers the reward. A win left
// unclaimed when the game ended is offered again the next time the window opens. How the
// window, its panels and buttons show and hide is wired by its builder to the event lists.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "shop/wheel/ui/UIWheelOfFortuneInfoPanel.h"
#include "shop/wheel/ui/UIWheelWinPanel.h"
#include "shop/wheel/ui/UI_ShopItemWheelOfFortune.h"
#include "shop/wheel/ui/WheelController.h"

namespace WheelOfFortune::UI {

class UIWheelOfFortunePanel : public engine::Component {
 public:
  engine::Ref<WheelController> _wheelController;
  engine::Ref<UIWheelOfFortuneInfoPanel> _infoPanel;
  engine::Ref<UIWheelWinPanel> _winPanel;
  engine::Ref<engine::GameObject> _contentParent;  // not used by the code
  engine::Ref<UI_ShopItemWheelOfFortune> _refreshButton, _spinCurrencyButton, _spinAdButton, _spinFreeButton;
  engine::ActionList _onWheelPanelOpen, _onWheelPanelClose, _onInfoPanelOpen, _onInfoPanelClose, _onSpinStart,
      _onSpinComplete, _onRewardClaimed, _onRereollStart;

  void Open();
  void Close() { _onWheelPanelClose.Invoke(); }
  // Gives the win, redraws a segment a won skin left, and lets the wheel be spun again.
  void ClaimReward();
  void OpenInfoPanel() { _onInfoPanelOpen.Invoke(); }
  void CloseInfoPanel() { _onInfoPanelClose.Invoke(); }

  // The wheel turns or a win waits to be claimed: no other spin or new wheel may be bought now.
  bool Busy();
  // Spins bought while the wheel was busy (a rewarded ad that ended during another spin); each
  // starts once the win before it is claimed.
  int owedSpins() const { return owedSpins_; }

  void OnDisable() override;

 private:
  void RefreshItems(bool force);
  void StartSpin();
  void OnRefreshBought();
  void OnSpinCurrencyBought();
  void OnSpinAdBought();
  void OnSpinFreeBought();
  void OnSpinComplete();
  // Shows the free-spin or the gem-spin button by the free spins held and sets the shown ones up.
  void SetUpButtons();
  void Bind(const engine::Ref<UI_ShopItemWheelOfFortune>& button, void (UIWheelOfFortunePanel::*handler)());
  void Unbind();
  static int FreeSpins();

  struct Binding {
    engine::Ref<UI_ShopItemWheelOfFortune> button;
    engine::EventToken token;
  };
  std::vector<Binding> bindings_;
  bool listening_ = false;
  int owedSpins_ = 0;
};

}  // namespace WheelOfFortune::UI
