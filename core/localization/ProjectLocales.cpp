/*
 * Loads the locale files into the engine's shared localization settings. Whether those settings
 * are empty is the only sign that loading has been done.
 */
#include "core/localization/ProjectLocales.h"

#include <stdexcept>

#include "core/database/ConfigurationDatabase.h"
#include "engine/core/Log.h"
#include "engine/text/LocalizationSettings.h"

namespace ProjectLocales {

const std::vector<const char*>& Files() {
  static const std::vector<const char*> files = {"en.json", "pl.json"};
  return files;
}

std::filesystem::path Folder() { return ConfigurationDatabase::ContentDir() / "locales"; }

void EnsureLoaded() {
  auto& settings = engine::LocalizationSettings::Current();
  // One loaded file is enough to stop further attempts; if every file fails, the next call tries
  // and logs again.
  if (!settings.empty()) return;
  const auto folder = Folder();
  for (const char* file : Files()) {
    // Each file has its own try, so a failure does not keep the next one from loading.
    try {
      settings.Add(engine::LocaleFile::Load(folder / file));
    } catch (const std::exception& e) {
      engine::Log::Error(std::string("[Localization]") + e.what() +
                         " - its texts are missing until the file is restored (the setting \"content.dir\" "
                         "names the content folder).");
    }
  }
}

}  // namespace ProjectLocales
