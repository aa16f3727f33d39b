#pragma once
// OutlinedText: a label with an optional second label drawn behind it as its outline; setting
// the text through here keeps the two in step.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class OutlinedText : public engine::Component {
 public:
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Text> outlineText;

  void SetText(const std::string& value);
  // Does nothing for a label without an outline.
  void SetOutlineText(const std::string& value);
  void SetTextAndOutline(const std::string& value);
};
