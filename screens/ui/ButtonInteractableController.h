#pragma once
// ButtonInteractableController: gives a button's texts their disabled look. TextButtonData is
// one text with its normal and disabled colours.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

struct TextButtonData {
  engine::Ref<engine::Text> _textMesh;
  engine::Color _normalColor = engine::Color::White();
  engine::Color _disabledColor{0.5f, 0.5f, 0.5f, 1};

  void Setup(bool interactable) {
    if (_textMesh) _textMesh->SetColor(interactable ? _normalColor : _disabledColor);
  }
};

class ButtonInteractableController : public engine::Component {
 public:
  TextButtonData& textSettings() { return _textSettings; }
  TextButtonData& outlineSettings() { return _outlineSettings; }

  // The label first, then its outline.
  virtual void SetInteractable(bool interactable) {
    _textSettings.Setup(interactable);
    _outlineSettings.Setup(interactable);
  }

 protected:
  // Whether the two settings are shown for editing; the shop's controller hides them.
  virtual bool _showSettings() const { return true; }

  TextButtonData _textSettings;
  TextButtonData _outlineSettings;
};
