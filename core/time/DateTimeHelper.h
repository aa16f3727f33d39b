#pragma once
// DateTimeHelper: reads and writes the date texts of the save records. A date is written as the
// device culture's general text, so one save can hold texts of several cultures when the
// player changes the device language; reading tries the cultures in a fixed order, preferring
// the 12-hour en-US form when the text carries AM or PM.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/DateTime.h"

struct DateTimeHelper {
  // "en-US", "pl-PL", "it-IT", "de-DE", "fr-FR", in this order.
  static const std::vector<std::string>& Cultures();

  // The date a saved text stands for. "" and a text no culture accepts read as the earliest
  // date (the latter with a warning), so a damaged record never stops the game.
  static engine::DateTime DateTimeParse(std::string_view text);
  // As DateTimeParse, but a text other than "" that no culture accepts throws
  // std::invalid_argument.
  static engine::DateTime DateTimeParseOrThrow(std::string_view text);
  // As DateTimeParse, but a text other than "" that no culture accepts gives none, silently.
  static std::optional<engine::DateTime> TryDateTimeParse(std::string_view text);
  // The device culture's general text of `date`, the form the records store.
  static std::string DateTimeToText(engine::DateTime date);
};
