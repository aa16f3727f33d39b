/*
 * Drives the frame and carries components from creation through enabling, start and updates to
 * destruction. Tick fixes the order of the stages, and later stages count on earlier ones: starts
 * come before updates, and queued destruction comes after both update passes but before rendering.
 * Callbacks may create, disable or destroy objects while a pass is running, so passes work from
 * moved queues, copies, ids or Refs, and the component and update lists leave holes that are
 * closed later. The registry maps ids to live objects and tells whether a remembered id still
 * means anything.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace engine {

namespace {
// Engines nest on a thread: a new one remembers the current one and its destructor puts that back,
// so they have to be destroyed in reverse order of creation.
thread_local Engine* g_current = nullptr;
// Slack for rounding in summed frame times: a call due at 0.3 runs at 0.2999995 instead of waiting
// another frame.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Engine::Engine()
    : deviceClock_(std::make_shared<SystemDeviceClock>()),
      monotonicClock_(std::make_shared<SystemMonotonicClock>()) {
  previous_ = g_current;
  g_current = this;
  startMonotonic_ = monotonicClock_->Seconds();
  log.AddSink(StderrSink());
  scenes.persistent_ = std::make_unique<Scene>();
  scenes.persistent_->name_ = "DontDestroyOnLoad";
  scenes.persistent_->handle_ = -1;
  scenes.persistent_->loaded_ = true;
  // Objects made before any scene is loaded land in an untitled scene, which the first
  // single load replaces.
  scenes.active_ = scenes.CreateScene("Untitled", -1);
  scenes.active_->loaded_ = true;
}

Engine::~Engine() {
  g_current = this;
  for (auto& s : routines_) StopRoutineState(*s);
  resumeDepth_ = 0;
  SweepRoutines();
  invokes_.clear();
  // Tear the scenes down with their callbacks, so components can unsubscribe.
  std::vector<GameObject*> roots;
  for (Scene* s : scenes.AllLoaded())
    for (GameObject* go : s->roots_) roots.push_back(go);
  for (GameObject* go : roots)
    if (IsRegistered(go)) DestroyNow(go);
  // The teardown callbacks may have started routines again, so they are stopped a second time.
  for (auto& s : routines_) StopRoutineState(*s);
  SweepRoutines();
  owned_.clear();
  // Services go after the objects, from the back of serviceOrder_. Callbacks during the teardown
  // still need them: an AudioSource that is disabled there asks for AudioOutput.
  for (auto it = serviceOrder_.rbegin(); it != serviceOrder_.rend(); ++it) it->reset();
  services_.clear();
  g_current = previous_;
}

bool Engine::IsRegistered(const Object* o) const {
  return o && registry_.count(o->InstanceId()) != 0;
}

Engine& Engine::Current() {
  if (!g_current) throw std::logic_error("no engine is running on this thread");
  return *g_current;
}

Engine* Engine::CurrentOrNull() { return g_current; }

void Engine::SetMonotonicClock(std::shared_ptr<MonotonicClock> c) {
  monotonicClock_ = std::move(c);
  // Two clocks need not share a zero point, so the start reading is taken again from the new one.
  startMonotonic_ = monotonicClock_->Seconds();
}

void Engine::Register(Object* o) { registry_[o->InstanceId()] = o; }
void Engine::Unregister(Object* o) { registry_.erase(o->InstanceId()); }

void Engine::Own(std::unique_ptr<GameObject> go) {
  std::uint64_t id = go->InstanceId();
  owned_[id] = std::move(go);
}

// ---- frame loop -------------------------------------------------------------------------

void Engine::Tick(float dt) {
  Engine* saved = g_current;
  g_current = this;
  DeliverNotices();
  if (app.hasQuit) {
    // The quit notices were the application's last words: no frame runs after them, so no
    // routine wakes up to find its managers already gone.
    g_current = saved;
    return;
  }
  // Input hooks run before the time fields move on, so they still read the previous frame's
  // deltaTime and frameCount.
  RunHooks(FrameStage::Input);

  time.unscaledDeltaTime = dt;
  // With dt 0.02 and a time scale of 0.5, game time advances by 0.01 and unscaled time by 0.02.
  time.deltaTime = dt * time.timeScale;
  time.time += time.deltaTime;
  time.unscaledTime += dt;
  ++time.frameCount;

  scenes.Advance();
  RunStarts();
  RunUpdates(false);
  RunDelayedCalls();
  AdvanceRoutines(false);
  RunHooks(FrameStage::Tweens);
  RunUpdates(true);
  AdvanceRoutines(true);
  // An object queued for destruction during the frame lives through the late updates and is gone
  // before the render hooks run.
  FlushDestroyQueue();
  RunHooks(FrameStage::Render);
  g_current = saved;
}

void Engine::NotifyPause(bool paused) {
  std::lock_guard lock(noticeMutex_);
  notices_.push_back({Notice::Pause, paused});
}

void Engine::NotifyFocus(bool focused) {
  std::lock_guard lock(noticeMutex_);
  notices_.push_back({Notice::Focus, focused});
}

// Only queues the notice, under the mutex; OnApplicationQuit runs in the next Tick, on the thread
// that calls it.
void Engine::RequestQuit() {
  std::lock_guard lock(noticeMutex_);
  app.quitRequested = true;
  notices_.push_back({Notice::Quit, true});
}

template <class F>
void Engine::ForEachActiveComponent(F&& f) {
  // Works on a copy, so components added by a callback cannot upset the walk and do not get this
  // notice.
  auto snapshot = components_.items;
  for (Component* c : snapshot) {
    if (!c || !IsRegistered(c) || !c->awakened_ || !c->isActiveAndEnabled()) continue;
    f(c);
  }
}

void Engine::DeliverNotices() {
  std::vector<Notice> notices;
  {
    std::lock_guard lock(noticeMutex_);
    // Swapping the list out means no callback runs under the mutex, and a notice posted by a
    // callback waits for the next Tick.
    notices.swap(notices_);
  }
  for (const Notice& n : notices) {
    switch (n.kind) {
      case Notice::Pause:
        app.isPaused = n.value;
        ForEachActiveComponent([&](Component* c) {
          Guard(c, "OnApplicationPause", [&] { c->OnApplicationPause(n.value); });
        });
        break;
      case Notice::Focus:
        app.isFocused = n.value;
        ForEachActiveComponent([&](Component* c) {
          Guard(c, "OnApplicationFocus", [&] { c->OnApplicationFocus(n.value); });
        });
        break;
      case Notice::Quit:
        // A repeated quit request is dropped, so components hear of quitting once. hasQuit is set
        // only after they have, and Tick then stops before the rest of the frame.
        if (app.isQuitting) break;
        app.isQuitting = true;
        ForEachActiveComponent(
            [&](Component* c) { Guard(c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); }); });
        app.hasQuit = true;
        break;
    }
  }
}

int Engine::AddStageHook(FrameStage stage, std::function<void()> fn) {
  int token = nextHookToken_++;
  hooks_.push_back({token, stage, std::move(fn)});
  return token;
}

void Engine::RemoveStageHook(int token) {
  std::erase_if(hooks_, [token](const Hook& h) { return h.token == token; });
}

int Engine::AddTimerSource(std::function<double()> secondsToNext, bool unscaled) {
  int token = nextHookToken_++;
  timerSources_.push_back({token, unscaled, std::move(secondsToNext)});
  return token;
}

void Engine::RemoveTimerSource(int token) {
  std::erase_if(timerSources_, [token](const TimerSource& t) { return t.token == token; });
}

// Real seconds until something timed is due: 0 when work is already waiting, infinity when nothing
// is timed. Components in the update lists are not counted, so the answer says nothing about what
// their Update would do.
double Engine::SecondsToNextTimer() {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  {
    std::lock_guard lock(noticeMutex_);
    if (!notices_.empty()) return 0;
  }
  if (!startQueue_.empty() || !destroyQueue_.empty() || scenes.busy()) return 0;
  // Scaled game time stands still at a time scale of 0: its timers never come.
  const double scale = time.timeScale;
  // At a time scale of 0.5, a call due in 2 game seconds is 4 real seconds away. Overdue times
  // count as 0.
  auto scaled = [&](double gameSeconds) { return scale > 0 ? std::max(0.0, gameSeconds) / scale : kNever; };
  double next = kNever;
  for (const auto& s : routines_) {
    if (s->done) continue;
    switch (s->wait) {
      case detail::WaitKind::NextFrame:
      case detail::WaitKind::EndOfFrame: return 0;
      case detail::WaitKind::Seconds: next = std::min(next, scaled(s->waitTime - time.time)); break;
      case detail::WaitKind::SecondsRealtime:
        next = std::min(next, std::max(0.0, s->waitTime - time.unscaledTime));
        break;
      // Other waits have no due time to compare, so they do not shorten the answer.
      default: break;
    }
  }
  for (const auto& d : invokes_)
    if (!d.cancelled) next = std::min(next, scaled(d.due - time.time));
  for (const auto& d : delayedDestroys_) next = std::min(next, scaled(d.due - time.time));
  for (const auto& t : timerSources_) {
    const double s = t.secondsToNext();
    next = std::min(next, t.unscaled ? std::max(0.0, s) : scaled(s));
  }
  return next;
}

void Engine::RunHooks(FrameStage stage) {
  // The functions are copied first, so a hook may add or remove hooks; one removed during the
  // stage still runs this time.
  std::vector<std::function<void()>> fns;
  for (auto& h : hooks_)
    if (h.stage == stage) fns.push_back(h.fn);
  for (auto& fn : fns) {
    try {
      fn();
    } catch (const std::exception& ex) {
      log.Write(LogLevel::Error, std::string("Exception in frame stage ") +
                                     std::to_string(static_cast<int>(stage)) + ": " + ex.what());
    }
  }
}

void Engine::LogCallbackError(Component* c, const char* callback, const char* what) {
  if (what) {
    log.Write(LogLevel::Error, "Exception in " + c->TypeName() + "." + callback + " of '" +
                                   c->name() + "': " + what);
  } else {
    log.Write(LogLevel::Error, "Unknown exception in " + c->TypeName() + "." + callback +
                                   " of '" + c->name() + "'");
  }
}

void Engine::ComponentList::Add(Component* c) {
  c->slot_ = items.size();
  items.push_back(c);
}

// Empties the slot instead of erasing it, which keeps the slot_ of the other components right.
// Since the slot must still hold this component, removing it twice does nothing.
void Engine::ComponentList::Remove(Component* c) {
  const std::size_t at = c->slot_;
  if (at < items.size() && items[at] == c) {
    items[at] = nullptr;
    holes = true;
  }
}

void Engine::ComponentList::Compact() {
  if (!holes) return;
  std::erase(items, nullptr);
  for (std::size_t i = 0; i < items.size(); ++i) items[i]->slot_ = i;
  holes = false;
}

// Index of the first entry made later than `order`, whether or not that order is still listed:
// among orders 3, 5, 9 it gives 2 for 5, and among 3, 9 it gives 1.
std::size_t Engine::UpdateList::After(std::uint64_t order) const {
  auto it = std::upper_bound(entries.begin(), entries.end(), order,
                             [](std::uint64_t o, const Entry& e) { return o < e.order; });
  return static_cast<std::size_t>(it - entries.begin());
}

void Engine::UpdateList::Add(Component* c) {
  const std::uint64_t order = c->order_;
  // The usual case, a component newer than all the others. Appending shifts no index, so `moves`
  // stays as it is.
  if (entries.empty() || entries.back().order < order) {
    entries.push_back({order, c});
    return;
  }
  auto it = std::lower_bound(entries.begin(), entries.end(), order,
                             [](const Entry& e, std::uint64_t o) { return e.order < o; });
  // Remove leaves the order in its hole, so a returning component takes its old place again
  // without shifting anything. Adding one that is already listed changes nothing.
  if (it != entries.end() && it->order == order) {
    if (!it->component) --empty;
    it->component = c;
    return;
  }
  entries.insert(it, Entry{order, c});
  // Entries behind the new one have shifted; the count tells a running RunUpdates that its index
  // is no longer valid.
  ++moves;
}

void Engine::UpdateList::Remove(Component* c) {
  auto it = std::lower_bound(entries.begin(), entries.end(), c->order_,
                             [](const Entry& e, std::uint64_t o) { return e.order < o; });
  if (it == entries.end() || it->component != c) return;
  it->component = nullptr;
  ++empty;
}

void Engine::UpdateList::Compact() {
  // Waits until at least half the entries are holes, so a few components switching on and off do
  // not cause a rebuild each frame. Of 8 entries, 3 holes stay and 4 are cleared.
  if (empty == 0 || empty * 2 < entries.size()) return;
  std::erase_if(entries, [](const Entry& e) { return e.component == nullptr; });
  empty = 0;
  ++moves;
}

void Engine::Enlist(Component* c) {
  c->enabledDelivered_ = true;
  if (c->hasUpdate_ && c->updateWanted_) updaters_.Add(c);
  if (c->hasLateUpdate_ && c->lateUpdateWanted_) lateUpdaters_.Add(c);
}

void Engine::Relist(Component* c) {
  if (!c->enabledDelivered_) return;
  // Add and Remove both do nothing when the list is already right, so both lists can be brought in
  // line whichever flag changed.
  if (c->hasUpdate_) c->updateWanted_ ? updaters_.Add(c) : updaters_.Remove(c);
  if (c->hasLateUpdate_) c->lateUpdateWanted_ ? lateUpdaters_.Add(c) : lateUpdaters_.Remove(c);
}

void Engine::ParentChanged(Transform* t) {
  // Components are collected before the first callback, because a callback may change the tree
  // being walked. They are checked again before the call, as an earlier one may have disabled or
  // destroyed them.
  std::vector<Ref<Component>> comps;
  std::vector<Transform*> stack{t};
  while (!stack.empty()) {
    Transform* at = stack.back();
    stack.pop_back();
    GameObject* go = at->gameObject();
    if (!go->activeInHierarchy()) continue;
    for (auto& c : go->components_)
      if (c->enabledDelivered_) comps.emplace_back(c.get());
    for (Transform* child : at->children_) stack.push_back(child);
  }
  for (auto& r : comps)
    if (Component* c = r.get(); c && c->enabledDelivered_)
      Guard(c, "OnTransformParentChanged", [c] { c->OnTransformParentChanged(); });
}

void Engine::Delist(Component* c) {
  c->enabledDelivered_ = false;
  if (c->hasUpdate_) updaters_.Remove(c);
  if (c->hasLateUpdate_) lateUpdaters_.Remove(c);
}

void Engine::RemoveFromLists(Component* c) {
  components_.Remove(c);
  Delist(c);
  HierarchyChanged();
}

// ---- life cycle -------------------------------------------------------------------------

void Engine::ComponentAdded(Component* c) {
  c->order_ = nextOrder_++;
  components_.Add(c);
  HierarchyChanged();
  // During a build the component only waits its turn, so its Awake can find components and
  // children that are added after it.
  if (buildDepth_ > 0) {
    buildPending_.push_back(c);
  } else if (c->gameObject()->activeInHierarchy()) {
    ActivateComponent(c);
  }
}

void Engine::BuildScope(const std::function<void()>& fn) {
  ++buildDepth_;
  std::exception_ptr error;
  try {
    fn();
  } catch (...) {
    error = std::current_exception();
  }
  // Only the outermost build activates components. The pending list is moved out first, so a build
  // begun inside an Awake collects its own.
  if (--buildDepth_ == 0) {
    auto pending = std::move(buildPending_);
    buildPending_.clear();
    std::vector<Ref<Component>> refs(pending.begin(), pending.end());
    for (auto& r : refs)
      if (Component* c = r.get(); c && c->gameObject()->activeInHierarchy()) ActivateComponent(c);
  }
  // An exception from the build is held back until the components already made have been
  // activated, then passed on to the caller.
  if (error) std::rethrow_exception(error);
}

void Engine::ActivateComponent(Component* c) {
  if (!c->awakened_) {
    // Set before the call, so an activation from inside Awake does not run Awake again. A disabled
    // component on an active object gets its Awake too; only the steps below look at enabled_.
    c->awakened_ = true;
    Guard(c, "Awake", [c] { c->Awake(); });
  }
  if (!IsRegistered(c) || !c->enabled_ || c->enabledDelivered_ ||
      !c->gameObject()->activeInHierarchy())
    return;
  // Enlisting comes before OnEnable, so a component that disables itself there is already marked
  // as enabled and gets its matching OnDisable.
  Enlist(c);
  Guard(c, "OnEnable", [c] { c->OnEnable(); });
  if (!c->started_ && !c->startQueued_) {
    c->startQueued_ = true;
    startQueue_.emplace_back(c);
  }
}

void Engine::DeactivateComponent(Component* c) {
  // Routines stop even when the component itself was disabled. Delayed calls are left in place and
  // keep running on game time.
  StopRoutinesOf(c);
  if (c->enabledDelivered_) {
    Delist(c);
    Guard(c, "OnDisable", [c] { c->OnDisable(); });
  }
}

void Engine::HierarchyActiveChanged(GameObject* go, bool nowActive) {
  // Children whose own flag is off were inactive before and stay so: skip their subtrees.
  std::vector<Ref<Component>> comps;
  std::vector<GameObject*> stack{go};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    for (auto& c : g->components_) comps.emplace_back(c.get());
    Transform* t = g->transform();
    // Children are pushed last to first, so the stack hands them out in sibling order.
    for (int i = t->childCount() - 1; i >= 0; --i) {
      GameObject* child = t->GetChild(i)->gameObject();
      if (child->activeSelf()) stack.push_back(child);
    }
  }
  for (auto& r : comps) {
    Component* c = r.get();
    if (!c) continue;
    if (nowActive) {
      // During a build, components that have not had their Awake are left for the end of
      // BuildScope; those already awake are enabled at once.
      if (buildDepth_ == 0 || c->awakened_) ActivateComponent(c);
    } else {
      DeactivateComponent(c);
    }
  }
}

void Engine::RunStarts() {
  // The queue is moved out, so a component enabled by a Start callback waits for the next run.
  auto queue = std::move(startQueue_);
  startQueue_.clear();
  for (auto& r : queue) {
    Component* c = r.get();
    if (!c) continue;
    // Cleared even when Start is skipped below, so that enabling the component later can queue it
    // again.
    c->startQueued_ = false;
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    Guard(c, "Start", [c] { c->Start(); });
  }
}

void Engine::RunUpdates(bool late) {
  // The list may change under a callback: a component enabled there and made after the one
  // being updated still gets its call this frame, one made before it waits for the next, as
  // when the pass walks every component. Components made during the pass have not started.
  UpdateList& list = late ? lateUpdaters_ : updaters_;
  std::size_t i = 0;
  while (i < list.entries.size()) {
    Component* c = list.entries[i].component;
    if (!c || !c->started_ || !c->isActiveAndEnabled()) {
      ++i;
      continue;
    }
    // Read before the call, as the component may no longer exist after it.
    const std::uint64_t order = c->order_;
    const std::uint64_t moves = list.moves;
    if (late) {
      Guard(c, "LateUpdate", [c] { c->LateUpdate(); });
    } else {
      Guard(c, "Update", [c] { c->Update(); });
    }
    // The place is searched again only if entries shifted. If order 5 at index 2 makes order 3
    // join, 5 moves to index 3: i + 1 would update it twice, while After(5) gives 4.
    i = list.moves == moves ? i + 1 : list.After(order);
  }
}

// ---- destruction ------------------------------------------------------------------------

void Engine::QueueDestroy(Object* o, float delay) {
  // A delayed request keeps only the id and the due game time and leaves destroyQueued_ alone, so
  // an immediate request can still come first.
  if (delay > 0) {
    delayedDestroys_.push_back({o->InstanceId(), time.time + delay});
    return;
  }
  if (o->destroyQueued_) return;
  o->destroyQueued_ = true;
  destroyQueue_.push_back(o->InstanceId());
}

void Engine::FlushDestroyQueue() {
  for (auto it = delayedDestroys_.begin(); it != delayedDestroys_.end();) {
    if (it->due <= time.time + kTimeEpsilon) {
      auto found = registry_.find(it->id);
      // Objects now due join the ordinary queue and are destroyed in this same flush. Ids that are
      // no longer registered are just dropped.
      if (found != registry_.end()) QueueDestroy(found->second, 0);
      it = delayedDestroys_.erase(it);
    } else {
      ++it;
    }
  }
  // OnDestroy may destroy more; a bounded number of passes keeps a runaway chain finite.
  for (int pass = 0; pass < 64 && !destroyQueue_.empty(); ++pass) {
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (std::uint64_t id : queue) {
      // Looked up by id, because destroying a parent earlier in the queue may have freed this
      // object already.
      auto found = registry_.find(id);
      if (found == registry_.end()) continue;
      Object* o = found->second;
      if (auto* go = dynamic_cast<GameObject*>(o)) {
        DestroyNow(go);
      } else if (auto* c = dynamic_cast<Component*>(o)) {
        DestroyComponentNow(c);
      }
    }
  }
  // No update pass is walking the lists at this point of the frame, so entries may move.
  components_.Compact();
  updaters_.Compact();
  lateUpdaters_.Compact();
  SweepRoutines();
}

// Runs the farewell callbacks from the deepest children up and frees nothing itself, so a callback
// can still reach its parents and siblings. OnDisable goes only to components that were enabled,
// OnDestroy only to those that had their Awake.
void Engine::DestroyTreeCallbacks(GameObject* go) {
  Transform* t = go->transform();
  std::vector<Ref<Transform>> children;
  for (int i = 0; i < t->childCount(); ++i) children.emplace_back(t->GetChild(i));
  for (auto& c : children)
    if (c) DestroyTreeCallbacks(c->gameObject());
  std::vector<Ref<Component>> comps;
  for (auto& c : go->components_) comps.emplace_back(c.get());
  for (auto& r : comps) {
    Component* c = r.get();
    if (!c) continue;
    StopRoutinesOf(c);
    CancelInvokes(c->InstanceId(), 0);
    if (c->enabledDelivered_) {
      Delist(c);
      Guard(c, "OnDisable", [c] { c->OnDisable(); });
    }
    if (c->awakened_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
  }
}

void Engine::DestroyNow(GameObject* go) {
  Ref<GameObject> ref(go);
  DestroyTreeCallbacks(go);
  // A callback may have led to the object's destruction already; then nothing is left to do.
  if (!ref) return;
  // Collect the subtree, detach it, then free it: every Ref to it reads none from here on.
  std::vector<GameObject*> tree;
  std::vector<GameObject*> stack{go};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    tree.push_back(g);
    Transform* t = g->transform();
    for (int i = 0; i < t->childCount(); ++i) stack.push_back(t->GetChild(i)->gameObject());
  }
  go->transform()->DetachFromParent();
  HierarchyChanged();
  // Links and list entries of the whole subtree are cleared before the first object is freed, so
  // no object being freed still points to one already gone.
  for (GameObject* g : tree) {
    for (auto& c : g->components_) RemoveFromLists(c.get());
    g->transform()->children_.clear();
    g->transform()->parent_ = nullptr;
  }
  for (GameObject* g : tree) owned_.erase(g->InstanceId());
}

void Engine::DestroyComponentNow(Component* c) {
  GameObject* go = c->gameObject();
  if (c == go->transform()) {
    log.Write(LogLevel::Error, "Can't destroy the Transform of '" + go->name() +
                                   "'; destroy the object instead");
    // The object keeps its Transform, so the mark is taken back and the request does not count as
    // pending.
    c->destroyQueued_ = false;
    return;
  }
  Ref<Component> ref(c);
  StopRoutinesOf(c);
  CancelInvokes(c->InstanceId(), 0);
  if (c->enabledDelivered_) {
    Delist(c);
    Guard(c, "OnDisable", [c] { c->OnDisable(); });
  }
  if (c->awakened_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
  if (!ref) return;
  RemoveFromLists(c);
  // This frees the component, so it has to come last.
  std::erase_if(go->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
}

// ---- delayed calls ----------------------------------------------------------------------

InvokeId Engine::AddInvoke(Component* owner, std::function<void()> fn, float first, float every) {
  InvokeId id = nextInvokeId_++;
  // Due times are in game time, and a period of 0 makes the call run once.
  invokes_.push_back({id, owner->InstanceId(), time.time + first, every, std::move(fn)});
  return id;
}

void Engine::CancelInvokes(std::uint64_t ownerId, InvokeId id) {
  // Calls are only marked, since RunDelayedCalls may be walking the list by index; it erases them
  // at its end.
  for (auto& d : invokes_)
    if (d.ownerId == ownerId && (id == 0 || d.id == id)) d.cancelled = true;
}

bool Engine::HasInvokes(std::uint64_t ownerId) const {
  for (auto& d : invokes_)
    if (d.ownerId == ownerId && !d.cancelled) return true;
  return false;
}

void Engine::RunDelayedCalls() {
  // The count is fixed here, so calls added by a callback wait for the next run, even with a delay
  // of 0.
  std::size_t n = invokes_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Each repeating call runs at most once a frame, however short its period.
    if (invokes_[i].cancelled || invokes_[i].due > time.time + kTimeEpsilon) continue;
    auto found = registry_.find(invokes_[i].ownerId);
    if (found == registry_.end()) {
      invokes_[i].cancelled = true;
      continue;
    }
    auto* owner = static_cast<Component*>(found->second);
    // Copied because the call may add others, and the growing vector could move the stored
    // function while it runs.
    auto fn = invokes_[i].fn;
    if (invokes_[i].repeat > 0) {
      invokes_[i].due += invokes_[i].repeat;
      // Missed repeats are dropped, not made up for. With a period of 0.5 and a due time of 1.0, a
      // run at 1.2 sets 1.5, while a run at 3.0 sets 3.5.
      if (invokes_[i].due <= time.time) invokes_[i].due = time.time + invokes_[i].repeat;
    } else {
      invokes_[i].cancelled = true;
    }
    Guard(owner, "Invoke", fn);
  }
  std::erase_if(invokes_, [](const DelayedCall& d) { return d.cancelled; });
}

// ---- queries ----------------------------------------------------------------------------

void Engine::CollectObjects(GameObject* go, bool includeInactive,
                            std::vector<GameObject*>& out) const {
  // The object's own flag is enough when the walk starts at a root, since an inactive parent has
  // already cut off its children.
  if (!includeInactive && !go->activeSelf()) return;
  out.push_back(go);
  Transform* t = go->transform();
  for (int i = 0; i < t->childCount(); ++i)
    CollectObjects(t->GetChild(i)->gameObject(), includeInactive, out);
}

bool Engine::IsFindable(const GameObject* go) const {
  if (!go || !go->activeInHierarchy()) return false;
  const Scene* s = go->scene();
  return s && s->isLoaded();
}

namespace {
// Scene, root and child places from the top down: comparing two of these orders objects as a
// walk of the scenes meets them.
std::vector<std::size_t> PlaceOf(const GameObject* go, const std::vector<Scene*>& scenes) {
  // Filled from the object upwards, then reversed. Child 1 of root 2 in scene 0 becomes {0, 2, 1};
  // its parent {0, 2} is a prefix of that and therefore sorts before it.
  std::vector<std::size_t> place;
  const Transform* t = go->transform();
  for (; t->parent(); t = t->parent()) place.push_back(static_cast<std::size_t>(t->GetSiblingIndex()));
  const GameObject* root = t->gameObject();
  const Scene* scene = root->scene();
  const auto& roots = scene ? scene->GetRootGameObjects() : std::vector<GameObject*>();
  place.push_back(static_cast<std::size_t>(std::find(roots.begin(), roots.end(), root) - roots.begin()));
  place.push_back(static_cast<std::size_t>(std::find(scenes.begin(), scenes.end(), scene) - scenes.begin()));
  std::reverse(place.begin(), place.end());
  return place;
}
}  // namespace

bool Engine::ComesBefore(const GameObject* a, const GameObject* b) const {
  if (a == b) return false;
  const std::vector<Scene*> scenes = this->scenes.AllLoaded();
  return PlaceOf(a, scenes) < PlaceOf(b, scenes);
}

std::vector<GameObject*> Engine::AllObjectsInOrder(bool includeInactive) const {
  std::vector<GameObject*> out;
  for (Scene* s : scenes.AllLoaded())
    for (GameObject* go : s->roots_) CollectObjects(go, includeInactive, out);
  return out;
}

}  // namespace engine
