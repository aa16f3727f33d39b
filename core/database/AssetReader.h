#pragma once
// Reading assets from their JSON objects. Loading runs in two passes: AssetDeclarer creates
// every asset with its ID (so nothing depends on file order), then AssetReader fills the fields
// and resolves references by ID. Every error names the file, the asset and the key.
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/database/DataAsset.h"
#include "core/database/Database.h"
#include "core/database/DatabaseError.h"
#include "core/database/EnumNames.h"
#include "engine/assets/AssetLoading.h"
#include "engine/core/Math.h"

class AssetReader;

// Records read themselves (Read), list their fields for any visitor (Fields, as the save
// records do), or are read by a ReadContent overload next to the database.
template <class T>
concept ReadableRecord = requires(T& record, const AssetReader& in) { record.Read(in); };
template <class T>
concept ContentRecord = requires(T& record, const AssetReader& in) { ReadContent(in, record); };

class AssetReader {
 public:
  using json = nlohmann::ordered_json;

  // `where` is "file: Kind 'ID'" (or the path down to a nested record).
  AssetReader(const Database& database, const json& object, std::string where)
      : database_(database), object_(object), where_(std::move(where)) {}

  const std::string& where() const { return where_; }
  const Database& database() const { return database_; }
  bool Has(std::string_view key) const { return object_.contains(key); }

  // Reads `key` into `field`; a key the content leaves out keeps the field's default. Handles
  // bool, numbers, text, enums (name or number), 3-D vectors, colours, asset references
  // (content keys), sprites (by key), assets (by ID, null for none), lists and records.
  template <class T>
  void Read(std::string_view key, T& field) const {
    auto it = object_.find(key);
    if (it == object_.end()) return;
    Convert(*it, field, std::string(key));
  }

  [[noreturn]] void Fail(const std::string& keyPath, const std::string& problem) const {
    throw DatabaseError(where_ + ": key '" + keyPath + "': " + problem);
  }

 private:
  struct FieldVisitor {
    const AssetReader& in;
    template <class F>
    void operator()(const char* key, F& field) {
      in.Read(key, field);
    }
  };
  template <class T>
  void Convert(const json& j, T& out, const std::string& key) const;
  void ConvertSprite(const json& j, engine::SpritePtr& out, const std::string& key) const;
  const DataAsset* ResolveAsset(const json& j, const char* kind, const std::string& key) const;

  const Database& database_;
  const json& object_;
  std::string where_;
};

template <class T>
struct IsVector : std::false_type {};
template <class U, class A>
struct IsVector<std::vector<U, A>> : std::true_type {};

template <class T>
void AssetReader::Convert(const json& j, T& out, const std::string& key) const {
  if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) Fail(key, "expected true or false, found " + j.dump());
    out = j.get<bool>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) Fail(key, "expected a text, found " + j.dump());
    out = j.get<std::string>();
  } else if constexpr (std::is_enum_v<T>) {
    if (j.is_number_integer()) {
      out = static_cast<T>(j.get<std::underlying_type_t<T>>());
    } else if constexpr (NamedEnum<T>) {
      if (!j.is_string()) Fail(key, "expected a name or a number, found " + j.dump());
      auto value = ParseEnumName<T>(j.get<std::string>());
      if constexpr (requires { EnumNames<T>::Unknown(); }) {
        out = value ? *value : EnumNames<T>::Unknown();
      } else {
        if (!value) Fail(key, "unknown value '" + j.get<std::string>() + "'");
        out = *value;
      }
    } else {
      Fail(key, "expected a whole number, found " + j.dump());
    }
  } else if constexpr (std::is_integral_v<T>) {
    if (!j.is_number_integer()) Fail(key, "expected a whole number, found " + j.dump());
    out = j.get<T>();
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) Fail(key, "expected a number, found " + j.dump());
    out = j.get<T>();
  } else if constexpr (std::is_same_v<T, engine::Vec3>) {
    if (!j.is_object()) Fail(key, "expected {\"x\", \"y\", \"z\"}, found " + j.dump());
    AssetReader in(database_, j, where_ + ": key '" + key + "'");
    in.Read("x", out.x);
    in.Read("y", out.y);
    in.Read("z", out.z);
  } else if constexpr (std::is_same_v<T, engine::Color>) {
    if (!j.is_object()) Fail(key, "expected {\"r\", \"g\", \"b\", \"a\"}, found " + j.dump());
    AssetReader in(database_, j, where_ + ": key '" + key + "'");
    in.Read("r", out.r);
    in.Read("g", out.g);
    in.Read("b", out.b);
    in.Read("a", out.a);
  } else if constexpr (std::is_same_v<T, engine::AssetReference>) {
    if (j.is_null()) {
      out = engine::AssetReference();
    } else {
      if (!j.is_string()) Fail(key, "expected a content key, found " + j.dump());
      out = engine::AssetReference(j.get<std::string>());
    }
  } else if constexpr (std::is_same_v<T, engine::SpritePtr>) {
    ConvertSprite(j, out, key);
  } else if constexpr (std::is_pointer_v<T>) {
    using Target = std::remove_cv_t<std::remove_pointer_t<T>>;
    static_assert(std::is_base_of_v<DataAsset, Target>, "references point at data assets");
    const DataAsset* found = ResolveAsset(j, Target::kKind, key);
    if (!found) {
      out = nullptr;
      return;
    }
    out = dynamic_cast<T>(found);
    if (!out) Fail(key, "the asset '" + found->ID + "' is not a " + Target::kKind);
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) Fail(key, "expected a list, found " + j.dump());
    T list;
    list.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
      typename T::value_type element{};
      Convert(j[i], element, key + "[" + std::to_string(i) + "]");
      list.push_back(std::move(element));
    }
    out = std::move(list);
  } else if constexpr (ReadableRecord<T>) {
    if (!j.is_object()) Fail(key, "expected an object, found " + j.dump());
    AssetReader in(database_, j, where_ + ": key '" + key + "'");
    T record{};
    record.Read(in);
    out = std::move(record);
  } else if constexpr (requires(T& record, FieldVisitor& v) { record.Fields(v); }) {
    if (!j.is_object()) Fail(key, "expected an object, found " + j.dump());
    AssetReader in(database_, j, where_ + ": key '" + key + "'");
    FieldVisitor visitor{in};
    T record{};
    record.Fields(visitor);
    out = std::move(record);
  } else if constexpr (ContentRecord<T>) {
    if (!j.is_object()) Fail(key, "expected an object, found " + j.dump());
    AssetReader in(database_, j, where_ + ": key '" + key + "'");
    T record{};
    ReadContent(in, record);
    out = std::move(record);
  } else {
    static_assert(sizeof(T) == 0, "no content form for this field type");
  }
}

// The first pass: creates assets with their ID and Name and remembers where each was found.
class AssetDeclarer {
 public:
  using json = nlohmann::ordered_json;
  struct Pending {
    DataAsset* asset;
    const json* object;
    std::string where;
  };

  AssetDeclarer(Database& database, std::vector<Pending>& pending, const json& object, std::string file,
                std::string where)
      : database_(database), pending_(pending), object_(object), file_(std::move(file)), where_(std::move(where)) {}

  // Creates the asset of one JSON object (and, for a container, the assets it lists).
  DataAsset* Declare(std::unique_ptr<DataAsset> asset, const json& object, const std::string& label);

  template <class T>
  std::vector<const T*> DeclareList(std::string_view key) {
    std::vector<const T*> out;
    auto it = object_.find(key);
    if (it == object_.end()) return out;
    if (!it->is_array()) throw DatabaseError(where_ + ": key '" + std::string(key) + "': expected a list");
    for (std::size_t i = 0; i < it->size(); ++i) {
      const std::string label = where_ + ": key '" + std::string(key) + "[" + std::to_string(i) + "]'";
      out.push_back(static_cast<const T*>(Declare(std::make_unique<T>(), (*it)[i], label)));
    }
    return out;
  }

 private:
  Database& database_;
  std::vector<Pending>& pending_;
  const json& object_;
  std::string file_;
  std::string where_;
};
