#pragma once
// UI_SkinsPanel: the skins window. The player looks at Mirel or Zaphel, puts on an owned skin,
// or buys one through the shop; a bought skin is owned and worn at once. The default skin (the
// first regular one) may be worn by both characters, any other by one of them at a time.
#include <string>
#include <vector>

#include "core/database/AudioType.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

class NPCSkins;
class UISkin;
class UISkinsGenerator;
class UIDresserPopup;

class UI_SkinsPanel : public engine::Component {
 public:
  std::vector<const NPCSkins*> nPCSkinsContainer;  // the regular skins; the first is the default
  std::vector<const NPCSkins*> bonusSkinsContainer;
  engine::Ref<UISkinsGenerator> _UISkinsGenerator;
  engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
  engine::Ref<UIDresserPopup> uiDresserPopup;
  engine::Ref<engine::RectTransform> skinRectTransform;
  engine::Ref<engine::Image> skinPreviewImage;  // the preview's picture of the worn skin
  engine::Ref<engine::ParticleSystem> buySkinParticle;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::Button> characterChangeButton;
  engine::Ref<engine::Button> closeButton;
  AudioType changeCharacterButtonSound = AudioType::Wszytkie_przyciski;
  std::vector<engine::Ref<UISkin>> uiSkins;
  bool isZaphel = false;
  const NPCSkins* _selectedNpcSkin = nullptr;

  engine::Button* CharacterChangeButton() const { return characterChangeButton.get(); }
  engine::Button* CloseButton() const { return closeButton.get(); }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Init();
  void Show();
  void TryWearNewSkin(const NPCSkins* skin);
  void BuyNewSkin(const NPCSkins* skin);
  void OnCharacterBtnClicked();
  UISkin* GetFreeSkin() const;
  engine::Button* FirstSkinBuyButton() const;
  void SetScrollActive(bool active);
  // Skins bought but not yet announced by the shop (a rewarded ad takes a while).
  const std::vector<const NPCSkins*>& PendingPurchases() const { return pending_; }

 private:
  void Generate();
  void WearNewSkin(const NPCSkins* skin);
  void ChangeSkinOnDefaultAndWearNew(const NPCSkins* skin);
  void OnShopItemBought(std::string itemId);
  const NPCSkins* DefaultSkin() const;
  const NPCSkins* CurrentSkin(bool zaphel) const;

  // Each purchase keeps its own skin, so a later tap cannot change what an earlier payment
  // grants; the window listens to the shop once, for as long as any purchase is pending.
  std::vector<const NPCSkins*> pending_;
  engine::EventToken boughtToken_{};
  bool listening_ = false;
};
