/*
 * Gives a HUD button the behaviour of its type; a handler called on a button of another type has
 * no type-specific effect. Pointer events drive the outline colour, the hover events or the
 * backpack's scaling, while dropped items are offered to the backpack or treasure bag through
 * ScreenSeams. The returned bool tells the caller whether the item was taken.
 */
#include "screens/ui/UIButton.h"

#include "core/GameAction.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "screens/ui/ScreenSeams.h"

namespace UI {

namespace {
constexpr float kBagScaleUp = 1.1f;
constexpr float kBagScaleTime = 0.3f;
}  // namespace

void UIButton::Awake() {
  // Caches the canvas group that OnShowHide fades.
  I_CanvasGroupShowable::Awake();
  _Button = GetComponent<engine::Button>();
  _scale = transform()->localScale();
}

void UIButtonBackpack::Awake() {
  UIButton::Awake();
  // Comes after any earlier SetType, so the backpack type wins, and before Start reads the type.
  _Type = UIButtonType::BAGPACK;
}

void UIButton::Start() {
  if (_Type != UIButtonType::NEXT_WORLD) return;
  // Sets the first state with a zero-length fade; a later unlock arrives through the event and
  // fades in over ShowHideTime.
  OnShowHide(ScreenSeams::CanShowNewWorld(), true);
  GameAction::NextWorldUnlocked.Add(this, &UIButton::OnNextWorldUnlocked);
  subscribed_ = true;
}

void UIButton::OnDestroy() {
  if (subscribed_) GameAction::NextWorldUnlocked.Remove(this, &UIButton::OnNextWorldUnlocked);
  subscribed_ = false;
}

void UIButton::OnNextWorldUnlocked() { OnShowHide(true, false); }

void UIButton::SetText(const std::string& text) {
  if (_MainText) _MainText->SetText(text);
  if (_OutlinedText) _OutlinedText->SetText(text);
}

void UIButton::SetPriceText(const std::string& priceText) { SetText(priceText); }

void UIButton::ManageInteractable(bool interactable) {
  if (_Button) _Button->SetInteractable(interactable);
}

void UIButton::SetInteractable(bool isInteractable) {
  ManageInteractable(isInteractable);
  SetOutlineColor(isInteractable ? _DefaultOutlineColor : _DisabledOutlineColor);
}

void UIButton::SetOutlineColor(engine::Color color) {
  if (_OutlinedText) _OutlinedText->SetColor(color);
}

void UIButton::StartTween() {
  if (_tweener) _tweener->DORestart();
}

bool UIButton::OnItemPuttedOnBag(ItemManager* item) {
  // Shrinks the button before the item is handed over, because TryScaleBagButton acts only while
  // an item is grabbed.
  TryScaleBagButton(false);
  // The type is tested first, so a button of another type never asks the backpack to store
  // anything.
  if (_Type != UIButtonType::BAGPACK || !ScreenSeams::StoreInBackpack(item)) return false;
  _AdditionalEvent.Invoke();
  return true;
}

bool UIButton::OnItemPuttedOnTreasureBag(ItemManager* item) {
  if (_Type == UIButtonType::TREASURE_BAG && ScreenSeams::HandToTreasureBag(item)) {
    _AdditionalEvent.Invoke();
    OnItemAddedToBag.Invoke();
    return true;
  }
  // A button of the wrong type and a refusal by the bag both end here, so the item's return is
  // announced either way.
  OnItemReturnToGrid.Invoke();
  return false;
}

void UIButton::TryScaleBagButton(bool scaleToBigger) {
  // The targets are absolute scales, 1.1 on entering and 1.0 on leaving, so repeated enters do not
  // add up.
  if (_Type != UIButtonType::BAGPACK || !ScreenSeams::IsItemGrabbed()) return;
  engine::tween::DOScale(*transform(), scaleToBigger ? kBagScaleUp : 1.0f, kBagScaleTime);
}

void UIButton::OnPointerDown(engine::PointerEventData&) {
  if (_Type == UIButtonType::BACK_TO_MERGING_GRID) SetOutlineColor(_SwipeOutlineColor);
}

void UIButton::OnPointerUp(engine::PointerEventData&) {
  if (_Type == UIButtonType::BACK_TO_MERGING_GRID) SetOutlineColor(_DefaultOutlineColor);
}

void UIButton::OnPointerEnter(engine::PointerEventData&) {
  if (_Type == UIButtonType::TREASURE_BAG) {
    if (ScreenSeams::IsItemGrabbed()) OnItemHoverEnter.Invoke();
  } else if (_Type == UIButtonType::BAGPACK) {
    TryScaleBagButton(true);
  }
}

void UIButton::OnPointerExit(engine::PointerEventData&) {
  if (_Type == UIButtonType::TREASURE_BAG) {
    if (ScreenSeams::IsItemGrabbed()) OnItemHoverLeave.Invoke();
  } else if (_Type == UIButtonType::BAGPACK) {
    TryScaleBagButton(false);
  }
}

}  // namespace UI
