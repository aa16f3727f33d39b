#pragma once
// SerializedDictionary<TKey, TValue>: a dictionary stored as two parallel lists, keyData and
// valueData. Before storing, the lists are rebuilt from the dictionary in its order; after
// reading, the dictionary is rebuilt from pair i for every i below the shorter list's length, a
// repeated key keeping its last value.
#include <algorithm>
#include <utility>
#include <vector>

template <class TKey, class TValue>
class SerializedDictionary {
 public:
  std::vector<TKey> keyData;
  std::vector<TValue> valueData;

  void OnBeforeSerialize() {
    keyData.clear();
    valueData.clear();
    for (const auto& [key, value] : entries_) {
      keyData.push_back(key);
      valueData.push_back(value);
    }
  }
  void OnAfterDeserialize() {
    entries_.clear();
    const std::size_t n = std::min(keyData.size(), valueData.size());
    for (std::size_t i = 0; i < n; ++i) (*this)[keyData[i]] = valueData[i];
  }

  TValue& operator[](const TKey& key) {
    for (auto& entry : entries_)
      if (entry.first == key) return entry.second;
    entries_.emplace_back(key, TValue{});
    return entries_.back().second;
  }
  const std::vector<std::pair<TKey, TValue>>& entries() const { return entries_; }
  std::size_t size() const { return entries_.size(); }

 private:
  std::vector<std::pair<TKey, TValue>> entries_;  // in insertion order
};
