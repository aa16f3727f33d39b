/*
 * Turns calls of an empty link into at most one log line per link name. The names already logged
 * are kept in a service of the current engine, so another engine starts with its own record.
 */
#include "core/links/LinkReport.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

LinkReport* LinkReport::Current() {
  engine::Engine* eng = engine::Engine::CurrentOrNull();
  return eng ? &eng->Service<LinkReport>() : nullptr;
}

void LinkReport::ReportEmpty(std::string_view linkName) {
  LinkReport* report = Current();
  if (!report || !report->assembled) return;
  // An empty link may be called over and over (each drag, each tap): those calls look only.
  if (report->reported.contains(linkName)) return;
  const std::string name(linkName);
  // Recorded before the pending lookup, so the warning and the error below are both limited to
  // one.
  report->reported.insert(name);
  if (auto it = report->pending.find(linkName); it != report->pending.end()) {
    engine::Log::Warning("Link " + name + " waits for the " + it->second + "; until it is built the call does nothing");
    return;
  }
  engine::Log::Error("Link " + name +
                     " was called but nothing in the game fills it; the call did nothing (fill it where the game is "
                     "assembled, or list it as pending)");
}
