#pragma once
// Engine: the context that owns every scene object, the clocks, the log, the random source,
// settings and services, and runs the frame loop. Each test builds a fresh one; game code
// reaches the current one through Engine::Current() (or the Time/Application/Log helpers).
//
// One call of Tick(dt):
//  1. platform notices (pause, resume, focus, quit) and input sampling;
//  2. time advances;
//  3. scene loads advance; an allowed load activates;
//  4. Start of components enabled since the last pass;
//  5. Update of every active, enabled component, in creation order (the update lists hold
//     only those, so inactive parts of the scene cost a frame nothing);
//  6. delayed calls that are due; routines waiting for a frame, seconds or a condition resume;
//  7. tweens advance;
//  8. LateUpdate;
//  9. routines waiting for the end of the frame resume; the destroy queue is flushed;
// 10. the renderer draws.
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Clocks.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Settings.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"

namespace engine {

enum class FrameStage { Input = 1, Tweens = 7, Render = 10 };

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* CurrentOrNull();

  void Tick(float dt);

  // Platform notices, delivered at the start of the next frame.
  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void RequestQuit();

  // Per-context services (input state, tween manager, audio, assets, singletons ...), made on
  // first use and destroyed with the engine, after the scene objects.
  template <class T>
  T& Service() {
    auto it = services_.find(typeid(T));
    if (it == services_.end()) {
      auto p = std::make_shared<T>();
      T& ref = *p;
      services_.emplace(typeid(T), p);
      serviceOrder_.push_back(p);
      return ref;
    }
    return *static_cast<T*>(it->second.get());
  }
  template <class T>
  T* FindService() {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second.get());
  }
  template <class T>
  void SetService(std::shared_ptr<T> p) {
    services_[typeid(T)] = p;
    serviceOrder_.push_back(p);
  }

  // A hook run at a stage of every frame; the token removes it.
  int AddStageHook(FrameStage stage, std::function<void()> fn);
  void RemoveStageHook(int token);

  // Seconds of real time until a frame has work that cannot wait: 0 when the next frame has
  // something to do whatever the time (a Start, a routine waiting for the next frame, a scene
  // load, a notice), else the nearest delayed call, timed routine wait or delayed destroy, or
  // the nearest event a timer source reports (tweens); infinity when nothing is timed. Waits on
  // a condition are no timers: they are tested by whatever frames come. A loop that sleeps no
  // longer than this between frames misses nothing that is due.
  double SecondsToNextTimer();
  // A source of timed work the engine does not keep itself; it answers in seconds of scaled
  // game time (`unscaled` false) or of real time. The token removes it.
  int AddTimerSource(std::function<double()> secondsToNext, bool unscaled = false);
  void RemoveTimerSource(int token);

  void SetDeviceClock(std::shared_ptr<DeviceClock> c) { deviceClock_ = std::move(c); }
  void SetMonotonicClock(std::shared_ptr<MonotonicClock> c);
  const DeviceClock& deviceClock() const { return *deviceClock_; }
  const MonotonicClock& monotonicClock() const { return *monotonicClock_; }
  double startMonotonic() const { return startMonotonic_; }

  // Objects of every loaded scene (then the persistent one) in hierarchy order.
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;

  // Everything that lives in the engine.
  LogHub log;
  Random random;
  Settings settings;
  TimeState time;
  ApplicationState app;
  SceneManager scenes;
  TemplateRegistry templates;

  // Runs `fn` on a component callback, logging an exception with the object's name.
  template <class F>
  void Guard(Component* c, const char* callback, F&& fn) {
    try {
      fn();
    } catch (const std::exception& ex) {
      LogCallbackError(c, callback, ex.what());
    } catch (...) {
      LogCallbackError(c, callback, nullptr);
    }
  }
  // Runs `fn` with Awake/OnEnable of new components held until it returns.
  void BuildScope(const std::function<void()>& fn);
  std::size_t aliveObjectCount() const { return registry_.size(); }
  bool IsRegistered(const Object* o) const;
  std::size_t routineCount() const;

  // True when FindObjectsOfType would see the object: active, in a loaded scene.
  bool IsFindable(const GameObject* go) const;
  // True when `a` comes before `b` in the order FindObjectsOfType walks the scenes.
  bool ComesBefore(const GameObject* a, const GameObject* b) const;
  // Counts changes of parents and components, so a cached answer about ancestors knows when
  // it is stale.
  std::uint64_t hierarchyVersion() const { return hierarchyVersion_; }
  void HierarchyChanged() { ++hierarchyVersion_; }
  detail::ComponentTypes& componentTypes() { return componentTypes_; }

 private:
  friend class Object;
  friend class Component;
  friend class GameObject;
  friend class Transform;
  friend class SceneManager;
  friend struct Routine::FinalAwaiter;
  friend struct Routine::ChildAwaiter;
  friend struct RoutineHandle;

  // Object registry and ownership.
  void Register(Object* o);
  void Unregister(Object* o);
  void Own(std::unique_ptr<GameObject> go);
  void QueueDestroy(Object* o, float delay);
  void FlushDestroyQueue();
  void DestroyNow(GameObject* go);
  void DestroyComponentNow(Component* c);
  void DestroyTreeCallbacks(GameObject* go);

  // Life cycle.
  void ComponentAdded(Component* c);
  void ActivateComponent(Component* c);
  void DeactivateComponent(Component* c);
  void HierarchyActiveChanged(GameObject* go, bool nowActive);
  void RunStarts();
  void RunUpdates(bool late);
  void DeliverNotices();
  template <class F>
  void ForEachActiveComponent(F&& f);

  // Routines and delayed calls.
  RoutineHandle StartRoutine(Component* owner, Routine r);
  std::shared_ptr<detail::RoutineState> Adopt(Routine::Handle h, Component* owner,
                                              detail::RoutineState* parent);
  void Resume(detail::RoutineState& s);
  void StopRoutineState(detail::RoutineState& s);
  void StopRoutinesOf(Component* c);
  void AdvanceRoutines(bool endOfFrame);
  void SweepRoutines();
  detail::RoutineState* FindRoutine(std::uint64_t id) const;
  struct DelayedCall {
    InvokeId id;
    std::uint64_t ownerId;
    double due;
    float repeat;  // <= 0: once
    std::function<void()> fn;
    bool cancelled = false;
  };
  InvokeId AddInvoke(Component* owner, std::function<void()> fn, float first, float every);
  void CancelInvokes(std::uint64_t ownerId, InvokeId id);
  bool HasInvokes(std::uint64_t ownerId) const;
  void RunDelayedCalls();
  void RunHooks(FrameStage stage);
  void LogCallbackError(Component* c, const char* callback, const char* what);

  // Components in creation order, with holes (null) left by destruction until the frame's flush.
  struct ComponentList {
    std::vector<Component*> items;
    bool holes = false;
    void Add(Component* c);
    void Remove(Component* c);
    void Compact();
  };
  // The components a frame updates: those whose OnEnable ran and whose OnDisable has not yet,
  // sorted by creation order. A component that leaves keeps its place as an empty entry, so
  // coming back (a panel shown again) costs a search, not a move of the whole list.
  struct UpdateList {
    struct Entry {
      std::uint64_t order;
      Component* component;  // null while it is away
    };
    std::vector<Entry> entries;
    std::size_t empty = 0;
    // Counts moves of the entries, so a pass that called out knows to find its place again.
    std::uint64_t moves = 0;
    void Add(Component* c);
    void Remove(Component* c);
    // Drops the empty entries once they are half the list (never during a pass).
    void Compact();
    // The index of the first entry made after `order`.
    std::size_t After(std::uint64_t order) const;
  };
  // Joins or leaves the update lists as OnEnable and OnDisable are delivered; Relist follows a
  // change of what the component wants.
  void Enlist(Component* c);
  void Delist(Component* c);
  void Relist(Component* c);
  // Tells every active, enabled component of the tree below `t` that its parent chain changed.
  void ParentChanged(Transform* t);
  void RemoveFromLists(Component* c);

  void CollectObjects(GameObject* go, bool includeInactive, std::vector<GameObject*>& out) const;
  std::vector<GameObject*> AllObjectsInOrder(bool includeInactive) const;

  Engine* previous_ = nullptr;
  std::unordered_map<std::uint64_t, Object*> registry_;
  std::unordered_map<std::uint64_t, std::unique_ptr<GameObject>> owned_;
  ComponentList components_;  // every component
  UpdateList updaters_;       // active and enabled, with an Update
  UpdateList lateUpdaters_;   // active and enabled, with a LateUpdate
  std::uint64_t nextOrder_ = 1;
  std::uint64_t hierarchyVersion_ = 0;
  detail::ComponentTypes componentTypes_;
  std::vector<Ref<Component>> startQueue_;
  std::vector<Component*> buildPending_;
  int buildDepth_ = 0;
  std::vector<std::uint64_t> destroyQueue_;
  struct DelayedDestroy {
    std::uint64_t id;
    double due;
  };
  std::vector<DelayedDestroy> delayedDestroys_;
  std::vector<std::shared_ptr<detail::RoutineState>> routines_;
  std::uint64_t nextRoutineId_ = 1;
  int resumeDepth_ = 0;
  std::vector<DelayedCall> invokes_;
  InvokeId nextInvokeId_ = 1;
  struct Hook {
    int token;
    FrameStage stage;
    std::function<void()> fn;
  };
  std::vector<Hook> hooks_;
  int nextHookToken_ = 1;
  struct TimerSource {
    int token;
    bool unscaled;
    std::function<double()> secondsToNext;
  };
  std::vector<TimerSource> timerSources_;
  struct Notice {
    enum Kind { Pause, Focus, Quit } kind;
    bool value;
  };
  std::vector<Notice> notices_;
  std::mutex noticeMutex_;
  std::shared_ptr<DeviceClock> deviceClock_;
  std::shared_ptr<MonotonicClock> monotonicClock_;
  double startMonotonic_ = 0;
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
  std::vector<std::shared_ptr<void>> serviceOrder_;
};

template <class T>
T* Engine::FindObjectOfType(bool includeInactive) const {
  for (GameObject* go : AllObjectsInOrder(includeInactive))
    if (T* c = go->GetComponent<T>()) return c;
  return nullptr;
}

template <class T>
std::vector<T*> Engine::FindObjectsOfType(bool includeInactive) const {
  std::vector<T*> out;
  for (GameObject* go : AllObjectsInOrder(includeInactive))
    for (T* c : go->GetComponents<T>()) out.push_back(c);
  return out;
}

template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return Engine::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  return Engine::Current().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
