#pragma once
// HttpTimeSource: what the two HTTPS time sources share. A request GETs `_url`, waits across
// frames for the answer (the transfer itself gives up after 10 s) and hands the time read from
// the body to the success action when it lies between 2020 and 2100; anything else runs the
// failure action.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/time/sources/TimeSourceInterface.h"
#include "engine/core/Component.h"
#include "engine/net/HttpRequest.h"

namespace Studio::Time {

class HttpTimeSource : public engine::Component, public ITimeSource {
 public:
  void RequestTime(std::function<void(DateTime)> onSuccess, std::function<void()> onFailed) override;
  void CancelRequest() override;

  const std::string& url() const { return _url; }

 protected:
  // The time in an answer body; none when the body does not hold a readable one.
  virtual std::optional<DateTime> ReadTime(const std::string& body) const = 0;

  std::function<void(DateTime)> _onSuccess;
  std::function<void()> _onFailed;
  std::string _url;

 private:
  engine::Routine RequestRoutine();
  std::vector<std::shared_ptr<engine::HttpRequest>> requests_;
};

// The text under `key` of a JSON object body; none when the body is not a JSON object, the key
// is missing, or its value is not a non-empty text.
std::optional<std::string> ReadTimeText(const std::string& body, const char* key);

}  // namespace Studio::Time
