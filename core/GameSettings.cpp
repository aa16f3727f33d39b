#include "core/GameSettings.h"

namespace GameSettings {

void AddKnownKeys(engine::Settings& settings) {
  settings.AddKnownKeys({"save.key", "content.dir", "time.studioUrl", "time.worldTimeUrl"});
}

}  // namespace GameSettings
