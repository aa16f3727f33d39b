#pragma once
// ShopCost: how a shop item is paid - a list of currency amounts, or one rewarded ad with a
// cooldown between two grants - how its price grows per upgrade level, and how its card is
// decorated (sale and best-value badges).
#include <algorithm>
#include <string>
#include <vector>

#include "core/database/AssetReader.h"
#include "core/database/ContentRecords.h"
#include "core/database/GameEnums.h"
#include "core/time/TimeData.h"
#include "core/ui/RectTransformExtension.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Math.h"

enum class ShopItemType : int { Resources = 0, RewardedAd = 1 };

template <>
struct EnumNames<ShopItemType> {
  static const std::vector<std::pair<ShopItemType, const char*>>& List() {
    static const std::vector<std::pair<ShopItemType, const char*>> names = {
        {ShopItemType::Resources, "Resources"}, {ShopItemType::RewardedAd, "RewardedAd"}};
    return names;
  }
};

struct CurrencyAmount {
  CurrencyType currencyType = CurrencyType::SOFT;
  CurrencyAmount() = default;
  explicit CurrencyAmount(CurrencyType type) : currencyType(type) {}
};

struct CurrencyAmountNormal : CurrencyAmount {
  int amount = 1;
  CurrencyAmountNormal() = default;
  CurrencyAmountNormal(CurrencyType type, int value) : CurrencyAmount(type), amount(value) {}

  void Read(const AssetReader& in) {
    in.Read("currencyType", currencyType);
    in.Read("amount", amount);
  }
};

struct ShopItemCostAdd {
  std::vector<CurrencyAmountNormal> currencyAmounts;

  // The first entry in that currency, or none.
  const CurrencyAmountNormal* GetResourceAmount(CurrencyType type) const {
    for (const auto& entry : currencyAmounts)
      if (entry.currencyType == type) return &entry;
    return nullptr;
  }
  void Read(const AssetReader& in) { in.Read("currencyAmounts", currencyAmounts); }
};

class ShopCost {
 public:
  ShopItemType _type = ShopItemType::Resources;
  std::vector<CurrencyAmountNormal> _costList;  // empty: a free Resources item
  std::vector<ShopItemCostAdd> _costAddList;    // what each upgrade level adds
  TimeData _timeData;                           // rewarded-ad cooldown; zero: none
  bool _isSale = false;
  float _salePercent = 50;
  std::string _salePercentSign = "+";
  engine::SpritePtr _saleIconOverride;
  bool _overrideSaleIconPos = false;
  AnchorPresets _saleIconAnchor = AnchorPresets::TopRight;
  engine::Vec2 _saleIconPosition{};
  bool _isBestValue = false;

  ShopItemType type() const { return _type; }
  const TimeData& resetTime() const { return _timeData; }
  bool isSale() const { return _isSale; }
  bool isBestValue() const { return _isBestValue; }
  float salePercent() const { return _salePercent; }
  const std::string& salePercentSign() const { return _salePercentSign; }
  const engine::SpritePtr& saleIcon() const { return _saleIconOverride; }
  bool overrideSaleIconPos() const { return _overrideSaleIconPos; }
  engine::Vec2 saleIconPosition() const { return _saleIconPosition; }
  AnchorPresets saleIconAnchor() const { return _saleIconAnchor; }

  // The price at an upgrade level: the base list itself without additions, otherwise a copy
  // with one addition per level (the last addition repeats past the end of the list).
  std::vector<CurrencyAmountNormal> GetCostList(int level) const {
    if (_costAddList.empty()) return _costList;
    std::vector<CurrencyAmountNormal> list = _costList;
    for (int i = 0; i < level; ++i) {
      const ShopItemCostAdd& add = _costAddList[std::min<std::size_t>(i, _costAddList.size() - 1)];
      for (auto& entry : list)
        if (const auto* extra = add.GetResourceAmount(entry.currencyType)) entry.amount += extra->amount;
    }
    return list;
  }
  // The base list's sum; additions do not count.
  int GetTotalCost() const {
    int total = 0;
    for (const auto& entry : _costList) total += entry.amount;
    return total;
  }

  void Read(const AssetReader& in) {
    in.Read("_type", _type);
    in.Read("_costList", _costList);
    in.Read("_costAddList", _costAddList);
    in.Read("_timeData", _timeData);
    in.Read("_isSale", _isSale);
    in.Read("_salePercent", _salePercent);
    in.Read("_salePercentSign", _salePercentSign);
    in.Read("_saleIconOverride", _saleIconOverride);
    in.Read("_overrideSaleIconPos", _overrideSaleIconPos);
    in.Read("_saleIconAnchor", _saleIconAnchor);
    if (in.Has("_saleIconPosition")) {
      engine::Vec3 position{};
      in.Read("_saleIconPosition", position);
      _saleIconPosition = {position.x, position.y};
    }
    in.Read("_isBestValue", _isBestValue);
  }
};
