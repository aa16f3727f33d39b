#pragma once
// ProjectLocales: the game's list of locales and where their tables are. They are read into the
// engine's localisation settings once per run, on first need; a file that cannot be read is
// logged and left out, so its texts show the missing-translation text instead of stopping the
// game.
#include <filesystem>
#include <vector>

namespace ProjectLocales {

// Locale files in the order of the available locales: English, then Polish.
const std::vector<const char*>& Files();
// content/locales, under the content folder of the configuration.
std::filesystem::path Folder();
// Reads the files unless the settings already hold locales.
void EnsureLoaded();

}  // namespace ProjectLocales
