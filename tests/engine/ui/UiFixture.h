#pragma once
// A portrait screen with an overlay canvas, an event system and scripted input, and a helper
// that puts an image at a rectangle of screen pixels.
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "tests/support/TestEngine.h"

namespace testsupport {

class UiFixture {
 public:
  TestEngine e;
  engine::ScriptedInput& input = engine::Input::Scripted();
  engine::GameObject* canvasObject;
  engine::Canvas* canvas;
  engine::EventSystem* events;

  UiFixture() {
    engine::Screen::SetResolution(1080, 1920);
    canvasObject = MakeCanvas("Canvas");
    canvas = canvasObject->GetComponent<engine::Canvas>();
    events = engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
  }

  static engine::GameObject* MakeCanvas(const char* name) {
    auto* go = engine::GameObject::Create(name);
    go->AddComponent<engine::RectTransform>();
    go->AddComponent<engine::Canvas>();
    return go;
  }

  // An image covering screen pixels x..x+w, y..y+h (under an overlay canvas whose root is at
  // the screen's origin; nested elements take the rectangle relative to their parent's corner).
  static engine::GameObject* Box(const char* name, engine::Transform* parent, float x, float y,
                                 float w, float h) {
    auto* go = engine::GameObject::Create(name, parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetAnchoredPosition({x, y});
    rt->SetSizeDelta({w, h});
    go->AddComponent<engine::Image>();
    return go;
  }
};

// Writes every pointer event it gets as "<object> <event>".
class PointerJournal : public engine::Component,
                       public engine::IPointerDownHandler,
                       public engine::IPointerUpHandler,
                       public engine::IPointerClickHandler,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
 public:
  std::vector<std::string>* lines = nullptr;
  void OnPointerDown(engine::PointerEventData&) override { Note("down"); }
  void OnPointerUp(engine::PointerEventData&) override { Note("up"); }
  void OnPointerClick(engine::PointerEventData&) override { Note("click"); }
  void OnPointerEnter(engine::PointerEventData&) override { Note("enter"); }
  void OnPointerExit(engine::PointerEventData&) override { Note("exit"); }
  void OnBeginDrag(engine::PointerEventData&) override { Note("begin drag"); }
  void OnDrag(engine::PointerEventData& d) override {
    Note("drag " + std::to_string(static_cast<int>(d.delta.x)));
  }
  void OnEndDrag(engine::PointerEventData&) override { Note("end drag"); }

 private:
  void Note(const std::string& what) {
    if (lines) lines->push_back(name() + " " + what);
  }
};

}  // namespace testsupport
