/*
 * Hands out the path compiled in through the LF_PROJECT_ROOT macro.
 */
#include "tests/support/ProjectRoot.h"

namespace testsupport {

std::filesystem::path ProjectRoot() { return LF_PROJECT_ROOT; }

}  // namespace testsupport
