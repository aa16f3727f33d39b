#pragma once
// CurrencyVisuals: what the player sees when currency is granted: a burst of particles where it
// came from and up to ten icons flying to its counter, which refreshes again when the last one
// lands.
#include <vector>

#include "core/database/DataContainer.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "progression/currencies/CurrencyData.h"

namespace Currencies {

class CurrencyVisuals : public engine::Component {
 public:
  // More icons than this would only crowd the screen.
  static constexpr int kMaxFlyingIcons = 10;

  // Set by the scene builder.
  const DataContainer* _DataContainer = nullptr;
  engine::Ref<engine::RectTransform> _currencyParent;
  std::vector<CurrencyData> _CurrencyDatas;

  const std::vector<CurrencyData>& currencyDatas() const { return _CurrencyDatas; }

  // The currency's particle effect at `position`; nothing else.
  void ShowCurrencyPartilce(CurrencyType currencyType, engine::Vec3 position);
  // Particles at `startPosition`, then min(count, 10) icons flying from there to `targetPosition`
  // one after another; the counter of the type is refreshed once the last icon has landed (at
  // once when no icon flies).
  void OnCurrencyGivenToUser(CurrencyType currencyType, int count, engine::Vec3 startPosition,
                             engine::Vec3 targetPosition);

 private:
  const CurrencyData* FindData(CurrencyType currencyType) const;
  void SpawnParticles(const CurrencyData& data, engine::Vec3 position);
  engine::Routine AfterAllCurrencyFalledToUICounter(CurrencyType currencyType,
                                                    engine::Ref<engine::GameObject> lastIcon);
};

}  // namespace Currencies
