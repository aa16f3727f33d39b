#pragma once
// The information strip's texts: its headers, bodies and timers, built from the selection alone
// so every format can be checked without a screen.
#include <string>

#include "engine/time/TimeSpan.h"

class Item;

namespace UI::Info {

// Font tags of the strip's rich text; the closing tag carries its trailing blank.
inline constexpr const char* headingBoldFontString = "<font=\"HeadingBold SDF\">";
inline constexpr const char* fontEndString = "</font> ";
inline constexpr const char* displayFontString = "<font=\"Display-Regular SDF\">";

namespace Texts {

// The key's text in the selected locale; an empty key reads as the empty text.
std::string Localized(const std::string& key);
// A header of one localised word in the bold heading font.
std::string OneWordHeader(const std::string& key);
// "{0}{1}{2}({3} {4})" (compact) or "{0} {1} {2}({3} {4})" (spaced): the chain's name in
// capitals and the item's level in it; for a bag, the bag's own name and its bag level.
std::string ItemHeader(const ::Item* item, bool spaced, const std::string& lvlKey);
std::string BagHeader(const ::Item* bag, bool spaced, const std::string& lvlKey);
// A coin or energy item: what merging it once more gives.
std::string CurrencyBody(const ::Item* item, const std::string& mergeToNextLevelKey);
// A bag at rest: the two chains it drops.
std::string GeneratorBody(const ::Item* bag, const std::string& createItemFromKey, const std::string& categoriesKey,
                          const std::string& andKey);
std::string TreasureBagBody(const std::string& descriptionKey, int points, int maxPoints);

// A duplicate's life left in whole seconds: "42s".
std::string DuplicateTime(float secondsLeft);
// A bag's cooldown left: "{0}h {1}m {2}s" without leading zeros; days are not shown.
std::string CooldownTime(float secondsLeft);
// A bomb's fuse or a wand's cooldown: "{0:00}:{1:00}" minutes and seconds; hours are not shown.
std::string ClockTime(engine::TimeSpan left);

// Capitals of the ASCII letters and of the Polish ones; other characters stay.
std::string Upper(const std::string& text);

}  // namespace Texts
}  // namespace UI::Info
