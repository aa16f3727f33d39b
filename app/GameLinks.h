#pragma once
// The links between the game's libraries, as the assembled game sees them: every link a lower
// library asks a higher one to fill, and the few that still wait for a feature not built yet.
#include <functional>
#include <string>
#include <vector>

#include "core/links/Link.h"
#include "engine/core/Engine.h"

namespace app {

struct PendingLink {
  std::string link;     // "Owner.link"
  std::string feature;  // what the player will know it as once it is built
};

// The links no feature fills yet, each with the feature that will. A line goes when its feature
// lands; the assembly test fails on a listed link that is filled, and on an empty one not listed.
const std::vector<PendingLink>& PendingLinks();

// Every link of the current engine's link records, in a stable order.
void ForEachGameLink(const std::function<void(const LinkBase&)>& visit);

// From now on an empty link called in this engine is logged (a warning for a pending one).
void MarkGameAssembled(engine::Engine& eng);

}  // namespace app
