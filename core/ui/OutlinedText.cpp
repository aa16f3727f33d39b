/*
 * Passes a text to the label, the outline or both, skipping whichever reference is not set.
 */
#include "core/ui/OutlinedText.h"

void OutlinedText::SetText(const std::string& value) {
  if (auto* label = text.get()) label->SetText(value);
}

void OutlinedText::SetOutlineText(const std::string& value) {
  if (auto* outline = outlineText.get()) outline->SetText(value);
}

void OutlinedText::SetTextAndOutline(const std::string& value) {
  SetText(value);
  SetOutlineText(value);
}
