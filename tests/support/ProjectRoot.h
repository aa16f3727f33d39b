#pragma once
// The source tree the tests were built from, as an absolute path: tests run in the build folder,
// and a compiler cache may hand the compiler relative source names, so __FILE__ cannot say it.
#include <filesystem>

namespace testsupport {

std::filesystem::path ProjectRoot();

}  // namespace testsupport
