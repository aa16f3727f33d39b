/*
 * Copies the shipped content into a test's data folder, points the "content.dir" setting at the
 * copy and rewrites single JSON files there. Edits have to come before the game loads its content.
 */
#include "tests/support/ContentOverride.h"

#include <fstream>
#include <stdexcept>

namespace testsupport {

namespace fs = std::filesystem;

namespace {
fs::path ShippedContent() { return fs::path(LF_SOURCE_DIR) / "content"; }
}  // namespace

ContentOverride::ContentOverride(TestEngine& t) : dir_(t.dataDir() / "content-override") {
  fs::copy(ShippedContent(), dir_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  t->settings.Set("content.dir", dir_.string());
}

void ContentOverride::Edit(const std::string& file, const std::function<void(nlohmann::json&)>& change) {
  const fs::path path = dir_ / "database" / file;
  std::ifstream in(path);
  if (!in) throw std::runtime_error("no content file " + path.string());
  auto json = nlohmann::json::parse(in);
  // Closed first because the same path is reopened for writing below.
  in.close();
  change(json);
  std::ofstream(path) << json.dump(2);
}

}  // namespace testsupport
