#pragma once
// SerializableTimeSpan: a designer-set duration (hours 0-48, minutes and seconds 0-60), used for
// generator-bag cooldowns and NPC coin generation.
struct SerializableTimeSpan {
  int Hours = 0;
  int Minutes = 0;
  int Seconds = 0;

  int GetWholeSeconds() const { return Hours * 3600 + Minutes * 60 + Seconds; }
};
