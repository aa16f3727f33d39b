#pragma once
// UIBag: one slot of the generator bag bar. The first tap selects its bag; every further tap on
// the selected bag spends one energy for a drop. Charges live only here and are refilled on every
// re-read of the saved slot; when they run out the bag cools down for its item's cooldown time.
#include <deque>
#include <functional>
#include <string>

#include "core/database/AudioType.h"
#include "core/save/records/PlayerData.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class DataContainer;
class Item;
class UIBags;
namespace Bag::UI {
class UIBagTimer;
}
namespace engine {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

class UIBag : public engine::Component {
 public:
  // Taps waiting for their turn; more are dropped, so a stuck clock cannot make the queue grow.
  static constexpr std::size_t kMaxQueuedTaps = 16;
  static constexpr float kTapSpacingSeconds = 0.1f;
  // The floating texts a slot shows; the screens register their templates under these keys.
  static constexpr const char* kOutOfChargesTextTemplate = "UIMovingText_OutOfCharges";
  static constexpr const char* kBoardIsFullTextTemplate = "UIMovingText_BoardIsFull";
  static constexpr const char* kLuckyTextTemplate = "UIMovingText_Lucky";

  const ::DataContainer* _DataContainer = nullptr;
  engine::Ref<engine::Button> _button;
  engine::Ref<engine::Image> _BagIconImage;
  engine::Ref<engine::Image> _BagIconCooldownImage;
  engine::Ref<engine::Image> _BagPadIconImage;
  engine::SpritePtr _NoIcanBagItemSprite;
  engine::Ref<engine::Text> NoItemIconText;
  std::string _MovingTextOutOfChargesTemplate;
  std::string _MovingBoardIsFullTemplate;
  std::string _MovingTextLuckyTemplate;
  engine::Ref<engine::CanvasGroup> _BagIconCanvasGroup;
  engine::Ref<Bag::UI::UIBagTimer> _UIBagTimer;
  bool _duringAnim = false;
  const Item* _BagItem = nullptr;
  AudioType _ShowEnergyPanel{};
  engine::Ref<UIBags> _UI_ItemBags;
  int _BagCapacity = -1;
  float _CooldownCounter = 0;
  std::shared_ptr<PlayerData::UIItemBagSlot> _AttachedUIItemBagSlot;
  bool _IsSelected = false;
  AudioType _SelectGeneratorSound{};
  AudioType _DropGeneratorSound{};
  std::deque<std::function<void()>> queue;
  bool currentAction = false;
  bool duringUpAnim = false;

  engine::Button* button() const { return _button.get(); }
  engine::Image* BagIconImage() const { return _BagIconImage.get(); }
  engine::RectTransform* BagIconImageRect() const;
  const Item* BagItem() const { return _BagItem; }
  bool IsSlotEmpty() const { return _BagItem == nullptr; }
  bool IsOnCooldown() const { return _AttachedUIItemBagSlot && _AttachedUIItemBagSlot->_IsOnCooldown; }
  float CooldownCounter() const { return _CooldownCounter; }
  bool IsSelected() const { return _IsSelected; }
  // Where dropped items start their flight.
  engine::RectTransform* Rect() const;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void TriggerBagClickedEvent();
  void OnBagClicked();
  void ManageCooldown();
  void ManageQueue();
  void SetupBag(std::shared_ptr<PlayerData::UIItemBagSlot> uiItemBagSlot, float cooldownLeftTime);
  void Refresh(bool withPadAnimation);
  void SetSelected(bool value);
  void OnBagShouldBeSetupOnCooldown(float cooldownLeftTime);
  float GetCooldownTimeRatio() const;
  void ShowClock();
  void OnClockHide();
  void SpeedupCooldown();
  void OnOutOfCharges();
  void OnBoardIsFull();
  void OnLuckyDrop();
  void OnOutOfEnergy();
  void CheckButtonInteractable(CurrencyType) {}

  // The bag's cooldown in whole seconds.
  static int CooldownSeconds(const Item* bag);
  // Cooldown left of a saved slot by the game clock; an expired one is cleared and written.
  static float CooldownLeft(PlayerData::UIItemBagSlot& slot);

 private:
  const ::DataContainer& Tuning() const;
  void HandleTap();
  bool CanDrop() const;
  void ShowMovingText(const std::string& key);
  void FadeIcon(float alpha);
  engine::Routine WaitAndInvokeGeneratorClick();
  engine::Routine RemoveActionFromQueueRoutine();
};
