#pragma once
// Progress of the treasure-bag meter, kept inside the player record.
#include <cstddef>
#include <vector>

struct TreasureBag {
  int _MaxPointsIndex = 0;
  int _Points = 0;
  bool _IsUnlocked = false;
  int _CompletedCount = 0;  // kept in the file; nothing counts with it

  int MaxPointsIndex() const { return _MaxPointsIndex; }
  void MaxPointsIndex(int value) { _MaxPointsIndex = value; }
  int Points() const { return _Points; }
  void Points(int value) { _Points = value; }
  bool IsUnlocked() const { return _IsUnlocked; }
  void IsUnlocked(bool value) { _IsUnlocked = value; }
  int CompletedCount() const { return _CompletedCount; }
  void CompletedCount(int value) { _CompletedCount = value; }
  // The points that fill the meter now: the tuning's maximum of the current fill. An index
  // outside the list (a save from other content) reads the nearest entry; no entry reads 0.
  int MaxPoints() const;
  int MaxPoints(const std::vector<int>& maxima) const {
    if (maxima.empty()) return 0;
    if (_MaxPointsIndex <= 0) return maxima.front();
    if (_MaxPointsIndex >= static_cast<int>(maxima.size())) return maxima.back();
    return maxima[static_cast<std::size_t>(_MaxPointsIndex)];
  }

  template <class V>
  void Fields(V& v) {
    v("_MaxPointsIndex", _MaxPointsIndex);
    v("_Points", _Points);
    v("_IsUnlocked", _IsUnlocked);
    v("_CompletedCount", _CompletedCount);
  }
};
