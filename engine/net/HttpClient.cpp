/*
 * Runs web GETs as libcurl easy handles on one shared multi handle. Get validates the address,
 * fills a heap-held Transfer and queues it; nothing moves until Poll, run by a frame hook, drives
 * the multi handle and collects results. Finish then completes the request and releases the easy
 * handle, marking the entry with a null easy so that Poll can erase it after its loops. The caller
 * shares the HttpRequest with the Transfer, so dropping the caller's copy does not cancel the
 * download.
 */
#include "engine/net/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/net/CurlLibrary.h"

namespace engine {

namespace {

CURLM* Multi(void* p) { return static_cast<CURLM*>(p); }

bool HasWebScheme(const std::string& url) {
  std::string head = url.substr(0, 8);
  std::transform(head.begin(), head.end(), head.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return head.starts_with("http://") || head.starts_with("https://");
}

// On failure `out` keeps its former content, since it is assigned only after the read has
// succeeded.
bool ReadWholeFile(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return false;
  out = text.str();
  return true;
}

}  // namespace

// The state libcurl points into while a download runs. It must keep its address until the easy
// handle is cleaned up, which is why transfers_ holds unique_ptrs: growing the vector moves the
// pointers, not the objects. It has no destructor, so whoever drops one must clean up `easy`
// first.
struct HttpClient::Transfer {
  std::shared_ptr<HttpRequest> request;
  CURL* easy = nullptr;
  std::string body;
  std::size_t maxBody = 0;
  bool overflow = false;
  std::string trusted;  // system bundle plus the extra one, when an extra one is set
  char errorText[CURL_ERROR_SIZE] = {};

  static std::size_t Write(char* data, std::size_t size, std::size_t count, void* self) {
    auto& t = *static_cast<Transfer*>(self);
    const std::size_t n = size * count;
    // Checked before appending, so the body never exceeds the limit. With maxBody 65536 and 65000
    // bytes stored, a piece of 1000 is refused whole and the body stays at 65000.
    if (t.body.size() + n > t.maxBody) {
      t.overflow = true;
      return 0;  // makes libcurl stop the transfer with a write error
    }
    t.body.append(data, n);
    return n;
  }
};

HttpClient::HttpClient() : engine_(&Engine::Current()) {
  // Polled first in the frame, so awaiting routines resume in the same frame.
  hookToken_ = engine_->AddStageHook(FrameStage::Input, [this] { Poll(); });
}

// The hook captures `this`, so it goes first. Requests still running are completed as failed,
// because callers may hold them after the client is gone and would otherwise wait forever. Easy
// handles leave the multi handle before it is cleaned up, the order libcurl asks for.
HttpClient::~HttpClient() {
  engine_->RemoveStageHook(hookToken_);
  for (auto& t : transfers_) {
    if (!t->request->isDone())
      t->request->Complete(0, {}, "GET " + t->request->url() + " failed: the game is shutting down");
    curl_->multiRemoveHandle(Multi(multi_), t->easy);
    curl_->easyCleanup(t->easy);
  }
  transfers_.clear();
  if (multi_) curl_->multiCleanup(Multi(multi_));
}

// A failure leaves multi_ null, so the next request tries again; `error` is written only on
// failure.
bool HttpClient::Start(std::string& error) {
  if (multi_) return true;
  if (!curl_) curl_ = CurlLibrary::Shared(error);
  if (!curl_) return false;
  multi_ = curl_->multiInit();
  if (!multi_) error = "the network library did not start";
  return multi_ != nullptr;
}

HttpOptions HttpClient::DefaultOptions() const {
  HttpOptions o;
  o.caFile = engine_->settings.GetString("net.caFile");
  return o;
}

std::shared_ptr<HttpRequest> HttpClient::Get(const std::string& url) {
  return Get(url, DefaultOptions());
}

// Each early exit returns a request that is already done, so callers handle a bad address and a
// failed download the same way.
std::shared_ptr<HttpRequest> HttpClient::Get(const std::string& url, const HttpOptions& options) {
  auto request = std::make_shared<HttpRequest>(url);
  const std::string what = "GET " + url + " failed: ";
  if (url.empty()) {
    request->Complete(0, {}, "GET failed: no address was given");
    return request;
  }
  if (!HasWebScheme(url)) {
    request->Complete(0, {}, what + "only http:// and https:// addresses are fetched");
    return request;
  }
  if (std::string why; !Start(why)) {
    request->Complete(0, {}, what + why);
    return request;
  }
  auto t = std::make_unique<Transfer>();
  t->request = request;
  t->maxBody = options.maxBodyBytes;
  t->easy = curl_->easyInit();
  if (!t->easy) {
    request->Complete(0, {}, what + "the network library did not start");
    return request;
  }
  CURL* e = t->easy;
  curl_->easySetopt(e, CURLOPT_URL, url.c_str());
  curl_->easySetopt(e, CURLOPT_HTTPGET, 1L);
  curl_->easySetopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_->easySetopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_->easySetopt(e, CURLOPT_FOLLOWLOCATION, 1L);
  curl_->easySetopt(e, CURLOPT_MAXREDIRS, 5L);
  // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
  curl_->easySetopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_->easySetopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
  curl_->easySetopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_->easySetopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  // Lets libcurl refuse early when the server announces its length; Transfer::Write enforces the
  // same limit when no length is announced.
  curl_->easySetopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
  curl_->easySetopt(e, CURLOPT_WRITEFUNCTION, &Transfer::Write);
  curl_->easySetopt(e, CURLOPT_WRITEDATA, t.get());
  curl_->easySetopt(e, CURLOPT_ERRORBUFFER, t->errorText);
  // Poll gets back from a finished easy handle to its Transfer through this pointer.
  curl_->easySetopt(e, CURLOPT_PRIVATE, t.get());
  if (!options.caFile.empty()) {
    // The extra bundle widens trust; it never replaces the system's authorities.
    std::string extra;
    if (!ReadWholeFile(options.caFile, extra)) {
      curl_->easyCleanup(e);
      request->Complete(0, {},
                        what + "cannot read the certificate bundle '" + options.caFile +
                            "' named by net.caFile");
      return request;
    }
    char* systemBundle = nullptr;
    if (curl_->easyGetinfo(e, CURLINFO_CAINFO, &systemBundle) == CURLE_OK && systemBundle)
      ReadWholeFile(systemBundle, t->trusted);
    // The newline keeps the last line of one PEM text from running into the first line of the
    // next.
    t->trusted += "\n" + extra;
    // With NOCOPY libcurl reads straight from `trusted`, so that string must not change or go away
    // while the handle lives.
    curl_blob blob{t->trusted.data(), t->trusted.size(), CURL_BLOB_NOCOPY};
    curl_->easySetopt(e, CURLOPT_CAINFO_BLOB, &blob);
  }
  if (curl_->multiAddHandle(Multi(multi_), e) != CURLM_OK) {
    curl_->easyCleanup(e);
    request->Complete(0, {}, what + "the network library refused the request");
    return request;
  }
  transfers_.push_back(std::move(t));
  return request;
}

// An aborted request is already done and keeps its "aborted" error; without the check, the empty
// error Poll passes for it would turn it into a success. The body is handed over on failures too,
// so a 404 page can still be read.
void HttpClient::Finish(Transfer& t, long status, std::string error) {
  if (!t.request->isDone()) t.request->Complete(status, std::move(t.body), std::move(error));
  curl_->multiRemoveHandle(Multi(multi_), t.easy);
  curl_->easyCleanup(t.easy);
  t.easy = nullptr;
}

void HttpClient::Poll() {
  if (transfers_.empty()) return;
  // Aborted transfers leave before multiPerform, so no more data is read for them.
  for (auto& t : transfers_)
    if (t->request->abortRequested()) Finish(*t, 0, {});
  std::erase_if(transfers_, [](const auto& t) { return t->easy == nullptr; });

  int running = 0;
  curl_->multiPerform(Multi(multi_), &running);
  int left = 0;
  while (CURLMsg* msg = curl_->multiInfoRead(Multi(multi_), &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_->easyGetinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
    if (!t) continue;
    const std::string what = "GET " + t->request->url() + " failed: ";
    long status = 0;
    curl_->easyGetinfo(t->easy, CURLINFO_RESPONSE_CODE, &status);
    // Copied out now because `msg` is no longer valid once Finish removes the handle from the
    // multi handle.
    const CURLcode code = msg->data.result;
    // Tested before the general failure: a refused write reaches here as a plain write error, and
    // this branch names the limit instead.
    if (t->overflow || code == CURLE_FILESIZE_EXCEEDED) {
      Finish(*t, status,
             what + "the answer is longer than " + std::to_string(t->maxBody) + " bytes");
    } else if (code != CURLE_OK) {
      std::string reason = t->errorText[0] ? t->errorText : curl_->easyStrerror(code);
      Finish(*t, status, what + reason);
    } else if (status < 200 || status > 299) {
      // Redirects were already followed, so a 3xx left here is a failure too, while 204 with no
      // body succeeds.
      Finish(*t, status, what + "the server answered with status " + std::to_string(status));
    } else {
      Finish(*t, status, {});
    }
  }
  std::erase_if(transfers_, [](const auto& t) { return t->easy == nullptr; });
}

}  // namespace engine
