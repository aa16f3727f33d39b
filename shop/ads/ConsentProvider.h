#pragma once
// ConsentProvider: the advertising service's consent manager as the game sees it - the player's
// consent status, a refresh of the consent information, loading the consent form and showing a
// loaded one. Everything it reports comes through one listener, which a real service may call
// from a thread of its own; the listener must therefore only queue what it hears.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/database/EnumNames.h"

namespace Ads {

// The consent manager's own values.
enum class ConsentStatus : int { Unknown = 0, Required = 1, NotRequired = 2, Obtained = 3 };

// What the consent information is refreshed with.
struct ConsentRequestParameters {
  std::string appKey;  // the advertising application key
  bool tagForUnderAgeOfConsent = false;
  std::string sdkName;
  std::string sdkVersion;
};

// A form the manager delivered; only the manager knows what it holds.
struct ConsentForm {
  int id = 0;
};

enum class ConsentEvent : int {
  InfoUpdateFailed = 0,     // `info` names the cause
  InfoUpdateSucceeded = 1,
  FormLoadFailed = 2,       // `info` names the cause
  FormLoadSucceeded = 3,    // `form` is the loaded form
  FormDismissed = 4,        // `info` names an error, when there was one
};

class ConsentProvider {
 public:
  using Listener = std::function<void(ConsentEvent event, std::shared_ptr<ConsentForm> form, const std::string& info)>;

  virtual ~ConsentProvider() = default;
  // `listener` hears every later report, possibly on another thread.
  virtual void SetListener(Listener listener) = 0;
  virtual ConsentStatus Status() const = 0;
  virtual void RequestInfoUpdate(const ConsentRequestParameters& parameters) = 0;
  virtual void LoadForm() = 0;
  // Shows a form it delivered; it reports FormDismissed once the player has answered.
  virtual void ShowForm(std::shared_ptr<ConsentForm> form) = 0;
};

}  // namespace Ads

template <>
struct EnumNames<Ads::ConsentStatus> {
  static const std::vector<std::pair<Ads::ConsentStatus, const char*>>& List() {
    static const std::vector<std::pair<Ads::ConsentStatus, const char*>> names = {
        {Ads::ConsentStatus::Unknown, "Unknown"},
        {Ads::ConsentStatus::Required, "Required"},
        {Ads::ConsentStatus::NotRequired, "NotRequired"},
        {Ads::ConsentStatus::Obtained, "Obtained"}};
    return names;
  }
};
