#pragma once
// What the shop's tests share: a player with balances and valid network time, a tuning record
// made from a few keys, an advertising service the test scripts, and shop items built in code.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/GameAction.h"
#include "core/ShopActions.h"
#include "core/database/AssetReader.h"
#include "core/database/DataContainer.h"
#include "core/database/Database.h"
#include "core/database/content/Currency.h"
#include "core/database/content/ShopItemPack.h"
#include "core/database/content/ShopItemReward.h"
#include "core/save/UserPreferences.h"
#include "progression/currencies/CurrencyManager.h"
#include "shop/AdsController.h"
#include "shop/ads/AdProvider.h"
#include "tests/support/FakeTimeSource.h"
#include "tests/support/TestEngine.h"

namespace shoptest {

// An advertising service whose loads and shows the test answers, from this or another thread.
class FakeAdProvider : public Ads::AdProvider {
 public:
  Listener listener;
  std::string key;
  bool loaded[2] = {false, false};
  std::vector<std::string> calls;

  void Initialize(const std::string& appKey, Listener l) override {
    key = appKey;
    listener = std::move(l);
  }
  bool IsLoaded(Ads::AdKind kind) const override { return loaded[static_cast<int>(kind)]; }
  void Load(Ads::AdKind kind) override { calls.push_back(Name(kind) + " load"); }
  void Show(Ads::AdKind kind) override {
    calls.push_back(Name(kind) + " show");
    loaded[static_cast<int>(kind)] = false;
  }
  // Reports as a real service would, on a thread of its own.
  void Report(Ads::AdKind kind, Ads::AdEvent event, const std::string& info = "") {
    if (event == Ads::AdEvent::Loaded) loaded[static_cast<int>(kind)] = true;
    std::thread([this, kind, event, info] { listener(kind, event, info); }).join();
  }
  static std::string Name(Ads::AdKind kind) { return kind == Ads::AdKind::Rewarded ? "rewarded" : "interstitial"; }
};

// A tuning record from a few of its content keys ("_maxRewardedPerDay": 3, ...).
inline std::unique_ptr<DataContainer> Tuning(const nlohmann::ordered_json& keys) {
  static Database empty;
  auto tuning = std::make_unique<DataContainer>();
  AssetReader in(empty, keys, "test tuning");
  tuning->Read(in);
  return tuning;
}

inline std::vector<CurrencyAmountNormal> Costs(std::initializer_list<std::pair<CurrencyType, int>> list) {
  std::vector<CurrencyAmountNormal> out;
  for (auto [type, amount] : list) out.emplace_back(type, amount);
  return out;
}

// The player SOFT 100, HARD 10, ENERGY 20 (maximum 20), STARS 0; saves on; network time valid; the
// advertising controller started on a scripted service with a ready rewarded ad.
struct ShopWorld {
  testsupport::TestEngine t;
  testsupport::TimeRig rig = testsupport::MakeTimeValid(t);
  std::unique_ptr<DataContainer> tuning;
  FakeAdProvider* ads = nullptr;
  std::vector<std::string> bought;
  std::vector<std::unique_ptr<Currency>> currencies;

  explicit ShopWorld(const nlohmann::ordered_json& tuningKeys = {{"_maxRewardedPerDay", 3}}) {
    GameAction::ClearAll();
    ShopActions::ClearAll();
    Prefs().canSave(true);
    Prefs().playerData()->FirstSetupCurrency(100, 10, 20);
    Prefs().playerData()->_energyMax = 20;
    Currencies::CurrencyManager::Instance();
    tuning = Tuning(tuningKeys);
    auto provider = std::make_unique<FakeAdProvider>();
    ads = provider.get();
    Ads().SetProvider(std::move(provider));
    Ads().Init(tuning.get());
    ShopActions::OnShopItemBought.Add([this](std::string id) { bought.push_back(id); });
  }
  ~ShopWorld() {
    GameAction::ClearAll();
    ShopActions::ClearAll();
  }

  UserPreferences& Prefs() { return *UserPreferences::Instance(); }
  PlayerData& Player() { return *Prefs().playerData(); }
  AdsController& Ads() { return *AdsController::Instance(); }
  int Balance(CurrencyType type) { return Currencies::CurrencyManager::Instance()->GetCurrencyCount(type); }
  // The service finished its set-up and a rewarded ad is loaded, both handled.
  void AdReady() {
    ads->Report(Ads::AdKind::Rewarded, Ads::AdEvent::Initialized);
    ads->Report(Ads::AdKind::Rewarded, Ads::AdEvent::Loaded);
    t.Steps(2);
  }
  // The ad that is showing is watched to its end and closed; the claim follows 0.4 s later.
  void WatchAd() {
    ads->Report(Ads::AdKind::Rewarded, Ads::AdEvent::Finished);
    ads->Report(Ads::AdKind::Rewarded, Ads::AdEvent::Closed);
    t.RunFor(0.5);
  }
  const Currency* CurrencyAsset(CurrencyType type) {
    auto c = std::make_unique<Currency>();
    c->Type = type;
    currencies.push_back(std::move(c));
    return currencies.back().get();
  }
};

inline std::unique_ptr<ShopItem> Plain(const std::string& id, std::vector<CurrencyAmountNormal> costs) {
  auto item = std::make_unique<ShopItem>();
  item->_itemId = id;
  item->_shopCost._costList = std::move(costs);
  return item;
}

inline std::unique_ptr<ShopItemReward> CurrencyReward(const std::string& id, const Currency* currency, int value,
                                                      std::vector<CurrencyAmountNormal> costs) {
  auto item = std::make_unique<ShopItemReward>();
  item->_itemId = id;
  item->_shopCost._costList = std::move(costs);
  item->_reward._Type = Rewards::RewardType::CURRENCY;
  item->_reward._Currency = currency;
  item->_reward._CurrencyValue = value;
  return item;
}

inline std::unique_ptr<ShopItem> Rewarded(const std::string& id, TimeData cooldown = {}) {
  auto item = std::make_unique<ShopItem>();
  item->_itemId = id;
  item->_shopCost._type = ShopItemType::RewardedAd;
  item->_shopCost._timeData = cooldown;
  return item;
}

}  // namespace shoptest
