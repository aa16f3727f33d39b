/*
 * Builds the two bonus-skin popups and the town's progress widget in code. RegisterBonusSkinPopups
 * stores the popup builders under their template names; each builder makes the window, adds the
 * popup component, ties the close button to Close and supplies the fade that ends in DestroyMe.
 * BuildSkinProgress works at once instead, under the given parent, and hands its parts to
 * AllLevelsCompletedManager. That manager therefore has to exist before the widget is built.
 */
#include "progression/skins/builders/BonusSkinPopups.h"

#include "core/database/content/NPCSkins.h"
#include "core/localization/Localization.h"
#include "core/ui/OutlinedText.h"
#include "core/ui/Theme.h"
#include "core/ui/ThemeWidgets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "progression/skins/AllLevelsCompletedManager.h"
#include "progression/skins/UI_AllLevelsCompletedPopUp.h"
#include "progression/skins/UI_BonusSkinPopUp.h"

namespace Skins::Builders {

namespace {

using engine::GameObject;
using engine::Vec2;
using Theme::ButtonKind;
using Theme::PanelKind;
using Theme::Surface;
using Theme::TextRole;
namespace W = Theme::Widgets;

constexpr Vec2 kMiddle{0.5f, 0.5f};

std::string Tr(const char* key) { return Localization::GetTranslation(key); }

// A full-screen canvas over the town with a shade that takes every touch, and the popup's panel.
engine::Transform* Popup(GameObject* root, Vec2 size) {
  engine::Transform* panel = W::ModalWindow(root, size, 60);
  root->AddComponent<engine::CanvasGroup>();
  return panel;
}

// The popup fades out, then goes.
template <class P>
void FadeOnClose(GameObject* root, P* popup) {
  // This is the group Popup added to the root, so Popup has to run before this function.
  engine::Ref<engine::CanvasGroup> fade = root->GetComponent<engine::CanvasGroup>();
  engine::Ref<P> ref = popup;
  // The lambda is stored inside the popup itself, so it keeps Refs and tests them before use.
  popup->playCloseAnimation = [fade, ref] {
    if (!fade) return;
    // Input stops as the fade begins, so a second press during the 0.3 seconds cannot start
    // another close.
    fade->SetInteractable(false);
    // The popup may be destroyed by other means during the fade, so the Ref is tested again before
    // DestroyMe.
    engine::tween::DOFade(*fade, 0, 0.3f).OnComplete([ref] {
      if (ref) ref->DestroyMe();
    });
  };
}

// The button calls Close and not DestroyMe, so the fade gets its turn. Close reads
// playCloseAnimation when pressed, which is why the builders can set the fade after making the
// button.
template <class P>
void CloseButton(engine::Transform* window, P* popup, const char* icon, Vec2 anchor, Vec2 position, Vec2 size) {
  engine::Button* close = W::ThemedButton("CloseButton", window, ButtonKind::Primary, icon, "", anchor, position, size,
                                          {0.62f, 0.5f});
  engine::Ref<P> ref = popup;
  close->onClick.Add([ref] {
    if (ref) ref->Close();
  });
}

// Null without a manager or an extra skin; the builders then pass a null sprite and still build
// the rest.
const NPCSkins* PrizeSkin() {
  auto* skins = AllLevelsCompletedManager::Instance();
  return skins ? skins->ExtraSkin() : nullptr;
}

GameObject* BuildAllLevelsCompleted(engine::Transform* parent) {
  auto* root = GameObject::Create("UI_AllLevelsCompletedPopUp", parent);
  engine::Transform* window = Popup(root, {900, 1000});
  auto* popup = root->AddComponent<UI_AllLevelsCompletedPopUp>();
  const Surface onPanel = Theme::PanelStyleFor(PanelKind::Window).surface;
  W::Label("Title", window, Tr("ALL_WORLDS_COMPLETED"), TextRole::Heading, onPanel, {0.5f, 1}, {0, -130}, {820, 160});
  W::Picture("Lantern", window, Theme::SpriteFor("icon/button-lantern"), kMiddle, {0, 60}, {320, 320});
  W::Label("Text", window, Tr("ALL_WORLDS_COMPLETED_TEXT"), TextRole::Body, onPanel, kMiddle, {0, -200}, {780, 160});
  CloseButton(window, popup, "icon/button-tick", {0.5f, 0}, {0, 130}, {360, 150});
  FadeOnClose(root, popup);
  return root;
}

// The percentage and both messages start hidden, because UI_BonusSkinPopUp::Setup picks between
// them only once the time is valid. Until then the popup shows its title, the skin's picture and
// the close button.
GameObject* BuildBonusSkin(engine::Transform* parent) {
  auto* root = GameObject::Create("UI_BonusSkinPopUp", parent);
  engine::Transform* window = Popup(root, {900, 1100});
  auto* popup = root->AddComponent<UI_BonusSkinPopUp>();
  const Surface onPanel = Theme::PanelStyleFor(PanelKind::Window).surface;
  W::Label("Title", window, Tr("BONUS_SKIN"), TextRole::Heading, onPanel, {0.5f, 1}, {0, -130}, {820, 160});
  const NPCSkins* prize = PrizeSkin();
  // The prize is pictured before it is earned; Setup sets the sprite again when the skin is
  // unlocked.
  popup->_skinImage = W::Picture("SkinImage", window, prize ? prize->BonusSkinSprite() : nullptr, kMiddle, {0, 90},
                                 {380, 380});
  auto* percent = GameObject::Create("Percent", window);
  W::Rect(percent, kMiddle, kMiddle, {0, -160}, {400, 120});
  Theme::Panel(percent, PanelKind::Pill)->SetRaycastTarget(false);
  const Surface onPill = Theme::PanelStyleFor(PanelKind::Pill).surface;
  auto* text = W::Label("PercentText", percent->transform(), "", TextRole::Counter, onPill, kMiddle, {0, 0}, {380, 110});
  // The component sits on the pill and not on the label, so when Setup switches its game object,
  // the pill and the number appear or vanish together.
  auto* outlined = percent->AddComponent<OutlinedText>();
  outlined->text = text;
  popup->_skinPercentProgress = outlined;
  // Makes one hidden message and returns its rectangle, whose game object Setup switches on or
  // off. Both messages use the same position, which works because Setup shows one and hides the
  // other.
  auto texts = [&](const char* name, const char* key) {
    auto* go = GameObject::Create(name, window);
    auto* rect = W::Rect(go, kMiddle, kMiddle, {0, -290}, {800, 130});
    W::Label("Text", go->transform(), Tr(key), TextRole::Body, onPanel, kMiddle, {0, 0}, {800, 130});
    go->SetActive(false);
    return rect;
  };
  popup->_unlockSkinTexts = texts("UnlockSkinTexts", "BONUS_SKIN_UNLOCK");
  popup->_skinUnlockedTexts = texts("SkinUnlockedTexts", "BONUS_SKIN_UNLOCKED");
  percent->SetActive(false);
  CloseButton(window, popup, "icon/button-tick", {0.5f, 0}, {0, 120}, {360, 150});
  FadeOnClose(root, popup);
  return root;
}

}  // namespace

void RegisterBonusSkinPopups(engine::Engine& eng) {
  // Only the builder functions are stored here; the prize skin is looked up when a popup is
  // actually built.
  eng.templates.Register(kAllLevelsCompletedPopUp, BuildAllLevelsCompleted);
  eng.templates.Register(kBonusSkinPopUp, BuildBonusSkin);
}

void BuildSkinProgress(engine::Transform* parent) {
  auto* go = GameObject::Create("SkinProgress", parent);
  W::Rect(go, {0.5f, 1}, {0.5f, 1}, {-60, 110}, {520, 130});
  Theme::Panel(go, PanelKind::Pill)->SetRaycastTarget(false);
  const NPCSkins* prize = PrizeSkin();
  W::Picture("Skin", go->transform(), prize ? prize->BonusSkinSprite() : nullptr, {0, 0.5f}, {70, 0}, {110, 110});
  auto* trough = GameObject::Create("Trough", go->transform());
  W::Rect(trough, {0, 0.5f}, {0, 0.5f}, {320, 0}, {360, 60});
  Theme::Panel(trough, PanelKind::BarTrough)->SetRaycastTarget(false);
  auto* fillObject = GameObject::Create("Fill", go->transform());
  // The same rectangle as the trough, so a full bar covers it exactly.
  W::Rect(fillObject, {0, 0.5f}, {0, 0.5f}, {320, 0}, {360, 60});
  auto* fill = Theme::Panel(fillObject, PanelKind::BarFill);
  fill->SetRaycastTarget(false);
  // A filled image is cropped and not resized: horizontally, an amount of 0.25 shows a quarter of
  // the bar. It starts at 0, so no progress shows before the manager sets some.
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill->SetFillAmount(0);
  auto* text = W::Label("Percent", go->transform(), "", TextRole::Small, Theme::PanelStyleFor(PanelKind::BarTrough).surface,
                        {0, 0.5f}, {320, 0}, {340, 56});
  // Hidden to begin with; the manager receives the panel along with the bar and the text, so it
  // can show and update them. Without a manager this function leaves the widget hidden and
  // unconnected.
  go->SetActive(false);
  if (auto* skins = AllLevelsCompletedManager::Instance()) {
    skins->_skinProgressPanel = go;
    skins->_progressFillImage = fill;
    skins->_progressTextMesh = text;
  }
}

}  // namespace Skins::Builders
