/*
 * Builds the strip's strings from translation keys, items and remaining times, without touching
 * any widget. Keys go through Localized, names are put in capitals, and the font tags from the
 * header file are wrapped around the parts that need the bold heading font. The functions keep no
 * state, so the order of calls does not matter.
 */
#include "screens/infostrip/InfoStripTexts.h"

#include <cmath>

#include "core/database/EnumNames.h"
#include "core/database/GameEnums.h"
#include "core/database/content/BagLevel.h"
#include "core/database/content/Item.h"
#include "core/database/content/ItemCategory.h"
#include "core/localization/Localization.h"
#include "engine/text/Format.h"

namespace UI::Info::Texts {

namespace {

// The blank before the bracket comes from fontEndString, not from the format. A chain named Wood
// at level 2 with the label LVL reads, tags aside, as "WOOD (LVL 2)" in the compact form; the
// spaced form adds blanks just inside the tags.
std::string Header(const std::string& name, int level, bool spaced, const std::string& lvlKey) {
  const char* format = spaced ? "{0} {1} {2}({3} {4})" : "{0}{1}{2}({3} {4})";
  return engine::Format(format, headingBoldFontString, Upper(Localized(name)), fontEndString, Localized(lvlKey), level);
}

std::string CategoryName(const ::ItemCategory* category) {
  return category ? Upper(Localized(category->Name)) : std::string();
}

}  // namespace

std::string Localized(const std::string& key) {
  if (key.empty()) return {};
  return Localization::GetTranslation(key);
}

std::string OneWordHeader(const std::string& key) {
  return std::string(headingBoldFontString) + Localized(key) + fontEndString;
}

std::string ItemHeader(const ::Item* item, bool spaced, const std::string& lvlKey) {
  const ::ItemCategory* category = item ? item->ItemCategory() : nullptr;
  // An item without a chain falls back to its own name and level -1; no item at all gives an empty
  // name.
  if (!category) return Header(item ? item->Name : std::string(), -1, spaced, lvlKey);
  return Header(category->Name, category->GetLevelOfItem(item), spaced, lvlKey);
}

std::string BagHeader(const ::Item* bag, bool spaced, const std::string& lvlKey) {
  if (!bag) return {};
  // A bag that has no bag level is shown as level 0.
  return Header(bag->Name, bag->BagLevel() ? bag->BagLevel()->Level() : 0, spaced, lvlKey);
}

std::string CurrencyBody(const ::Item* item, const std::string& mergeToNextLevelKey) {
  if (!item) return {};
  return engine::Format("{0}{1} {2}{3}{4}", Localized(mergeToNextLevelKey), headingBoldFontString,
                        item->CurrencyToGive(), fontEndString, Localized(EnumName(item->CurrencyType())));
}

// A missing category contributes an empty name, while the words around it stay.
std::string GeneratorBody(const ::Item* bag, const std::string& createItemFromKey, const std::string& categoriesKey,
                          const std::string& andKey) {
  if (!bag) return {};
  return Localized(createItemFromKey) + " " + Localized(categoriesKey) + ": " +
         CategoryName(bag->BasicItemCategoryToDrop()) + " " + Localized(andKey) + " " +
         CategoryName(bag->RareItemCategoryToDrop());
}

std::string TreasureBagBody(const std::string& descriptionKey, int points, int maxPoints) {
  return engine::Format("{0} {1}/{2}", Localized(descriptionKey), points, maxPoints);
}

// The fraction is cut off, not rounded: 42.9 seconds read as "42s" and the last 0.9 as "0s".
std::string DuplicateTime(float secondsLeft) {
  return engine::Format("{0}", static_cast<int>(std::trunc(secondsLeft))) + "s";
}

// For example, 3725 seconds read as "1h 2m 5s".
std::string CooldownTime(float secondsLeft) {
  const engine::TimeSpan left = engine::TimeSpan::FromSeconds(secondsLeft);
  return engine::Format("{0}h {1}m {2}s", left.Hours(), left.Minutes(), left.Seconds());
}

// Both parts are padded to two digits, so 65 seconds read as "01:05".
std::string ClockTime(engine::TimeSpan left) { return engine::Format("{0:00}:{1:00}", left.Minutes(), left.Seconds()); }

std::string Upper(const std::string& text) { return Localization::ToUpper(text); }

}  // namespace UI::Info::Texts
