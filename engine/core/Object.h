#pragma once
// Object: the base of everything that lives in a scene. Each object has an id that is never
// reused, so a stale handle can never resolve to a newer object.
#include <cstdint>
#include <string>

namespace engine {

class Object {
 public:
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint64_t InstanceId() const { return id_; }
  virtual std::string name() const = 0;

  // True while the object is registered in the current engine and not yet flushed out by a
  // destroy. A destroyed object stays alive until the end of the frame.
  static bool IsAliveId(std::uint64_t id);
  bool IsDestroyQueued() const { return destroyQueued_; }

  // Deferred destruction: at the end of this frame, or once `delaySeconds` of game time passed.
  static void Destroy(Object* obj, float delaySeconds = 0.0f);
  // Moves a game object (or a component's object) to the persistent scene.
  static void DontDestroyOnLoad(Object* obj);

 protected:
  Object();

 private:
  friend class Engine;
  std::uint64_t id_;
  bool destroyQueued_ = false;
};

}  // namespace engine
