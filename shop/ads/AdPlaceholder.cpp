/*
 * Counts a placeholder ad down and, on closing, reports whether the time ran out. It uses unscaled
 * time, so the game's time scale does not stretch the wait.
 */
#include "shop/ads/AdPlaceholder.h"

#include <cmath>

#include "core/localization/Localization.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"

namespace Ads {

void AdPlaceholder::Update() {
  // The seconds shown are rounded up: 4.2 left reads 5.
  if (secondsLeft > 0) secondsLeft -= engine::Time::unscaledDeltaTime();
  if (countdownText)
    countdownText->SetText(secondsLeft > 0 ? engine::Format(Localization::GetTranslation("AD_REWARD_IN"),
                                                            static_cast<int>(std::ceil(secondsLeft)))
                                           : Localization::GetTranslation("AD_REWARD_EARNED"));
}

void AdPlaceholder::Close() {
  if (closed_) return;
  // Set before done runs, so a second Close, even from inside done, reports nothing.
  closed_ = true;
  if (done) done(finished());
  engine::Object::Destroy(gameObject());
}

}  // namespace Ads
