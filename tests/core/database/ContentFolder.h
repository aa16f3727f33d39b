#pragma once
// A throw-away content folder whose database/ a test writes file by file.
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "core/database/DatabaseLoader.h"

namespace dbtest {

using json = nlohmann::ordered_json;

class ContentFolder {
 public:
  ContentFolder() {
    std::random_device rd;
    contentDir_ = std::filesystem::temp_directory_path() / ("lanternfield-db-" + std::to_string(rd()) + std::to_string(rd()));
    dir_ = contentDir_ / "database";
    std::filesystem::create_directories(dir_);
  }
  ~ContentFolder() {
    std::error_code ec;
    std::filesystem::remove_all(contentDir_, ec);
  }
  ContentFolder(const ContentFolder&) = delete;
  ContentFolder& operator=(const ContentFolder&) = delete;

  void Write(const std::string& file, const json& content) { WriteText(file, content.dump(2)); }
  void WriteText(const std::string& file, const std::string& text) { std::ofstream(dir_ / file) << text; }
  std::string PathOf(const std::string& file) const { return (dir_ / file).string(); }
  const std::filesystem::path& dir() const { return dir_; }
  // The folder "content.dir" names: the database lies in its "database" folder.
  const std::filesystem::path& contentDir() const { return contentDir_; }
  std::unique_ptr<Database> Load() const { return DatabaseLoader::LoadFolder(dir_); }

 private:
  std::filesystem::path contentDir_;
  std::filesystem::path dir_;
};

// The message of the DatabaseError that loading throws, or "" when it loads.
inline std::string LoadError(const ContentFolder& folder) {
  try {
    folder.Load();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "";
}

}  // namespace dbtest
