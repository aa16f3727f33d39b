#pragma once
// CurlLibrary: the few libcurl functions HttpClient calls, taken from the library at run time.
// The game gets its time over NTP and asks HTTPS sources only when that fails, so a start that
// never makes a request should not pay for loading libcurl and its dozens of dependencies.
#include <curl/curl.h>

#include <memory>
#include <string>

namespace engine {

struct CurlLibrary {
  // The file the game asks the dynamic loader for.
  static constexpr const char* kFile = "libcurl.so.4";

  decltype(&::curl_global_init) globalInit = nullptr;
  decltype(&::curl_easy_init) easyInit = nullptr;
  decltype(&::curl_easy_setopt) easySetopt = nullptr;
  decltype(&::curl_easy_getinfo) easyGetinfo = nullptr;
  decltype(&::curl_easy_cleanup) easyCleanup = nullptr;
  decltype(&::curl_easy_strerror) easyStrerror = nullptr;
  decltype(&::curl_multi_init) multiInit = nullptr;
  decltype(&::curl_multi_add_handle) multiAddHandle = nullptr;
  decltype(&::curl_multi_remove_handle) multiRemoveHandle = nullptr;
  decltype(&::curl_multi_perform) multiPerform = nullptr;
  decltype(&::curl_multi_info_read) multiInfoRead = nullptr;
  decltype(&::curl_multi_cleanup) multiCleanup = nullptr;

  // Loads `file` and looks every function up; gives null and says why in `error` (naming the
  // file) when it cannot. The library stays loaded for the rest of the process.
  static std::unique_ptr<CurlLibrary> Open(const std::string& file, std::string& error);

  // kFile, opened and started (curl_global_init) once per process, by the first caller; that is
  // the main thread, as HttpClient runs only there. Null, with `error` set, if it cannot be.
  static const CurlLibrary* Shared(std::string& error);
};

}  // namespace engine
