#pragma once
// Save files as the game wrote them: a record read back from its file with the default key, so a
// test can tell what was written from what only changed in memory.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "core/save/DES.h"
#include "core/save/SaveFiles.h"
#include "engine/io/JsonRecord.h"

namespace testsupport {

// The record in `file`; none when the file is missing.
template <class Record>
std::optional<Record> ReadSavedFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string stored((std::istreambuf_iterator<char>(in)), {});
  Record record;
  engine::io::FromText(DES::DecryptFromBase64(stored, SaveFiles::kDefaultKey), record);
  return record;
}

// Where the current engine's save writer puts the new content of `fileName` (e.g. "/quest.dat")
// in `dir` before renaming it into place: a folder there makes every write of the file fail.
inline std::filesystem::path SaveTemporaryPath(const std::filesystem::path& dir, const std::string& fileName) {
  return engine::io::TemporaryPathOf(dir.string() + fileName, SaveCommits::Get().writer().tag());
}

}  // namespace testsupport
