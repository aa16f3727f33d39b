#pragma once
// ConfigurationDatabase: the loaded configuration of this engine context. It reads
// content/database/ once, on first use, keeps every asset for the whole run and hands out roots
// by name. The content folder is the setting "content.dir"; without it, the game's own source
// tree's content folder (fixed at build time).
#include <filesystem>
#include <memory>
#include <string>

#include "core/database/Database.h"
#include "core/database/DatabaseReferences.h"

class ConfigurationDatabase {
 public:
  static ConfigurationDatabase& Get();

  static std::filesystem::path ContentDir();
  static std::filesystem::path DatabaseDir() { return ContentDir() / "database"; }

  // The root asset with that ID. Throws DatabaseError when the content is broken or has no
  // such root: without it the game cannot start.
  const GameWindow::DatabaseReferences* LoadRoot(const std::string& name);

  // Loads the folder now (a no-op once loaded) and returns everything it holds.
  const Database& database();

 private:
  void RegisterLoadableAssets();
  std::unique_ptr<Database> database_;
};
