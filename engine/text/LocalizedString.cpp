/*
 * Looks up the named entry in the current LocalizationSettings at every call and keeps no text of
 * its own, so a changed locale shows at the next read.
 */
#include "engine/text/LocalizedString.h"

#include "engine/text/LocalizationSettings.h"

namespace engine {

std::string LocalizedString::GetLocalizedString() const {
  if (IsEmpty()) return {};
  return LocalizationSettings::Current().GetLocalizedString(TableReference, TableEntryReference);
}

EventToken LocalizedString::Subscribe(std::function<void(const std::string&)> handler, const Object* owner) const {
  auto& settings = LocalizationSettings::Current();
  // The listener owns this copy, so the subscription does not depend on the original reference
  // staying alive or unchanged.
  LocalizedString self = *this;
  auto notify = [self, handler](const Locale&) { handler(self.GetLocalizedString()); };
  EventToken token = owner ? settings.SelectedLocaleChanged.Add(owner, notify) : settings.SelectedLocaleChanged.Add(notify);
  handler(GetLocalizedString());
  return token;
}

void LocalizedString::Unsubscribe(EventToken token) { LocalizationSettings::Current().SelectedLocaleChanged.Remove(token); }

}  // namespace engine
