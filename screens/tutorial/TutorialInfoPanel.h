#pragma once
// TutorialInfoPanel: a tutorial's card with a title, a text and a close control.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class TutorialInfoPanel : public engine::Component {
 public:
  engine::Ref<engine::Text> _tittleText;
  engine::Ref<engine::Text> _contentText;

  void SetTitle(const std::string& title) {
    if (_tittleText) _tittleText->SetText(title);
  }
  void SetContent(const std::string& content) {
    if (_contentText) _contentText->SetText(content);
  }
  // Bound to the close control; never cleared.
  void SetClosed() { closing_ = true; }
  bool closing() const { return closing_; }
  void Close() { engine::Object::Destroy(gameObject()); }

 private:
  bool closing_ = false;
};
