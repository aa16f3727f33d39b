#pragma once
// ItemVisuals: the drawing half of a live item: its icon, the corner marks (crown, tick, wand
// star, duplicate badge), the cooldown clock, and the travel back to its tile on a raised layer
// so a moving item is never hidden under the grid.
#include <functional>
#include <vector>

#include "core/database/DataContainer.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class ItemManager;

class ItemVisuals : public engine::Component {
 public:
  using MoveCompleted = std::function<void(ItemVisuals*, ItemManager*)>;

  static constexpr int CanvasSortOrder_Default = 4;
  static constexpr int CanvasSortOrder_OnGrabbed = 20;
  // A grabbed item sits above the grid but below an item that is travelling.
  static constexpr int CanvasSortOrder_Dragged = 10;
  static constexpr const char* kRestingLayer = "WorldMergingGrid";
  static constexpr const char* kMovingLayer = "Tile";

  // Wired by the item template.
  const DataContainer* _DataContainer = nullptr;
  engine::Ref<ItemManager> _ItemManager;
  engine::tween::Tween MovingTween;
  engine::Ref<engine::Animator> _Animator;
  engine::Ref<engine::Animator> _DuplicateAnimator;
  engine::Ref<engine::Image> _IconImage;
  engine::Ref<engine::Transform> _AnimationTransform;
  engine::Ref<engine::Text> _NoItemIconText;
  engine::SpritePtr _NoItemIconSprite;
  engine::Ref<engine::RectTransform> _ReadyToPickRect;
  engine::Ref<engine::RectTransform> _FullyMergedRect;
  engine::Ref<engine::RectTransform> _DuplicateRect;
  engine::Ref<engine::GameObject> _WandStar;
  std::vector<engine::Ref<engine::GameObject>> _WandStarFillParts;
  engine::Ref<engine::GameObject> _CooldownClock;
  engine::Ref<engine::Image> _CooldownFill;
  engine::Ref<engine::ParticleSystem> _WandParticles;

  engine::Animator* Animator() const { return _Animator.get(); }
  engine::Image* IconImage() const { return _IconImage.get(); }
  engine::Transform* AnimationTransform() const { return _AnimationTransform.get(); }
  engine::Text* NoItemIconText() const { return _NoItemIconText.get(); }
  const engine::SpritePtr& NoItemIconSprite() const { return _NoItemIconSprite; }
  engine::Canvas* Canvas() const { return canvas_.get(); }
  engine::RectTransform* RectTransform() const { return rect_.get(); }
  const MoveCompleted& OnCompleteMoveAnimation() const { return onCompleteMoveAnimation_; }
  void OnCompleteMoveAnimation(MoveCompleted fn) { onCompleteMoveAnimation_ = std::move(fn); }

  void Awake() override;

  void OnItemFirstSetup(bool isDuplicate);
  void OnItemSettedDuplicate();
  void OnDuplicateUnlocked();
  // The crown of a fully merged item and the tick of an item a quest wants.
  void ManageLeftDownCornerIcon();
  // The star of a fully merged wand with one fill part per use left.
  void ManageLeftUpCornerIcon();
  void SetCooldown(bool isOnCooldown, float ratio);
  void OnItemGrabbed();
  // Kills the move without its end handling (no tile unblocking, no grid save).
  void StopMovingAnimation();
  // A new move first runs the end handling of the one it replaces.
  void RunMovingAnimationTo(engine::Vec3 to, bool isFromGeneretor, bool isLocal, float speed, engine::Ease ease);
  void PlayWandParticles();

  // True when `t` stands at scale (1, 1, 1).
  static bool IsAtFullScale(const engine::Transform& t);

 private:
  void OnAnimationMoveEnd();
  void OnAnimationMoveEndDuplicate();
  void EndOfMove();
  const DataContainer& Tuning() const;

  engine::Ref<engine::Canvas> canvas_;
  engine::Ref<engine::RectTransform> rect_;
  MoveCompleted onCompleteMoveAnimation_;
};
