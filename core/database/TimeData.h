#pragma once
// TimeData: a designer-set duration in hours, minutes and seconds.
#include "core/database/AssetReader.h"

class TimeData {
 public:
  int _hours = 0;    // 0 to 1000
  int _minutes = 0;  // 0 to 59
  int _seconds = 0;  // 0 to 59

  int hours() const { return _hours; }
  int minutes() const { return _minutes; }
  int seconds() const { return _seconds; }
  // The whole duration in seconds.
  long long GetTimeInSeconds() const { return _hours * 3600LL + _minutes * 60LL + _seconds; }

  void Read(const AssetReader& in) {
    in.Read("_hours", _hours);
    in.Read("_minutes", _minutes);
    in.Read("_seconds", _seconds);
  }
};
