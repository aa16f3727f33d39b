#pragma once
// LocalizedString: a reference to one entry of a string table that follows the selected
// locale. Views hold one and either read its text when they need it or subscribe, getting the
// text at once and again after every change of locale.
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"

namespace engine {

class LocalizedString {
 public:
  std::string TableReference;
  std::string TableEntryReference;

  LocalizedString() = default;
  LocalizedString(std::string table, std::string entry)
      : TableReference(std::move(table)), TableEntryReference(std::move(entry)) {}

  // True when it names no entry.
  bool IsEmpty() const { return TableReference.empty() || TableEntryReference.empty(); }
  // The entry's text in the selected locale; the empty text when none has it.
  std::string GetLocalizedString() const;

  // Calls `handler` with the current text now and after every change of the selected locale,
  // until Unsubscribe; with an `owner`, calls stop once that object is destroyed.
  EventToken Subscribe(std::function<void(const std::string&)> handler, const Object* owner = nullptr) const;
  static void Unsubscribe(EventToken token);
};

}  // namespace engine
