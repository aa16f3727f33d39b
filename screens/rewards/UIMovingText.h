#pragma once
// UI::UIMovingText: a short word over a bag slot (out of charges, no room on the board, a lucky
// drop) that rises, fades and goes away by itself.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class DataContainer;
namespace engine {
class Canvas;
class CanvasGroup;
class RectTransform;
}  // namespace engine

namespace UI {

class UIMovingText : public engine::Component {
 public:
  const ::DataContainer* _DataContainer = nullptr;
  engine::Ref<engine::RectTransform> _Rect;
  engine::Ref<engine::CanvasGroup> _CanvasGroup;
  engine::Ref<engine::Canvas> Canvas;

  void Awake() override;
  void Start() override;
};

}  // namespace UI
