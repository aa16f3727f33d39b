#pragma once
// Event<Args...>: a multicast list with the rules of a multicast delegate.
//  - Add(obj, &T::Method) twice makes the handler run twice; Remove(obj, &T::Method) takes away
//    the last matching entry.
//  - Lambdas are added with a token and removed by it.
//  - Raising calls, in the order added, every handler present when the raise began, even one
//    removed during the raise. Handlers added during a raise wait for the next one.
//  - A handler whose engine object has been destroyed is skipped rather than called on a dead
//    object. Main thread only.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

using EventToken = std::uint64_t;

namespace detail {
EventToken NextEventToken();

// Identity of a (object, member function) pair, comparable without knowing the types.
struct MethodKey {
  const void* object = nullptr;
  std::type_index type = typeid(void);
  unsigned char bytes[2 * sizeof(void*)] = {};
  bool operator==(const MethodKey& o) const {
    return object == o.object && type == o.type && std::memcmp(bytes, o.bytes, sizeof bytes) == 0;
  }
  template <class T, class M>
  static MethodKey Of(const T* obj, M method) {
    static_assert(sizeof(M) <= sizeof(bytes));
    MethodKey k;
    k.object = obj;
    k.type = typeid(M);
    std::memcpy(k.bytes, &method, sizeof(M));
    return k;
  }
};
}  // namespace detail

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  template <class T>
  void Add(T* obj, void (T::*method)(Args...)) {
    auto e = std::make_shared<Entry>();
    e->key = detail::MethodKey::Of(obj, method);
    e->hasKey = true;
    if constexpr (std::is_base_of_v<Object, T>) e->aliveId = obj ? obj->InstanceId() : 0;
    e->fn = [obj, method](Args... args) { (obj->*method)(args...); };
    entries_.push_back(std::move(e));
  }

  template <class T>
  void Remove(T* obj, void (T::*method)(Args...)) {
    auto key = detail::MethodKey::Of(obj, method);
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if ((*it)->hasKey && (*it)->key == key) {
        entries_.erase(std::next(it).base());
        return;
      }
    }
  }

  // Adds a free handler; keep the token to remove it.
  EventToken Add(Handler fn) {
    auto e = std::make_shared<Entry>();
    e->token = detail::NextEventToken();
    e->fn = std::move(fn);
    EventToken t = e->token;
    entries_.push_back(std::move(e));
    return t;
  }

  // Adds a handler that is skipped once `owner` is destroyed.
  EventToken Add(const Object* owner, Handler fn) {
    EventToken t = Add(std::move(fn));
    entries_.back()->aliveId = owner ? owner->InstanceId() : 0;
    return t;
  }

  void Remove(EventToken token) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (!(*it)->hasKey && (*it)->token == token) {
        entries_.erase(it);
        return;
      }
    }
  }

  void Invoke(Args... args) const {
    if (entries_.empty()) return;
    auto snapshot = entries_;
    for (auto& e : snapshot) {
      if (e->aliveId != 0 && !Object::IsAliveId(e->aliveId)) continue;
      e->fn(args...);
    }
  }
  void operator()(Args... args) const { Invoke(args...); }

  bool Empty() const { return entries_.empty(); }
  std::size_t Count() const { return entries_.size(); }
  void Clear() { entries_.clear(); }

 private:
  struct Entry {
    detail::MethodKey key;
    bool hasKey = false;
    EventToken token = 0;
    std::uint64_t aliveId = 0;
    Handler fn;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
};

// An editor-wired list of callbacks, filled by scene and template builders. A listener added
// for a while (a tutorial waiting for a tap) is taken away again by the token Add gave.
class ActionList {
 public:
  EventToken Add(std::function<void()> fn) {
    fns_.push_back({++lastToken_, std::move(fn)});
    return lastToken_;
  }
  void Remove(EventToken token) {
    for (auto it = fns_.begin(); it != fns_.end(); ++it)
      if (it->first == token) {
        fns_.erase(it);
        return;
      }
  }
  void Invoke() const {
    auto copy = fns_;
    for (auto& f : copy) f.second();
  }
  bool Empty() const { return fns_.empty(); }
  std::size_t Count() const { return fns_.size(); }
  void Clear() { fns_.clear(); }

 private:
  std::vector<std::pair<EventToken, std::function<void()>>> fns_;
  EventToken lastToken_ = 0;
};

}  // namespace engine
