/*
 * Drives one entry of the map. Initialize gives it its name and its list, then one of the three
 * ShowAs methods switches the preset objects so that a single look is active. For a completed
 * world SetTimeText works out the duration from the saved dates. A press hands the world's id back
 * to the list, which decides what to open.
 */
#include "progression/worlds/UI_WorldMapListPart.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "core/database/content/World.h"
#include "core/localization/Localization.h"
#include "core/save/UserPreferences.h"
#include "core/time/DateTimeHelper.h"
#include "core/time/TimeManager.h"
#include "engine/text/Format.h"
#include "progression/worlds/UI_WorldMapList.h"

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
  if (go) go->SetActive(active);
}

}  // namespace

std::string UI_WorldMapListPart::FormatTimeText(engine::TimeSpan span) {
  // A span of 50 hours and 5 minutes gives "2d 2h 5m".
  return engine::Format("{0}d {1}h {2}m", span.Days(), span.Hours(), span.Minutes());
}

void UI_WorldMapListPart::Initialize(const std::string& title, UI_WorldMapList* ui_WorldMapList, bool isLast) {
  worldMapList = ui_WorldMapList;
  // The world's name serves as both id and translation key, so the raw text is kept here and only
  // the label is translated.
  worldID = title;
  if (worldTitle) worldTitle->SetText(Localization::GetTranslation(title));
  SetActive(btnView, !isLast);
  // ShowAsCompleted does not touch this panel and relies on it being on from here; the other two
  // looks turn it off.
  SetActive(panelWithTime, true);
}

void UI_WorldMapListPart::SetWorldImage(engine::SpritePtr sprite) {
  if (worldImage) worldImage->SetSprite(std::move(sprite));
}

void UI_WorldMapListPart::ShowAsLocked() {
  SetActive(presets.lockedObj, true);
  SetActive(presets.unlockedObj, false);
  SetActive(presets.completedObj, false);
  SetActive(panelWithTime, false);
}

void UI_WorldMapListPart::ShowAsUnlocked(int currentValue, int maxValue) {
  SetActive(presets.lockedObj, false);
  SetActive(presets.completedObj, false);
  SetActive(presets.unlockedObj, true);
  SetActive(panelWithTime, false);
  // A total of zero gives an empty bar instead of a division by zero; 3 of 12 fills it to 0.25.
  if (unlockedData.fill)
    unlockedData.fill->SetFillAmount(maxValue > 0 ? static_cast<float>(currentValue) / static_cast<float>(maxValue) : 0.0f);
  const std::string text = engine::Format("{0}/{1}", currentValue, maxValue);
  if (unlockedData.text) unlockedData.text->SetText(text);
  if (unlockedData.outline) unlockedData.outline->SetText(text);
}

void UI_WorldMapListPart::ShowAsCompleted() {
  SetActive(presets.lockedObj, false);
  SetActive(presets.unlockedObj, false);
  SetActive(presets.completedObj, true);
}

void UI_WorldMapListPart::SetTimeText(const Worlds::World& world) {
  engine::Ref<UI_WorldMapListPart> self = this;
  // The name is copied because the write may run after this call, when the world reference need
  // not be valid any more.
  const std::string name = world.Name;
  auto write = [self, name] {
    if (!self || !self->timeText) return;
    const auto& dates = UserPreferences::Instance()->playerData()->_worldsDatesDatas;
    auto it = std::find_if(dates.begin(), dates.end(), [&](const auto& d) { return d && d->WorldID == name; });
    // A completed world the record has no dates for shows no time rather than a made-up one.
    if (it == dates.end()) {
      self->timeText->SetText("");
      return;
    }
    // The clock can be used unchecked here, since this lambda is only ever run through the
    // TimeManager.
    const engine::DateTime end = (*it)->EndDate.empty() ? TimeManager::Instance->GetActualTime()
                                                        : DateTimeHelper::DateTimeParse((*it)->EndDate);
    // A start the record never got (or cannot be read) is unknown, not the first day of year 1.
    std::optional<engine::DateTime> start;
    if (!(*it)->StartDate.empty()) {
      // An unreadable start leaves the optional empty, so it ends in the same unknown text as a
      // missing one.
      try {
        start = DateTimeHelper::DateTimeParseOrThrow((*it)->StartDate);
      } catch (const std::invalid_argument&) {
      }
    }
    // An end before the start would give a negative span, so it counts as unknown too. From day 1
    // at 10:00 to day 3 at 12:30 reads "2d 2h 30m".
    if (!start || end < *start) {
      self->timeText->SetText(Localization::GetTranslation("WORLD_TIME_UNKNOWN"));
      return;
    }
    self->timeText->SetText(FormatTimeText(end - *start));
  };
  // Without a clock the text is left as it was.
  if (TimeManager::Instance) TimeManager::Instance->DoWithValidTime(write);
}

void UI_WorldMapListPart::OnButtonPressed() {
  if (worldMapList) worldMapList->ShowTownView(worldID);
}
