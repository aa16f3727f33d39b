/*
 * Checks that CurlLibrary, which loads libcurl at run time, reports an unusable library through
 * the error text and hands out one shared, working instance otherwise.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/net/CurlLibrary.h"

using engine::CurlLibrary;

namespace {

// A library that is not there, or is not libcurl, must give a reason naming it, not a crash.
TEST(CurlLibraryTest, AMissingOrWrongLibraryIsRefusedWithItsName) {
  struct Case {
    std::string file;
    std::string reason;
  };
  // The second library exists and loads but has no curl functions, so it gets past loading and
  // fails at the search for the first one.
  const Case cases[] = {
      {"libcurl-not-installed.so.4", "cannot load the network library libcurl-not-installed.so.4"},
      {"libm.so.6", "the network library libm.so.6 lacks curl_global_init"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::string error;
    EXPECT_EQ(CurlLibrary::Open(c.file, error), nullptr);
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
  }
}

TEST(CurlLibraryTest, TheInstalledLibraryGivesEveryFunction) {
  std::string error;
  const CurlLibrary* lib = CurlLibrary::Shared(error);
  ASSERT_NE(lib, nullptr) << error;
  // Asking again must give the same object, not load another.
  EXPECT_EQ(CurlLibrary::Shared(error), lib);
  CURL* easy = lib->easyInit();
  ASSERT_NE(easy, nullptr);
  EXPECT_STREQ(lib->easyStrerror(CURLE_OK), "No error");
  lib->easyCleanup(easy);
}

}  // namespace
