#pragma once
// CurrencyData: how one currency looks when it is granted: its asset, the particle effect at the
// place it came from and the icon that flies to its counter (both template keys).
#include <string>

#include "core/database/content/Currency.h"

namespace Currencies {

class CurrencyData {
 public:
  CurrencyData() = default;
  CurrencyData(::CurrencyType type, const Currency* currency, std::string particlesToSpawn,
               std::string iconTemplate)
      : _CurrencyType(type),
        _currency(currency),
        _ParticlesToSpawn(std::move(particlesToSpawn)),
        _CurrencyIconToFallToCounterTemplate(std::move(iconTemplate)) {}

  ::CurrencyType CurrencyType() const { return _CurrencyType; }
  const Currency* currency() const { return _currency; }
  const std::string& ParticlesToSpawn() const { return _ParticlesToSpawn; }
  const std::string& CurrencyIconToFallToCounterTemplate() const { return _CurrencyIconToFallToCounterTemplate; }

 private:
  ::CurrencyType _CurrencyType = ::CurrencyType::SOFT;
  const Currency* _currency = nullptr;
  std::string _ParticlesToSpawn;
  std::string _CurrencyIconToFallToCounterTemplate;
};

}  // namespace Currencies
