/*
 * Copies the label's preferred size onto its own rectangle, reading the height after the new width
 * is in place.
 */
#include "core/ui/TextResizer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void TextResizer::Awake() { _text = GetComponent<engine::Text>(); }

// Looked up again so a label added since Awake is found.
void TextResizer::OnEnable() { _text = GetComponent<engine::Text>(); }

void TextResizer::Update() {
  auto* label = _text.get();
  auto* rect = dynamic_cast<engine::RectTransform*>(transform());
  if (!label || !rect) return;
  rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, label->preferredWidth());
  rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, label->preferredHeight());
}
