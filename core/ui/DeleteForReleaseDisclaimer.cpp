/*
 * Logs one error at start, naming the object and its template, or "null" when none is set.
 */
#include "core/ui/DeleteForReleaseDisclaimer.h"

#include "engine/core/Log.h"

void DeleteForReleaseDisclaimer::Start() {
  auto* parent = parentTemplate.get();
  engine::Log::Error("Before building for release, remove: " + gameObject()->name() + " at " +
                     (parent ? parent->name() : std::string("null")));
}
