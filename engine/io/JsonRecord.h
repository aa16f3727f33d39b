#pragma once
// The one binding between plain records and their JSON text. A record lists its fields once, in
// declaration order, base record first:
//
//   struct QuestData : SaveRecordBase {
//     std::string _id;
//     std::vector<std::shared_ptr<QuestEntry>> _quests;
//     template <class V> void Fields(V& v) {
//       SaveRecordBase::Fields(v);
//       v("_id", _id);
//       v("_quests", _quests);
//     }
//   };
//
// The same list writes and reads. Writing puts every listed field under its key; an absent text
// writes as "", an absent sub-record as one with its defaults, an absent list as []. Reading starts
// from whatever the record holds (its constructor's defaults), sets every field whose key the text
// has and ignores keys the record lacks; a key holding null counts as absent. Enums are their numbers, 64-bit values are exact, floats
// keep their shortest text ("0.1", not "0.10000000149011612").
//
// A field that points at a content asset (`const T*`) is written as the asset's `ID` ("" for none)
// and found again on read through `FindAssetById(const T* tag, const std::string& id)`, a function
// the asset's own header declares (found by argument-dependent lookup); an unknown id reads as none.
#include <charconv>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine::io {

using Json = nlohmann::ordered_json;

// A text that is not JSON, or a value of the wrong JSON type for its field. The message names the
// key path; it never quotes the text itself (save texts stay out of the log).
class RecordFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

template <class T, class = void>
struct HasFields : std::false_type {};

struct FieldProbe {
  template <class F>
  void operator()(const char*, F&) {}
};

template <class T>
struct HasFields<T, std::void_t<decltype(std::declval<T&>().Fields(std::declval<FieldProbe&>()))>>
    : std::true_type {};

template <class T, class = void>
struct IsContentAsset : std::false_type {};

template <class T>
struct IsContentAsset<T, std::void_t<decltype(FindAssetById(static_cast<const T*>(nullptr), std::string()))>>
    : std::true_type {};

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct IsStringMap : std::false_type {};
template <class V, class C, class A>
struct IsStringMap<std::map<std::string, V, C, A>> : std::true_type {};

template <class T>
inline constexpr bool kAlwaysFalse = false;

inline double FloatToDouble(float f) {
  char buf[32];
  auto res = std::to_chars(buf, buf + sizeof buf, f);
  double d = 0;
  std::from_chars(buf, res.ptr, d);
  return d;
}

[[noreturn]] inline void WrongType(const std::string& path, const char* expected) {
  throw RecordFormatError("'" + path + "': expected " + expected);
}

}  // namespace detail

// Where a lenient read notes the fields it could not use and the list elements it left out: one
// "'key path': reason" each (an element's key path ends in its "[index]").
using FieldProblems = std::vector<std::string>;

template <class T>
Json ToJson(const T& value);
// With `problems`, a field whose value has the wrong type or is out of range keeps its default,
// and such a list element is left out of its list; each is noted there instead of failing the
// whole read.
template <class T>
void FromJson(const Json& j, T& value, const std::string& path = "", FieldProblems* problems = nullptr);

class JsonWriter {
 public:
  explicit JsonWriter(Json& out) : out_(out) {}
  template <class F>
  void operator()(const char* key, F& field) {
    out_[key] = ToJson(static_cast<const F&>(field));
  }

 private:
  Json& out_;
};

class JsonReader {
 public:
  JsonReader(const Json& in, std::string path, FieldProblems* problems = nullptr)
      : in_(in), path_(std::move(path)), problems_(problems) {}
  template <class F>
  void operator()(const char* key, F& field) {
    auto it = in_.find(key);
    if (it == in_.end() || it->is_null()) return;
    const std::string path = path_.empty() ? std::string(key) : path_ + "." + key;
    if (!problems_) {
      FromJson(*it, field, path, problems_);
      return;
    }
    // Read into a copy, so a value that fails halfway leaves the field as it was.
    F read = field;
    try {
      FromJson(*it, read, path, problems_);
    } catch (const RecordFormatError& e) {
      problems_->push_back(e.what());
      return;
    }
    field = std::move(read);
  }

 private:
  const Json& in_;
  std::string path_;
  FieldProblems* problems_;
};

template <class T>
Json ToJson(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return Json(value);
  } else if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<std::underlying_type_t<T>>(value));
  } else if constexpr (std::is_integral_v<T>) {
    return Json(value);
  } else if constexpr (std::is_same_v<T, float>) {
    return Json(detail::FloatToDouble(value));
  } else if constexpr (std::is_floating_point_v<T>) {
    return Json(static_cast<double>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    return Json(value);
  } else if constexpr (detail::IsVector<T>::value) {
    Json arr = Json::array();
    for (const auto& e : value) arr.push_back(ToJson(e));
    return arr;
  } else if constexpr (detail::IsStringMap<T>::value) {
    Json obj = Json::object();
    for (const auto& [k, v] : value) obj[k] = ToJson(v);
    return obj;
  } else if constexpr (detail::IsSharedPtr<T>::value) {
    using R = typename T::element_type;
    if (value) return ToJson(*value);
    return ToJson(R{});
  } else if constexpr (detail::IsOptional<T>::value) {
    if (value) return ToJson(*value);
    return Json(nullptr);
  } else if constexpr (std::is_pointer_v<T>) {
    using A = std::remove_cv_t<std::remove_pointer_t<T>>;
    static_assert(IsContentAsset<A>::value, "a pointer field must point at a content asset with FindAssetById");
    return Json(value ? std::string(value->ID) : std::string());
  } else if constexpr (HasFields<T>::value) {
    Json obj = Json::object();
    JsonWriter w(obj);
    const_cast<T&>(value).Fields(w);
    return obj;
  } else {
    static_assert(detail::kAlwaysFalse<T>, "type has no JSON form: give it Fields()");
  }
}

template <class T>
void FromJson(const Json& j, T& value, const std::string& path, FieldProblems* problems) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) detail::WrongType(path, "true or false");
    value = j.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    if (!j.is_number_integer()) detail::WrongType(path, "a whole number");
    value = static_cast<T>(j.get<std::underlying_type_t<T>>());
  } else if constexpr (std::is_integral_v<T>) {
    if (j.is_number_unsigned()) {
      const auto u = j.get<std::uint64_t>();
      if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) detail::WrongType(path, "a smaller whole number");
      value = static_cast<T>(u);
    } else if (j.is_number_integer()) {
      const auto s = j.get<std::int64_t>();
      if constexpr (std::is_unsigned_v<T>) {
        if (s < 0) detail::WrongType(path, "a whole number of at least 0");
        if (static_cast<std::uint64_t>(s) > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
          detail::WrongType(path, "a smaller whole number");
      } else {
        if (s < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
            s > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
          detail::WrongType(path, "a smaller whole number");
      }
      value = static_cast<T>(s);
    } else {
      detail::WrongType(path, "a whole number");
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) detail::WrongType(path, "a number");
    value = static_cast<T>(j.get<double>());
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (j.is_null()) {
      value.clear();
      return;
    }
    if (!j.is_string()) detail::WrongType(path, "a text");
    value = j.get<std::string>();
  } else if constexpr (detail::IsVector<T>::value) {
    if (!j.is_array()) detail::WrongType(path, "a list");
    T out;
    out.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      typename T::value_type e{};
      const std::string at = path + "[" + std::to_string(i) + "]";
      if (problems) {
        // A lenient read leaves a bad element out and keeps the rest of the list.
        try {
          FromJson(j[i], e, at, problems);
        } catch (const RecordFormatError& error) {
          problems->push_back(error.what());
          continue;
        }
      } else {
        FromJson(j[i], e, at, problems);
      }
      out.push_back(std::move(e));
    }
    value = std::move(out);
  } else if constexpr (detail::IsStringMap<T>::value) {
    if (!j.is_object()) detail::WrongType(path, "an object");
    T out;
    for (auto it = j.begin(); it != j.end(); ++it) {
      typename T::mapped_type e{};
      FromJson(it.value(), e, path + "." + it.key(), problems);
      out.emplace(it.key(), std::move(e));
    }
    value = std::move(out);
  } else if constexpr (detail::IsSharedPtr<T>::value) {
    using R = typename T::element_type;
    // A fresh object: holders of the old one keep it, as they would after a reload.
    auto fresh = std::make_shared<R>();
    FromJson(j, *fresh, path, problems);
    value = std::move(fresh);
  } else if constexpr (detail::IsOptional<T>::value) {
    if (j.is_null()) {
      value.reset();
      return;
    }
    typename T::value_type v{};
    FromJson(j, v, path, problems);
    value = std::move(v);
  } else if constexpr (std::is_pointer_v<T>) {
    using A = std::remove_cv_t<std::remove_pointer_t<T>>;
    if (j.is_null()) {
      value = nullptr;
      return;
    }
    if (!j.is_string()) detail::WrongType(path, "an asset id");
    const std::string id = j.get<std::string>();
    value = id.empty() ? nullptr : FindAssetById(static_cast<const A*>(nullptr), id);
  } else if constexpr (HasFields<T>::value) {
    if (!j.is_object()) detail::WrongType(path, "an object");
    JsonReader r(j, path, problems);
    value.Fields(r);
  } else {
    static_assert(detail::kAlwaysFalse<T>, "type has no JSON form: give it Fields()");
  }
}

// The compact UTF-8 text of a record (invalid UTF-8 in a text is replaced, never thrown).
template <class T>
std::string ToText(const T& record) {
  return ToJson(record).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Reads a record's text into `record`, which keeps the defaults of fields the text lacks.
// Throws RecordFormatError when the text is not a JSON object or a value has the wrong type.
template <class T>
void FromText(const std::string& text, T& record) {
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) throw RecordFormatError("the text is not JSON");
  if (!j.is_object()) throw RecordFormatError("the text is not a JSON object");
  FromJson(j, record);
}

// As FromText, but a field of the wrong type or out of range keeps its default and is noted in
// `problems`; only a text that is not a JSON object at all throws.
template <class T>
void FromText(const std::string& text, T& record, FieldProblems& problems) {
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) throw RecordFormatError("the text is not JSON");
  if (!j.is_object()) throw RecordFormatError("the text is not a JSON object");
  FromJson(j, record, "", &problems);
}

}  // namespace engine::io
