#pragma once
// A copy of the shipped content in a test's data folder, with changes to its JSON files, used
// through the setting "content.dir". For tests that need the sample game with a twist (tutorials
// off, a chain moved to another world).
#include <filesystem>
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "tests/support/TestEngine.h"

namespace testsupport {

class ContentOverride {
 public:
  explicit ContentOverride(TestEngine& t);
  // Loads content/database/<file>, lets `change` edit it and writes it back.
  void Edit(const std::string& file, const std::function<void(nlohmann::json&)>& change);
  const std::filesystem::path& dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

}  // namespace testsupport
