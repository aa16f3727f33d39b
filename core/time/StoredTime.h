#pragma once
// StoredTime: how the game reads back a time stamp it saved (a cooldown start, a bomb's spawn, a
// duplicate's birth, the energy time, an NPC's generation start, the world date). A stamp later
// than the game clock's now - written while a time source ran ahead, or before the clock moved
// back - counts as now, so a wait measured from it never lasts longer than its full length from
// now. Records that land later (shop rotations, daily quests, the wheel) read their stamps here
// too.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

struct StoredTime {
  // `stamp`, or `now` when the stamp lies later.
  static engine::DateTime Bounded(engine::DateTime stamp, engine::DateTime now);
  // Time passed from `stamp` to `now`, never negative.
  static engine::TimeSpan Elapsed(engine::DateTime stamp, engine::DateTime now);
  // What is left of a wait of `fullSeconds` that began at `stamp`: between 0 and fullSeconds.
  static double RemainingSeconds(engine::DateTime stamp, double fullSeconds, engine::DateTime now);

  // A saved date text read as a stamp. When it lies later than now the text itself is set to
  // now, so the wait starts counting from here instead of standing still until the clock
  // catches up. "" and a text no culture reads give the earliest date, as before.
  static engine::DateTime Settle(std::string& text, engine::DateTime now);
  // As Settle, but "" and a text that cannot be read count as now as well (and are rewritten).
  static engine::DateTime SettleOrNow(std::string& text, engine::DateTime now);
  // The same for a stamp saved as date ticks, and one saved as a UTC file time; values outside
  // what a date can hold are pinned to its range first.
  static engine::DateTime SettleTicks(std::int64_t& ticks, engine::DateTime now);
  static engine::DateTime SettleFileTime(std::int64_t& fileTime, engine::DateTime now);
  // The moment of a saved UTC file time, pinned to what a date can hold.
  static engine::DateTime FromFileTime(std::int64_t fileTime);

  // Stamps saved as Unix seconds. The seconds of a moment: a UTC time as it stands, a local one
  // through the device's offset.
  static std::int64_t UnixSeconds(engine::DateTime time);
  // A saved end of a wait of `fullSeconds` (a period's expiry) read against now: none when it was
  // never set (0 or less) or lies more than one full wait after now, as only a clock that ran
  // ahead or a damaged file leaves it; the wait then starts again rather than outlasting its
  // length.
  static std::optional<std::int64_t> TrustedExpiry(std::int64_t expiry, std::int64_t now, std::int64_t fullSeconds);
  // What is left until a saved expiry: between 0 and fullSeconds.
  static std::int64_t SecondsUntil(std::int64_t expiry, std::int64_t now, std::int64_t fullSeconds);
};
