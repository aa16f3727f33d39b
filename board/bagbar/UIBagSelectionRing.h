#pragma once
// UIBagSelectionRing: the glowing ring around the selected bag of the bar. It only reads the
// bag's selection and shows the ring (the builder makes the ring); it changes nothing else.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class UIBag;

namespace engine {
class GameObject;
}

class UIBagSelectionRing : public engine::Component {
 public:
  engine::Ref<UIBag> _bag;
  engine::Ref<engine::GameObject> _ring;

  void LateUpdate() override;

 private:
  float phase_ = 0;
};
