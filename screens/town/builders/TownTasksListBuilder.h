#pragma once
// The town task list window: a themed window over the town with the stars balance, the world's
// name, the town's progress bar and a row per piece on offer.
namespace Town::Builders {

// Registers the window under its screen template key (the screen manager opens it).
void RegisterTownTasksListTemplates();

}  // namespace Town::Builders
