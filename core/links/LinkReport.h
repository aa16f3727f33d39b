#pragma once
// LinkReport: how the assembled game answers a call of a link nobody filled. Outside the
// assembled game (a library tested alone) an empty link stays quiet; once the assembly has
// marked itself, each empty link is logged the first time it is called: a warning naming the
// feature for a link the pending list says waits for one, an error for any other.
#include <map>
#include <set>
#include <string>
#include <string_view>

struct LinkReport {
  bool assembled = false;
  // Link name -> the feature that will fill it.
  std::map<std::string, std::string, std::less<>> pending;
  std::set<std::string, std::less<>> reported;

  // The current engine's report; none without an engine (nothing is logged then).
  static LinkReport* Current();
  static void ReportEmpty(std::string_view linkName);
};
