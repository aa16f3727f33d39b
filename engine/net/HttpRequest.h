#pragma once
// HttpRequest: one HTTP(S) GET under way or finished. A routine awaits it like any other
// asynchronous operation; it is completed only on the main thread, by HttpClient's frame poll,
// so a caller never sees it change halfway through a frame.
#include <chrono>
#include <cstddef>
#include <string>

#include "engine/core/Routine.h"

namespace engine {

struct HttpOptions {
  // The whole exchange, connection included; a request still running then fails.
  std::chrono::milliseconds timeout{10000};
  // An answer body longer than this fails, so a broken or hostile server cannot fill memory.
  std::size_t maxBodyBytes = 64 * 1024;
  // A PEM bundle of certificate authorities trusted besides the system's; empty for none.
  std::string caFile;
};

class HttpRequest final : public AsyncOperation {
 public:
  explicit HttpRequest(std::string url) : url_(std::move(url)) {}

  bool isDone() const override { return done_; }

  // Done, the transfer completed and the server answered with a 2xx status.
  bool succeeded() const { return done_ && error_.empty(); }
  // The HTTP status of the answer; 0 when none arrived.
  long statusCode() const { return status_; }
  const std::string& body() const { return body_; }
  // Why the request failed, in words a log can show; empty while running and on success.
  const std::string& error() const { return error_; }
  const std::string& url() const { return url_; }

  // Ends a running request as failed ("aborted"); nothing more is read for it.
  void Abort();
  bool abortRequested() const { return abortRequested_; }

 private:
  friend class HttpClient;
  void Complete(long status, std::string body, std::string error);

  std::string url_;
  bool done_ = false;
  bool abortRequested_ = false;
  long status_ = 0;
  std::string body_;
  std::string error_;
};

}  // namespace engine
