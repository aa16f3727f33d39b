#pragma once
// LocalizedText: fills its label with the translation of its key when it starts. It does not
// follow a later change of locale (the locale is chosen once, before the screens show).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class LocalizedText : public engine::Component {
 public:
  std::string localizationStringKey;
  engine::Ref<engine::Text> _text;

  void Start() override;
};
