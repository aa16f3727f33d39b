#pragma once
// EventDateData: a calendar day set in content (the start and end of a seasonal event).
#include <chrono>

#include "core/database/AssetReader.h"

class EventDateData {
 public:
  int _day = 0;
  int _month = 0;
  int _year = 0;

  int day() const { return _day; }
  int month() const { return _month; }
  int year() const { return _year; }
  std::chrono::year_month_day Date() const {
    return std::chrono::year{_year} / std::chrono::month{static_cast<unsigned>(_month)} /
           std::chrono::day{static_cast<unsigned>(_day)};
  }

  void Read(const AssetReader& in) {
    in.Read("_day", _day);
    in.Read("_month", _month);
    in.Read("_year", _year);
  }
};
