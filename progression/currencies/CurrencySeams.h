#pragma once
// What the currency code asks of parts that are assembled after it: the town task list's
// furniture check, interface texts and sounds. Each is filled when the game is put together; an
// empty one does the least harm (no check, the key itself as the text, silence).
#include <functional>
#include <string>

#include "core/database/AudioType.h"
#include "engine/core/Engine.h"

namespace Currencies {

struct CurrencySeams {
  // TownTasksDatas.CheckCanBuyFurniture: re-checks whether the town has furniture the stars buy.
  std::function<void()> checkCanBuyFurniture;
  // Localization.GetTranslation.
  std::function<std::string(const std::string& key)> getTranslation;
  // AudioController.UseSound.
  std::function<void(AudioType)> useSound;

  static CurrencySeams& Get() { return engine::Engine::Current().Service<CurrencySeams>(); }

  static void CheckCanBuyFurniture() {
    if (auto& f = Get().checkCanBuyFurniture) f();
  }
  static std::string GetTranslation(const std::string& key) {
    auto& f = Get().getTranslation;
    return f ? f(key) : key;
  }
  static void UseSound(AudioType type) {
    if (auto& f = Get().useSound) f(type);
  }
};

}  // namespace Currencies
