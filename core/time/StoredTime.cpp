/*
 * Reads saved stamps against a now that the caller passes in, so that a stamp lying later counts
 * as now. The Settle functions also correct the saved value through their reference argument,
 * while the others only compute a result. Date stamps are compared as DateTime values, Unix stamps
 * as plain whole seconds.
 */
#include "core/time/StoredTime.h"

#include <algorithm>
#include <optional>

#include "core/time/DateTimeHelper.h"
#include "engine/core/Clocks.h"

engine::DateTime StoredTime::Bounded(engine::DateTime stamp, engine::DateTime now) {
  return stamp > now ? now : stamp;
}

engine::TimeSpan StoredTime::Elapsed(engine::DateTime stamp, engine::DateTime now) {
  return now - Bounded(stamp, now);
}

// With a full wait of 300 s, a stamp 100 s old leaves 200, one 400 s old leaves 0 and one ahead of
// now leaves 300. Raising a negative length to 0 keeps clamp's upper bound from falling below its
// lower one.
double StoredTime::RemainingSeconds(engine::DateTime stamp, double fullSeconds, engine::DateTime now) {
  const double full = std::max(fullSeconds, 0.0);
  return std::clamp(full - Elapsed(stamp, now).TotalSeconds(), 0.0, full);
}

engine::DateTime StoredTime::Settle(std::string& text, engine::DateTime now) {
  const engine::DateTime stamp = DateTimeHelper::DateTimeParse(text);
  if (stamp <= now) return stamp;
  text = DateTimeHelper::DateTimeToText(now);
  return now;
}

engine::DateTime StoredTime::SettleOrNow(std::string& text, engine::DateTime now) {
  const std::optional<engine::DateTime> stamp =
      text.empty() ? std::nullopt : DateTimeHelper::TryDateTimeParse(text);
  if (stamp && *stamp <= now) return *stamp;
  text = DateTimeHelper::DateTimeToText(now);
  return now;
}

engine::DateTime StoredTime::SettleTicks(std::int64_t& ticks, engine::DateTime now) {
  const engine::DateTime bounded =
      Bounded(engine::DateTime::FromTicksClamped(ticks, engine::DateTimeKind::Utc), now);
  // Written back even when the stamp is not late, so a number outside the date range is replaced
  // by its pinned value.
  ticks = bounded.Ticks();
  return bounded;
}

engine::DateTime StoredTime::FromFileTime(std::int64_t fileTime) {
  constexpr std::int64_t maxFileTime = engine::DateTime::MaxTicks - engine::DateTime::FileTimeOffsetTicks;
  return engine::DateTime::FromFileTimeUtc(std::clamp<std::int64_t>(fileTime, 0, maxFileTime));
}

engine::DateTime StoredTime::SettleFileTime(std::int64_t& fileTime, engine::DateTime now) {
  const engine::DateTime bounded = Bounded(FromFileTime(fileTime), now);
  // A now before 1601 has no file time; such a clock cannot run the game anyway.
  if (bounded.Ticks() >= engine::DateTime::FileTimeOffsetTicks) fileTime = bounded.ToFileTimeUtc();
  return bounded;
}

std::int64_t StoredTime::UnixSeconds(engine::DateTime time) {
  const engine::DateTime utc = time.Kind() == engine::DateTimeKind::Local ? time.ToUniversalTime() : time;
  // Half a second before 1970 gives -1, where plain division would give 0.
  const std::int64_t ticks = utc.Ticks() - engine::kUnixEpochTicks;
  const std::int64_t perSecond = engine::TimeSpan::TicksPerSecond;
  // Whole seconds, rounded down also before 1970.
  return ticks >= 0 ? ticks / perSecond : -((-ticks + perSecond - 1) / perSecond);
}

// With now 1000 and a full wait of 60, an expiry of 1060 is kept and 1061 refused; a past 900 is
// returned unchanged.
std::optional<std::int64_t> StoredTime::TrustedExpiry(std::int64_t expiry, std::int64_t now, std::int64_t fullSeconds) {
  if (expiry <= 0) return std::nullopt;
  // now lies within what a date can hold, so now + full cannot overflow where expiry - now could.
  if (expiry > now + std::max<std::int64_t>(fullSeconds, 0)) return std::nullopt;
  return expiry;
}

std::int64_t StoredTime::SecondsUntil(std::int64_t expiry, std::int64_t now, std::int64_t fullSeconds) {
  // With now 1000 and a full wait of 60, 1030 gives 30, while 5000 is capped at 60 rather than
  // refused.
  const std::int64_t full = std::max<std::int64_t>(fullSeconds, 0);
  // Compared before subtracting, so a damaged stamp cannot overflow.
  if (expiry <= now) return 0;
  if (expiry >= now + full) return full;
  return expiry - now;
}
