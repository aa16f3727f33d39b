#pragma once
// LiveInstances<T>: the instances of one component type, kept up to date as they are made and
// freed, so the one in charge (the event system, the main camera) is found in the few that exist
// instead of by searching every object of the scene each frame. A type joins by calling Add in
// its constructor and Remove in its destructor.
#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

template <class T>
class LiveInstances {
 public:
  static void Add(T* c) { Engine::Current().Service<LiveInstances>().all_.push_back(c); }
  static void Remove(T* c) {
    if (Engine* e = Engine::CurrentOrNull())
      if (auto* list = e->FindService<LiveInstances>()) std::erase(list->all_, c);
  }

  // What FindObjectsOfType<T>() gives: the instances on active objects of loaded scenes, in
  // hierarchy order.
  static std::vector<T*> Found() {
    Engine& e = Engine::Current();
    std::vector<T*> out;
    for (T* c : e.Service<LiveInstances>().all_)
      if (e.IsFindable(c->gameObject())) out.push_back(c);
    if (out.size() > 1)
      std::stable_sort(out.begin(), out.end(),
                       [&e](T* a, T* b) { return e.ComesBefore(a->gameObject(), b->gameObject()); });
    return out;
  }

  // The first of Found() that `accept` takes, or none.
  template <class P>
  static T* First(P&& accept) {
    Engine& e = Engine::Current();
    T* best = nullptr;
    for (T* c : e.Service<LiveInstances>().all_) {
      if (!e.IsFindable(c->gameObject()) || !accept(c)) continue;
      if (!best || e.ComesBefore(c->gameObject(), best->gameObject())) best = c;
    }
    return best;
  }

 private:
  std::vector<T*> all_;  // in creation order, which keeps the order of one object's components
};

}  // namespace engine
