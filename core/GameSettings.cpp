#include "core/GameSettings.h"

namespace GameSettings {

void AddKnownKeys(engine::Settings& settings) {
  settings.AddKnownKeys({"save.key", "content.dir", "time.studioUrl", "time.worldTimeUrl"});
  // The advertising service's key and how its stand-in answers (shop/AdsController, shop/ads).
  settings.AddKnownKeys({"ads.appKey", "ads.standIn.loadSeconds", "ads.standIn.fill", "ads.standIn.finish",
                         "ads.standIn.showSeconds"});
}

}  // namespace GameSettings
