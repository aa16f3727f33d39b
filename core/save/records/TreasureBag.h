#pragma once
// Progress of the treasure-bag meter, kept inside the player record.

struct TreasureBag {
  int _MaxPointsIndex = 0;
  int _Points = 0;
  bool _IsUnlocked = false;
  int _CompletedCount = 0;  // kept in the file; nothing counts with it

  template <class V>
  void Fields(V& v) {
    v("_MaxPointsIndex", _MaxPointsIndex);
    v("_Points", _Points);
    v("_IsUnlocked", _IsUnlocked);
    v("_CompletedCount", _CompletedCount);
  }
};
