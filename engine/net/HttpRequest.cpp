/*
 * Records how a request ended; done_ is set last, and aborting a finished request leaves its
 * result untouched.
 */
#include "engine/net/HttpRequest.h"

namespace engine {

void HttpRequest::Abort() {
  if (done_) return;
  abortRequested_ = true;
  Complete(0, {}, "GET " + url_ + " failed: aborted");
}

void HttpRequest::Complete(long status, std::string body, std::string error) {
  status_ = status;
  body_ = std::move(body);
  error_ = std::move(error);
  done_ = true;
}

}  // namespace engine
