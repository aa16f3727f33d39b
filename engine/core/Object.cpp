#include "engine/core/Object.h"

#include <atomic>

#include "engine/core/Engine.h"

namespace engine {

namespace {
// Ids come from one process-wide counter so that a handle kept across engines (a test's
// static field, say) can never match an object of a later engine.
std::atomic<std::uint64_t> g_nextId{1};
}  // namespace

Object::Object() : id_(g_nextId++) { Engine::Current().Register(this); }

Object::~Object() {
  if (Engine* e = Engine::CurrentOrNull()) e->Unregister(this);
}

bool Object::IsAliveId(std::uint64_t id) {
  Engine* e = Engine::CurrentOrNull();
  return e && e->registry_.count(id) != 0;
}

void Object::Destroy(Object* obj, float delaySeconds) {
  Engine* e = Engine::CurrentOrNull();
  if (!obj || !e || !IsAliveId(obj->InstanceId())) return;
  e->QueueDestroy(obj, delaySeconds);
}

void Object::DontDestroyOnLoad(Object* obj) {
  Engine* e = Engine::CurrentOrNull();
  if (!obj || !e || !IsAliveId(obj->InstanceId())) return;
  GameObject* go = dynamic_cast<GameObject*>(obj);
  if (!go) {
    if (auto* c = dynamic_cast<Component*>(obj)) go = c->gameObject();
  }
  if (!go) return;
  GameObject* root = go->transform()->root()->gameObject();
  Scene* from = root->scene();
  Scene* to = e->scenes.persistentScene();
  if (from == to) return;
  if (from) std::erase(from->roots_, root);
  to->roots_.push_back(root);
  root->scene_ = to;
}

}  // namespace engine
