#pragma once
// HttpClient: the engine's HTTP(S) GET service on libcurl, which is loaded by the first request
// (a missing library fails that request with a reason, never the game). Transfers run without blocking and
// are driven once a frame, at the start of the frame, on the main thread; a routine that awaits
// a request resumes in the frame in which it finished. Certificate and host-name checks are
// always on. Reach it with Engine::Current().Service<HttpClient>().
#include <memory>
#include <string>
#include <vector>

#include "engine/net/HttpRequest.h"

namespace engine {

class Engine;
struct CurlLibrary;

class HttpClient {
 public:
  // Hooks itself into the frame loop of the current engine.
  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The limits every request gets unless told otherwise; the setting "net.caFile" names an
  // extra trusted certificate bundle.
  HttpOptions DefaultOptions() const;

  // Starts a GET of `url` (http or https only). A request that cannot even start comes back
  // already done and failed.
  std::shared_ptr<HttpRequest> Get(const std::string& url);
  std::shared_ptr<HttpRequest> Get(const std::string& url, const HttpOptions& options);

  // Moves every transfer on and completes the finished ones. The frame loop calls it; tests
  // may call it between frames.
  void Poll();
  // Requests not yet completed.
  int active() const { return static_cast<int>(transfers_.size()); }

 private:
  struct Transfer;
  void Finish(Transfer& t, long status, std::string error);
  // Loads and starts the network library on first use; false, with the reason, if it cannot.
  bool Start(std::string& error);

  Engine* engine_;
  int hookToken_ = 0;
  const CurlLibrary* curl_ = nullptr;  // set by the first request
  void* multi_ = nullptr;              // CURLM*, kept out of this header
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

}  // namespace engine
