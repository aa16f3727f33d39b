/*
 * Switches pages from the strip of world buttons. A press reaches
 * UICollectionBottomButtons::OnClick, which resets the previous button's face, remembers the new
 * one, and lets it fill the page and put on its pressed face. Pictures and question marks follow
 * the collection record, which is searched again at each face change.
 */
#include "screens/collection/UICollectionButton.h"

#include "core/audio/AudioController.h"
#include "screens/collection/CollectionRecord.h"
#include "screens/collection/UICollection.h"

namespace Collection {

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}

}  // namespace

bool UICollectionButton::IsDiscovered() const {
  const CollectedItemData* record = CollectionRecord::Loaded();
  if (!record) return false;
  for (const ::ItemCategory* chain : categories)
    if (CollectionRecord::ContainsCategory(*record, chain)) return true;
  return false;
}

void UICollectionButton::Start() {
  const bool discovered = IsDiscovered();
  SetActive(defaultImage.categoryImage, discovered);
  SetActive(defaultImage.questionMark, !discovered);
  if (button) button->SetInteractable(discovered);
}

void UICollectionButton::OnClick() {
  if (uiCollection) uiCollection->ShowNewWorld(categories);
  SetClickedSprite();
}

void UICollectionButton::ShowFace(ImageData& face, bool discovered) {
  SetActive(face.categoryImage, discovered);
  SetActive(face.questionMark, !discovered);
}

void UICollectionButton::SetDefaultSprite() {
  SetActive(defaultImage.buttonImage, true);
  SetActive(clickedImage.buttonImage, false);
  ShowFace(defaultImage, IsDiscovered());
}

void UICollectionButton::SetClickedSprite() {
  SetActive(clickedImage.buttonImage, true);
  SetActive(defaultImage.buttonImage, false);
  ShowFace(clickedImage, IsDiscovered());
}

void UICollectionBottomButtons::WireButtons() {
  // The callback holds Refs and tests both before use, rather than keeping raw pointers.
  engine::Ref<UICollectionBottomButtons> self(this);
  for (const auto& entry : buttons) {
    if (!entry || !entry->button) continue;
    engine::Ref<UICollectionButton> pressed = entry;
    entry->button->onClick.Add([self, pressed] {
      if (self && pressed) self->OnClick(pressed.get());
    });
  }
}

void UICollectionBottomButtons::Show() {
  // Calls OnClick directly, so the first page opens even if its button is not tappable.
  if (!buttons.empty() && buttons.front()) OnClick(buttons.front().get());
}

void UICollectionBottomButtons::OnClick(UICollectionButton* pressed) {
  if (!pressed) return;
  // The old button is reset before the new one is marked, so pressing the current button again
  // still leaves it with the pressed face.
  if (previousClickedButton) previousClickedButton->SetDefaultSprite();
  previousClickedButton = pressed;
  pressed->OnClick();
  if (auto* audio = AudioController::instance()) audio->UseSound(clickBottomCollectionBtnSound);
}

void UICollectionBottomButtons::MoveRight() {
  SetActive(leftButton, true);
  // With partsCount 3 and an offset of 220, two presses take the index from 0 to 2 and the strip
  // 440 to the left; the right arrow then hides, as 2 reaches partsCount - 1.
  ++currentShowPartIndex;
  engine::Vec3 at = transform()->localPosition();
  transform()->SetLocalPosition({at.x - changePositionOffset, at.y, at.z});
  if (currentShowPartIndex >= partsCount - 1) SetActive(rightButton, false);
}

void UICollectionBottomButtons::MoveLeft() {
  SetActive(rightButton, true);
  --currentShowPartIndex;
  engine::Vec3 at = transform()->localPosition();
  transform()->SetLocalPosition({at.x + changePositionOffset, at.y, at.z});
  if (currentShowPartIndex <= 0) SetActive(leftButton, false);
}

}  // namespace Collection
