/*
 * Loads the library with dlopen and fills a table of function pointers by name. Open either
 * returns a complete table or null with a reason. Shared runs Open and the library's global start
 * once, then gives every caller the same table or the same stored error.
 */
#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>

namespace engine {

namespace {

template <class Fn>
bool Find(void* handle, const char* name, Fn& out, std::string& missing) {
  out = reinterpret_cast<Fn>(::dlsym(handle, name));
  // Keeps the first missing name, so the lookups can run in a row and be judged once at the end.
  if (!out && missing.empty()) missing = name;
  return out != nullptr;
}

}  // namespace

std::unique_ptr<CurlLibrary> CurlLibrary::Open(const std::string& file, std::string& error) {
  // RTLD_NOW makes unresolved symbols fail here instead of at a later call.
  void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = ::dlerror();
    error = "cannot load the network library " + file + (why ? std::string(" (") + why + ")" : std::string());
    return nullptr;
  }
  auto lib = std::make_unique<CurlLibrary>();
  std::string missing;
  Find(handle, "curl_global_init", lib->globalInit, missing);
  Find(handle, "curl_easy_init", lib->easyInit, missing);
  Find(handle, "curl_easy_setopt", lib->easySetopt, missing);
  Find(handle, "curl_easy_getinfo", lib->easyGetinfo, missing);
  Find(handle, "curl_easy_cleanup", lib->easyCleanup, missing);
  Find(handle, "curl_easy_strerror", lib->easyStrerror, missing);
  Find(handle, "curl_multi_init", lib->multiInit, missing);
  Find(handle, "curl_multi_add_handle", lib->multiAddHandle, missing);
  Find(handle, "curl_multi_remove_handle", lib->multiRemoveHandle, missing);
  Find(handle, "curl_multi_perform", lib->multiPerform, missing);
  Find(handle, "curl_multi_info_read", lib->multiInfoRead, missing);
  Find(handle, "curl_multi_cleanup", lib->multiCleanup, missing);
  if (!missing.empty()) {
    ::dlclose(handle);
    error = "the network library " + file + " lacks " + missing;
    return nullptr;
  }
  // The handle is not stored: without a dlclose the function pointers stay valid.
  return lib;
}

const CurlLibrary* CurlLibrary::Shared(std::string& error) {
  static std::once_flag once;
  static std::unique_ptr<CurlLibrary> lib;
  static std::string why;
  // A failure is final too: later calls skip this block and report the kept reason.
  std::call_once(once, [] {
    lib = Open(kFile, why);
    if (lib && lib->globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
      why = std::string("the network library ") + kFile + " did not start";
      lib.reset();
    }
  });
  if (!lib) error = why;
  return lib.get();
}

}  // namespace engine
