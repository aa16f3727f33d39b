#pragma once
// An older shop record, kept so its shape is known: no file holds it and nothing uses it.
#include <memory>
#include <string>
#include <vector>

#include "core/save/records/ContentAssetIds.h"

struct ShopElementItemsCountState {
  const Item* _Item = nullptr;
  int _ItemCount = 0;

  template <class V>
  void Fields(V& v) {
    v("_Item", _Item);
    v("_ItemCount", _ItemCount);
  }
};

struct ShopElementSave {
  std::string _ShopElement;  // ShopElement ID (its container is not reachable from the configuration root yet)
  std::vector<std::shared_ptr<ShopElementItemsCountState>> _ShopElementItemsCountStates;

  template <class V>
  void Fields(V& v) {
    v("_ShopElement", _ShopElement);
    v("_ShopElementItemsCountStates", _ShopElementItemsCountStates);
  }
};

struct ShopData {
  bool _IsConfigured = false;
  std::vector<std::shared_ptr<ShopElementSave>> _ShopElementSave;

  template <class V>
  void Fields(V& v) {
    v("_IsConfigured", _IsConfigured);
    v("_ShopElementSave", _ShopElementSave);
  }
};
