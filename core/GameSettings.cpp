#include "core/GameSettings.h"

namespace GameSettings {

void AddKnownKeys(engine::Settings& settings) {
  settings.AddKnownKeys({"save.key", "content.dir", "time.studioUrl", "time.worldTimeUrl"});
  // Overrides the content's tutorial switch (false: every tutorial counts as done).
  settings.AddKnownKeys({"tutorials.show"});
  // The advertising service's key and how its stand-in answers (shop/AdsController, shop/ads).
  settings.AddKnownKeys({"ads.appKey", "ads.standIn.loadSeconds", "ads.standIn.fill", "ads.standIn.finish",
                         "ads.standIn.showSeconds"});
  // The store and privacy pages the popups open, and how the stand-in consent form answers
  // (screens/popups, shop/ads).
  settings.AddKnownKeys({"links.store", "links.privacyPolicy", "consent.standIn.required", "consent.standIn.fail",
                         "consent.standIn.answer"});
}

}  // namespace GameSettings
