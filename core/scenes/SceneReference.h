#pragma once
// SceneReference: a scene named in scene data; reads as its path (here: the scene's name).
#include <string>

struct SceneReference {
  std::string scenePath;

  operator const std::string&() const { return scenePath; }
  void OnBeforeSerialize() {}
  void OnAfterDeserialize() {}
};
