#pragma once
// TimeData: a designer-set duration inside data assets (hours 0-1000, minutes and seconds 0-59,
// as the content editor allows).
#include "engine/time/TimeSpan.h"

class TimeData {
 public:
  int _hours = 0;
  int _minutes = 0;
  int _seconds = 0;

  TimeData() = default;
  TimeData(int hours, int minutes, int seconds) : _hours(hours), _minutes(minutes), _seconds(seconds) {}

  int TimeInSeconds() const { return _hours * 3600 + _minutes * 60 + _seconds; }
  engine::TimeSpan ToTimeSpan() const { return engine::TimeSpan(_hours, _minutes, _seconds); }
};
