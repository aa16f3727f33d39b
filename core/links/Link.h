#pragma once
// Link: one callback a lower library asks a higher one to fill when the game is assembled (the
// board asking for the currencies, the game manager asking for the shop). An empty link answers
// as if the thing asked about is not there (nothing done, no item, false, zero); in the assembled
// game it also says so in the log, so a missing wire is never a silent no-op.
#include <functional>
#include <type_traits>
#include <utility>

#include "core/links/LinkReport.h"

// What every link shows of itself to the check of the assembled game.
class LinkBase {
 public:
  explicit LinkBase(const char* name) : name_(name) {}
  // "Owner.link", as the pending list and the log name it.
  const char* name() const { return name_; }
  virtual bool filled() const = 0;

 protected:
  ~LinkBase() = default;
  LinkBase(const LinkBase&) = default;
  LinkBase& operator=(const LinkBase&) = default;

 private:
  const char* name_;
};

template <class Signature>
class Link;

template <class R, class... A>
class Link<R(A...)> final : public LinkBase {
 public:
  explicit Link(const char* name) : LinkBase(name) {}

  // Fills the link (or empties it again with nullptr); the name stays.
  Link& operator=(std::function<R(A...)> fn) {
    fn_ = std::move(fn);
    return *this;
  }

  bool filled() const override { return static_cast<bool>(fn_); }
  explicit operator bool() const { return filled(); }

  // The filled callback's answer; empty, the neutral answer, reported as LinkReport says.
  R operator()(A... args) const {
    if (fn_) return fn_(std::forward<A>(args)...);
    LinkReport::ReportEmpty(name());
    if constexpr (!std::is_void_v<R>) return R{};
  }

 private:
  std::function<R(A...)> fn_;
};
