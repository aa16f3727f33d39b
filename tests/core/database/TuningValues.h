#pragma once
// Every tuning value as the JSON it is written as, read back through the record's accessors,
// so a test can compare a whole record with a content file key by key.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/database/DataContainer.h"

namespace dbtest {

struct TuningValue {
  std::string key;
  std::function<nlohmann::ordered_json(const DataContainer&)> read;
};

const std::vector<TuningValue>& TuningValues();

// Equal JSON, numbers within a float's precision.
bool SameJson(const nlohmann::ordered_json& a, const nlohmann::ordered_json& b);

}  // namespace dbtest
