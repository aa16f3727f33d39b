/*
 * Fetches a time over HTTP in a routine and turns the outcome into one call of the success or
 * failure action. RequestTime stores both actions before the routine starts, the subclass's
 * ReadTime interprets the body, and CancelRequest drops the actions along with the transfer.
 */
#include "core/time/sources/HttpTimeSource.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "core/Logger.h"
#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"

namespace Studio::Time {

std::optional<std::string> ReadTimeText(const std::string& body, const char* key) {
  // Passing false turns parse exceptions off, so a malformed body comes back as a discarded value
  // instead of throwing.
  const nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
  auto it = doc.find(key);
  if (it == doc.end() || !it->is_string()) return std::nullopt;
  std::string text = it->get<std::string>();
  if (text.empty()) return std::nullopt;
  return text;
}

void HttpTimeSource::RequestTime(std::function<void(DateTime)> onSuccess, std::function<void()> onFailed) {
  _onSuccess = std::move(onSuccess);
  _onFailed = std::move(onFailed);
  if (!StartRoutine(RequestRoutine())) {
    // An inactive source can run nothing; saying so lets the manager ask the next one.
    if (auto failed = _onFailed) failed();
  }
}

void HttpTimeSource::CancelRequest() {
  _onSuccess = nullptr;
  _onFailed = nullptr;
  StopAllRoutines();
  // The actions are already cleared here, so nothing that aborting sets off can report through
  // them.
  for (auto& r : requests_) r->Abort();
  requests_.clear();
}

engine::Routine HttpTimeSource::RequestRoutine() {
  std::shared_ptr<engine::HttpRequest> request =
      engine::Engine::Current().Service<engine::HttpClient>().Get(_url);
  // Listed while the routine is suspended, so that CancelRequest can reach the transfer and abort
  // it.
  requests_.push_back(request);
  co_await request;
  std::erase(requests_, request);

  std::optional<DateTime> time;
  if (request->succeeded()) {
    time = ReadTime(request->body());
    if (!time) {
      Logger::LogWarning(this, "The time server's answer holds no readable time");
    } else if (!IsAcceptedNetworkTime(*time)) {
      Logger::LogWarning(this, "The time server's time " + time->ToString("o") + " is not between 2020 and 2100");
      time.reset();
    }
  } else {
    Logger::LogWarning(this, request->error());
  }
  if (time) {
    // Called through a local copy because the network time manager, on accepting a time, cancels
    // its sources, and CancelRequest would empty _onSuccess while it is still running.
    if (auto success = _onSuccess) success(*time);
  } else {
    if (auto failed = _onFailed) failed();
  }
}

}  // namespace Studio::Time
