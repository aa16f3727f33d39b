/*
 * Finds the text on its own object in Awake and writes the version in Start; without a text
 * component nothing happens.
 */
#include "screens/popups/UIGameVersionFormatter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace UI {

void UIGameVersionFormatter::Awake() { _textComponent = gameObject()->GetComponent<engine::Text>(); }

void UIGameVersionFormatter::Start() {
  if (_textComponent) _textComponent->SetText("v" + engine::Engine::Current().app.version);
}

}  // namespace UI
