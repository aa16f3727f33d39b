/*
 * Supplies the table that turns ease names in content into Ease values and back. ParseEnumName and
 * EnumName both scan it from the top, so the text must match exactly, including case: "InQuad" is
 * found, "inquad" is not.
 */
#include "core/database/Ease.h"

const std::vector<std::pair<Ease, const char*>>& EnumNames<Ease>::List() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. An ease left out here could not be parsed by name, and EnumName would give "" for it.
  static const std::vector<std::pair<Ease, const char*>> names = {
      {Ease::Unset, "Unset"},         {Ease::Linear, "Linear"},         {Ease::InSine, "InSine"},
      {Ease::OutSine, "OutSine"},     {Ease::InOutSine, "InOutSine"},   {Ease::InQuad, "InQuad"},
      {Ease::OutQuad, "OutQuad"},     {Ease::InOutQuad, "InOutQuad"},   {Ease::InCubic, "InCubic"},
      {Ease::OutCubic, "OutCubic"},   {Ease::InOutCubic, "InOutCubic"}, {Ease::InQuart, "InQuart"},
      {Ease::OutQuart, "OutQuart"},   {Ease::InOutQuart, "InOutQuart"}, {Ease::InQuint, "InQuint"},
      {Ease::OutQuint, "OutQuint"},   {Ease::InOutQuint, "InOutQuint"}, {Ease::InExpo, "InExpo"},
      {Ease::OutExpo, "OutExpo"},     {Ease::InOutExpo, "InOutExpo"},   {Ease::InCirc, "InCirc"},
      {Ease::OutCirc, "OutCirc"},     {Ease::InOutCirc, "InOutCirc"},   {Ease::InElastic, "InElastic"},
      {Ease::OutElastic, "OutElastic"}, {Ease::InOutElastic, "InOutElastic"}, {Ease::InBack, "InBack"},
      {Ease::OutBack, "OutBack"},     {Ease::InOutBack, "InOutBack"},   {Ease::InBounce, "InBounce"},
      {Ease::OutBounce, "OutBounce"}, {Ease::InOutBounce, "InOutBounce"},
  };
  return names;
}
