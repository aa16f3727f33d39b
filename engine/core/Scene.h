#pragma once
// Scenes: named sets of root objects, built by registered builder functions.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {

class GameObject;

class Scene {
 public:
  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  int handle() const { return handle_; }
  bool isLoaded() const { return loaded_; }
  const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
  int rootCount() const { return static_cast<int>(roots_.size()); }

 private:
  friend class SceneManager;
  friend class Engine;
  friend class GameObject;
  friend class Transform;
  friend class Object;
  std::string name_;
  int buildIndex_ = -1;
  int handle_ = 0;
  bool loaded_ = false;
  std::vector<GameObject*> roots_;
};

enum class LoadSceneMode { Single, Additive };

// An asynchronous scene load. Progress climbs to 0.9 while the scene loads; a load whose
// activation is held stays there until allowSceneActivation is set, then activates, reaches 1
// and is done.
class SceneLoadOperation : public AsyncOperation {
 public:
  bool isDone() const override { return done_; }
  float progress() const override { return progress_; }
  bool allowSceneActivation = true;
  const std::string& sceneName() const { return sceneName_; }

 private:
  friend class SceneManager;
  std::string sceneName_;
  LoadSceneMode mode_ = LoadSceneMode::Single;
  float progress_ = 0;
  bool done_ = false;
  bool unload_ = false;
  bool started_ = false;
};

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
 public:
  // Registers a scene; build indexes follow the order of registration from 0.
  int Register(std::string name, SceneBuilder builder);
  bool IsRegistered(const std::string& name) const;
  int BuildIndexOf(const std::string& name) const;
  int sceneCountInBuildSettings() const { return static_cast<int>(registry_.size()); }
  const std::string& NameOfBuildIndex(int index) const;

  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name,
                                                     LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex,
                                                     LoadSceneMode mode = LoadSceneMode::Single);
  // Loads on the next frame, activating at once (no held activation).
  void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<SceneLoadOperation> UnloadSceneAsync(const std::string& name);

  Scene* GetActiveScene() const { return active_; }
  bool SetActiveScene(Scene* scene);
  Scene* GetSceneByName(const std::string& name) const;
  Scene* GetSceneAt(int index) const;
  int sceneCount() const { return static_cast<int>(scenes_.size()); }
  // The scene of objects that survive scene changes (not counted in sceneCount).
  Scene* persistentScene() const { return persistent_.get(); }
  // Scene new root objects go to: the scene being built, else the active scene.
  Scene* TargetScene();
  // Loaded scenes, in load order, then the persistent scene.
  std::vector<Scene*> AllLoaded() const;

  // Invoked by the frame loop (step 3).
  void Advance();
  // A load or unload is on its way: the next frame advances it.
  bool busy() const { return !queue_.empty(); }
  // Progress a loading scene gains each frame before it is ready to activate.
  float progressPerFrame = 0.3f;

 private:
  friend class Engine;
  SceneManager();
  void Activate(SceneLoadOperation& op);
  void Unload(Scene* scene);
  Scene* CreateScene(const std::string& name, int buildIndex);

  struct Entry {
    std::string name;
    SceneBuilder builder;
  };
  std::vector<Entry> registry_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  Scene* building_ = nullptr;
  std::vector<std::shared_ptr<SceneLoadOperation>> queue_;
  int nextHandle_ = 1;
};

}  // namespace engine
