/*
 * Queues scene loads and unloads and carries them out when Advance runs, so a caller gets an
 * operation to watch while the scenes themselves change later. The load and unload requests add to
 * queue_; Advance works from its front, handing a ready load to Activate, which runs the
 * registered builder, and an unload to Unload. The scenes in scenes_ are owned there, while
 * active_ and building_ are plain pointers that have to be kept in step with it. A scene must be
 * registered before it can be loaded.
 */
#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"

namespace engine {

SceneManager::SceneManager() = default;

int SceneManager::Register(std::string name, SceneBuilder builder) {
  // Lookups by name stop at the first match, so a second entry of the same name could not be
  // reached by name.
  if (IsRegistered(name)) throw std::invalid_argument("scene '" + name + "' is registered twice");
  registry_.push_back({std::move(name), std::move(builder)});
  return static_cast<int>(registry_.size()) - 1;
}

bool SceneManager::IsRegistered(const std::string& name) const { return BuildIndexOf(name) >= 0; }

int SceneManager::BuildIndexOf(const std::string& name) const {
  for (std::size_t i = 0; i < registry_.size(); ++i)
    if (registry_[i].name == name) return static_cast<int>(i);
  return -1;
}

const std::string& SceneManager::NameOfBuildIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(registry_.size()))
    throw std::out_of_range("no scene has build index " + std::to_string(index));
  return registry_[index].name;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(const std::string& name,
                                                                 LoadSceneMode mode) {
  if (!IsRegistered(name))
    throw std::invalid_argument("scene '" + name + "' is not registered; register its builder first");
  auto op = std::make_shared<SceneLoadOperation>();
  op->sceneName_ = name;
  op->mode_ = mode;
  queue_.push_back(op);
  return op;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex,
                                                                 LoadSceneMode mode) {
  return LoadSceneAsync(NameOfBuildIndex(buildIndex), mode);
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) {
  auto op = LoadSceneAsync(name, mode);
  // Starting at 0.9 skips the climb: the first Advance that finds this load at the front of the
  // queue activates it.
  op->progress_ = 0.9f;
}

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  LoadScene(NameOfBuildIndex(buildIndex), mode);
}

std::shared_ptr<SceneLoadOperation> SceneManager::UnloadSceneAsync(const std::string& name) {
  auto op = std::make_shared<SceneLoadOperation>();
  // The name is looked up when the operation runs; if no scene has it by then, the operation still
  // ends as done.
  op->sceneName_ = name;
  op->unload_ = true;
  queue_.push_back(op);
  return op;
}

bool SceneManager::SetActiveScene(Scene* scene) {
  if (!scene || !scene->loaded_ || scene == persistent_.get()) return false;
  active_ = scene;
  return true;
}

Scene* SceneManager::GetSceneByName(const std::string& name) const {
  for (auto& s : scenes_)
    if (s->name_ == name) return s.get();
  return nullptr;
}

Scene* SceneManager::GetSceneAt(int index) const {
  return index >= 0 && index < static_cast<int>(scenes_.size()) ? scenes_[index].get() : nullptr;
}

Scene* SceneManager::TargetScene() {
  // While a builder runs, its scene wins over the active one, so new roots land in the scene under
  // construction. With neither, an empty scene outside the registry (build index -1) is made and
  // counts as loaded at once.
  if (building_) return building_;
  if (active_) return active_;
  active_ = CreateScene("Untitled", -1);
  active_->loaded_ = true;
  return active_;
}

std::vector<Scene*> SceneManager::AllLoaded() const {
  std::vector<Scene*> out;
  for (auto& s : scenes_)
    if (s->loaded_) out.push_back(s.get());
  out.push_back(persistent_.get());
  return out;
}

Scene* SceneManager::CreateScene(const std::string& name, int buildIndex) {
  auto s = std::make_unique<Scene>();
  s->name_ = name;
  s->buildIndex_ = buildIndex;
  s->handle_ = nextHandle_++;
  // The Scene lives on the heap, so this pointer stays valid when scenes_ grows. loaded_ is still
  // false; the caller sets it.
  Scene* raw = s.get();
  scenes_.push_back(std::move(s));
  return raw;
}

void SceneManager::Advance() {
  // Loads run one after another, in the order asked; a held load keeps the later ones waiting.
  while (!queue_.empty()) {
    // This copy of the shared pointer keeps the operation alive after it leaves the queue.
    auto op = queue_.front();
    if (op->unload_) {
      if (Scene* s = GetSceneByName(op->sceneName_)) Unload(s);
      op->progress_ = 1;
      op->done_ = true;
      queue_.erase(queue_.begin());
      // An unload finishes at once and lets the next request run in the same call; a load ends the
      // call, activated or not.
      continue;
    }
    if (op->progress_ < 0.9f) {
      // With the default step of 0.3 a load goes 0.3, 0.6, 0.9 and can activate in its third call.
      // The snap below absorbs float rounding that could otherwise cost one more frame.
      op->progress_ = std::min(0.9f, op->progress_ + progressPerFrame);
      if (op->progress_ > 0.9f - 1e-4f) op->progress_ = 0.9f;
    }
    if (op->progress_ >= 0.9f && op->allowSceneActivation) {
      queue_.erase(queue_.begin());
      Activate(*op);
    }
    break;
  }
}

void SceneManager::Activate(SceneLoadOperation& op) {
  Engine& e = Engine::Current();
  int index = BuildIndexOf(op.sceneName_);
  if (op.mode_ == LoadSceneMode::Single) {
    // Unload erases from scenes_, so the loop needs its own list. The persistent scene is not in
    // scenes_ and stays.
    std::vector<Scene*> old;
    for (auto& s : scenes_) old.push_back(s.get());
    for (Scene* s : old) Unload(s);
  }
  Scene* scene = CreateScene(op.sceneName_, index);
  Scene* saved = building_;
  building_ = scene;
  try {
    // The index is valid because LoadSceneAsync accepted the name and no method here removes
    // registry entries. If the builder throws a std::exception, the scene stays with whatever was
    // built and the load still completes.
    e.BuildScope([&] { registry_[index].builder(*scene); });
  } catch (const std::exception& ex) {
    e.log.Write(LogLevel::Error, "Building scene '" + op.sceneName_ + "' failed: " + ex.what());
  }
  building_ = saved;
  scene->loaded_ = true;
  if (op.mode_ == LoadSceneMode::Single || !active_) active_ = scene;
  op.progress_ = 1;
  op.done_ = true;
}

void SceneManager::Unload(Scene* scene) {
  Engine& e = Engine::Current();
  auto roots = scene->roots_;
  // The loop holds its own references, so it does not depend on roots_ staying unchanged during
  // destruction, and it skips a reference that has become empty.
  std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
  for (auto& r : refs)
    if (r) e.DestroyNow(r.get());
  scene->roots_.clear();
  scene->loaded_ = false;
  // Cleared before the erase frees the scene, so active_ does not dangle; the first loaded scene
  // in load order then takes over, or none.
  if (active_ == scene) active_ = nullptr;
  std::erase_if(scenes_, [scene](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
  if (!active_) {
    for (auto& s : scenes_)
      if (s->loaded_) {
        active_ = s.get();
        break;
      }
  }
}

}  // namespace engine
