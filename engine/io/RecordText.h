#pragma once
// A record's compact JSON text written straight from its fields, byte for byte the text ToText
// gives through a JSON tree, without making the tree; and the same walk compared against a text
// a file already holds, so a record saved every frame costs no text at all while it is unchanged.
//
// Texts and numbers the fast path cannot copy as they stand (escapes, bytes outside printable
// ASCII, floating-point numbers) are handed to the JSON library one value at a time, so the rare
// cases keep exactly its spelling.
#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/io/JsonRecord.h"

namespace engine::io {

// Writes the text into a string, `expectedSize` characters of room made at once: a grid file's
// text is megabytes written a few characters at a time, so a character costs a store and a
// comparison, nothing more. Text() gives the string at the length written.
class TextSink {
 public:
  explicit TextSink(std::size_t expectedSize) { Grow(expectedSize); }
  void Put(char c) {
    if (at_ == out_.size()) Grow(1);
    out_[at_++] = c;
  }
  void Put(std::string_view s) {
    if (s.empty()) return;
    if (out_.size() - at_ < s.size()) Grow(s.size());
    std::memcpy(out_.data() + at_, s.data(), s.size());
    at_ += s.size();
  }
  static constexpr bool Settled() { return false; }
  std::string Text() && {
    out_.resize(at_);
    return std::move(out_);
  }

 private:
  void Grow(std::size_t more) { out_.resize(std::max({out_.size() * 2, at_ + more, std::size_t{64}})); }

  std::string out_;
  std::size_t at_ = 0;
};

// Compares the text with `expected` as it is written, keeping nothing of it.
class SameTextSink {
 public:
  explicit SameTextSink(std::string_view expected) : expected_(expected) {}
  void Put(char c) {
    if (same_ && pos_ < expected_.size() && expected_[pos_] == c) {
      ++pos_;
    } else {
      same_ = false;
    }
  }
  void Put(std::string_view s) {
    if (s.empty()) return;
    if (same_ && expected_.size() - pos_ >= s.size() && std::memcmp(expected_.data() + pos_, s.data(), s.size()) == 0) {
      pos_ += s.size();
    } else {
      same_ = false;
    }
  }
  bool Same() const { return same_ && pos_ == expected_.size(); }
  // The answer is known at the first difference: the rest of the record need not be walked.
  bool Settled() const { return !same_; }

 private:
  std::string_view expected_;
  std::size_t pos_ = 0;
  bool same_ = true;
};

namespace detail {

// What the JSON library writes for one value.
inline std::string LibraryText(const Json& j) { return j.dump(-1, ' ', false, Json::error_handler_t::replace); }

inline bool CopiesAsItStands(std::string_view s) {
  for (unsigned char c : s)
    if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') return false;
  return true;
}

template <class Sink>
void PutString(Sink& sink, std::string_view s) {
  if (CopiesAsItStands(s)) {
    sink.Put('"');
    sink.Put(s);
    sink.Put('"');
  } else {
    sink.Put(LibraryText(Json(std::string(s))));
  }
}

template <class Sink, class I>
void PutInteger(Sink& sink, I value) {
  char buf[24];
  auto res = std::to_chars(buf, buf + sizeof buf, value);
  sink.Put(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)));
}

template <class Sink, class T>
void PutValue(Sink& sink, const T& value);

template <class Sink>
class FieldPutter {
 public:
  explicit FieldPutter(Sink& sink) : sink_(sink) {}
  template <class F>
  void operator()(const char* key, F& field) {
    if (sink_.Settled()) return;
    if (!first_) sink_.Put(',');
    first_ = false;
    PutString(sink_, key);
    sink_.Put(':');
    PutValue(sink_, static_cast<const F&>(field));
  }

 private:
  Sink& sink_;
  bool first_ = true;
};

template <class Sink, class T>
void PutValue(Sink& sink, const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    sink.Put(value ? std::string_view("true") : std::string_view("false"));
  } else if constexpr (std::is_enum_v<T>) {
    PutInteger(sink, static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T>) {
    PutInteger(sink, value);
  } else if constexpr (std::is_floating_point_v<T>) {
    sink.Put(LibraryText(ToJson(value)));
  } else if constexpr (std::is_same_v<T, std::string>) {
    PutString(sink, value);
  } else if constexpr (IsVector<T>::value) {
    sink.Put('[');
    bool first = true;
    for (const auto& e : value) {
      if (sink.Settled()) return;
      if (!first) sink.Put(',');
      first = false;
      PutValue(sink, static_cast<const typename T::value_type&>(e));
    }
    sink.Put(']');
  } else if constexpr (IsStringMap<T>::value) {
    sink.Put('{');
    bool first = true;
    for (const auto& [k, v] : value) {
      if (!first) sink.Put(',');
      first = false;
      PutString(sink, k);
      sink.Put(':');
      PutValue(sink, v);
    }
    sink.Put('}');
  } else if constexpr (IsSharedPtr<T>::value) {
    using R = typename T::element_type;
    if (value) {
      PutValue(sink, static_cast<const R&>(*value));
    } else {
      PutValue(sink, R{});
    }
  } else if constexpr (IsOptional<T>::value) {
    if (value) {
      PutValue(sink, *value);
    } else {
      sink.Put("null");
    }
  } else if constexpr (std::is_pointer_v<T>) {
    using A = std::remove_cv_t<std::remove_pointer_t<T>>;
    static_assert(IsContentAsset<A>::value, "a pointer field must point at a content asset with FindAssetById");
    PutString(sink, value ? std::string_view(value->ID) : std::string_view());
  } else if constexpr (HasFields<T>::value) {
    sink.Put('{');
    FieldPutter<Sink> putter(sink);
    const_cast<T&>(value).Fields(putter);
    sink.Put('}');
  } else {
    static_assert(kAlwaysFalse<T>, "type has no JSON form: give it Fields()");
  }
}

}  // namespace detail

// The record's compact text, as ToText(record) gives it.
template <class T>
std::string RecordText(const T& record, std::size_t expectedSize = 0) {
  TextSink sink(expectedSize);
  detail::PutValue(sink, record);
  return std::move(sink).Text();
}

// True when RecordText(record) would be exactly `text`.
template <class T>
bool RecordTextIs(const T& record, std::string_view text) {
  SameTextSink sink(text);
  detail::PutValue(sink, record);
  return sink.Same();
}

}  // namespace engine::io
