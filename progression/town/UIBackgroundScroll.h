#pragma once
// Background::UIBackgroundScroll: the town's wide background, dragged sideways by the player and
// moved by the game to show a piece of furniture. A bought piece is revealed here: the view
// travels to it, the piece changes its look with a burst of sparks, and then the player levels
// up, is offered the next world or, after the last one, the extra quests. Input is off for the
// whole reveal and comes back however it ends.
#include <functional>
#include <string>

#include "core/database/AudioType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "progression/town/FurnitureInTown.h"

namespace Worlds {
class World;
}

namespace Background {

class UIBackgroundScroll : public engine::Component {
 public:
  static constexpr float valueRatioStep = 0.05f;
  static constexpr float valueStep = 70;
  static constexpr int firstWorldBaseValue = 570;
  static constexpr int restWorldBaseValue = 1000;
  // The pause between the reveal's last step and input coming back.
  static constexpr float kInputBackDelay = 0.2f;

  static inline engine::Ref<UIBackgroundScroll> Instance;

  engine::Ref<engine::ScrollRect> scrollRect;
  float firstWorldWidth = 0;
  float restWorldWidth = 0;
  const Worlds::World* firstWorld = nullptr;
  engine::Ref<engine::RectTransform> rectTransform;
  float moveDuration = 0.6f;
  engine::Ease moveEase = engine::Ease::InOutQuad;
  float furnitureShowDelay = 1;
  std::string furnitureUnlockFxTemplate;
  AudioType showNewFurnitureSound = AudioType::Efekt_budowania;
  float backgroundMaxXPosition = 0;
  engine::Ref<engine::EventSystem> eventSystem;
  // The left part of the view the home screen's feature buttons cover (view units): a revealed
  // piece is framed right of it.
  float leftInset = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Sizes the background for `world` and sets its scroll limit.
  void Init(const Worlds::World* world);
  // The limit of the background's x either side of the middle on this screen.
  static float CalculateBackgroundMaxXPosition(bool isFirstWorld);
  void SetActiveScroll(bool active);

  // Moves the background so `target` sits in view; `done` runs on arrival.
  void ScrollToRect(engine::RectTransform* target, std::function<void()> done = {});
  // How far the background may move either way: the limit for the screen, and never so far that
  // the window shows past the town's ends.
  float ScrollLimit() const;
  // Where the background's x ends after a reveal of `piece`: the whole piece in view right of
  // the feature buttons, with as many of the town's characters beside it as fit, nearest first;
  // within the scroll limit.
  float RevealPosition(Town::FurnitureInTown& piece) const;
  // A reveal is running (input is off until it ends).
  bool IsRevealing() const { return reveals_ > 0; }

 private:
  void OnFurnitureShown(Town::FurnitureInTown* piece);
  void OnIndicatorClicked(engine::RectTransform* target);
  void OnScrollBgToRect(engine::RectTransform* target, std::function<void()> done);
  void OnScrollChanged(engine::Vec2);
  void ClampToLimit();
  engine::Routine Reveal(engine::Ref<Town::FurnitureInTown> piece);
  void ShowPiece(Town::FurnitureInTown& piece);
  void StartExtraQuests();

  // Keeps input off while a reveal's routine lives (defined with the reveal).
  class InputOffWhileRevealing;

  engine::EventToken scrollToken_{};
  int reveals_ = 0;
};

}  // namespace Background
