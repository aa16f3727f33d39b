#pragma once
// DatabaseReferencesLoader: how save records reach the configuration to resolve content ids.
#include "core/database/DatabaseReferences.h"
#include "core/database/EditorReferences.h"

struct DatabaseReferencesLoader {
  static const GameWindow::DatabaseReferences* Load();
  // The authoring references exist only in the editor.
  static const EditorReferences* GetEditorReferences() { return nullptr; }
};
