/*
 * Copies the failing flag onto the banner's active state each frame, touching the label only while
 * the banner is up.
 */
#include "core/ui/SaveFailureNotice.h"

#include "core/localization/Localization.h"
#include "core/save/SaveWriteHealth.h"

void SaveFailureNotice::Update() {
  engine::GameObject* banner = _banner.get();
  if (!banner) return;
  const bool failing = SaveWriteHealth::Get().failing;
  if (failing != banner->activeSelf()) banner->SetActive(failing);
  if (!failing) return;
  const engine::Locale* locale = engine::LocalizationSettings::Current().SelectedLocale();
  // A language switched while the banner was hidden is picked up on the next failing frame.
  if (auto* text = _text.get(); text && (text->text().empty() || locale != _textLocale)) {
    text->SetText(Localization::GetTranslation(kTextKey));
    _textLocale = locale;
  }
}
