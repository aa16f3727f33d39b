/*
 * Plays the visible side of a grant and then asks the counter to refresh; no balance changes here.
 * A currency type is looked up in the list the scene filled, which gives the template keys for the
 * burst and the flying icons. Each icon is moved by its own tween and destroyed when it lands. A
 * routine checks the last icon once per frame, and its destruction is the signal that lets the
 * refresh go out.
 */
#include "progression/currencies/CurrencyVisuals.h"

#include <algorithm>

#include "core/GameAction.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"

namespace Currencies {

namespace {
// The built-in values of the tuning record stand in while the scene has not wired one.
const DataContainer& TuningOrDefaults(const DataContainer* wired) {
  static const DataContainer defaults;
  return wired ? *wired : defaults;
}
}  // namespace

const CurrencyData* CurrencyVisuals::FindData(CurrencyType currencyType) const {
  // The first match wins, so a second entry for the same type is never used.
  for (const CurrencyData& data : _CurrencyDatas)
    if (data.CurrencyType() == currencyType) return &data;
  engine::Log::Warning("[" + name() + "]No visuals for currency " + std::to_string(static_cast<int>(currencyType)) +
                       "; the balance changes without particles or flying icons.");
  return nullptr;
}

void CurrencyVisuals::SpawnParticles(const CurrencyData& data, engine::Vec3 position) {
  if (data.ParticlesToSpawn().empty()) return;
  engine::GameObject* effect = engine::Instantiate(data.ParticlesToSpawn(), position);
  if (!effect) return;
  if (auto* particles = effect->GetComponentInChildren<engine::ParticleSystem>(true)) particles->Play();
}

void CurrencyVisuals::ShowCurrencyPartilce(CurrencyType currencyType, engine::Vec3 position) {
  if (const CurrencyData* data = FindData(currencyType)) SpawnParticles(*data, position);
}

void CurrencyVisuals::OnCurrencyGivenToUser(CurrencyType currencyType, int count, engine::Vec3 startPosition,
                                            engine::Vec3 targetPosition) {
  // Without data the method still reaches the routine below, so the counter refreshes even when
  // nothing can be shown.
  const CurrencyData* data = FindData(currencyType);
  engine::Ref<engine::GameObject> lastIcon;
  if (data) {
    SpawnParticles(*data, startPosition);
    const DataContainer& tuning = TuningOrDefaults(_DataContainer);
    // A count of 4 flies 4 icons, 250 flies 10, and 0 or -5 flies none.
    const int icons = count <= 0 ? 0 : std::min(count, kMaxFlyingIcons);
    const std::string& iconTemplate = data->CurrencyIconToFallToCounterTemplate();
    for (int i = 0; i < icons && !iconTemplate.empty(); ++i) {
      engine::Transform* parent = _currencyParent ? static_cast<engine::Transform*>(_currencyParent.get()) : nullptr;
      engine::GameObject* icon = engine::Instantiate(iconTemplate, startPosition, parent);
      if (!icon) continue;
      icon->transform()->SetPosition(startPosition);
      engine::Ref<engine::GameObject> flying(icon);
      // The speed is distance per second, so far counters take longer than near ones.
      engine::tween::DOMove(*icon->transform(), targetPosition, tuning.UIMovingCurrency_Speed())
          .SetSpeedBased()
          .SetDelay(tuning.UIMovingCurrency_DelayBetweenEach() * static_cast<float>(i))
          .OnComplete([flying] {
            if (flying) engine::Object::Destroy(flying.get());
          });
      // All icons share start, target and speed while the delay grows with i, so the icon created
      // last also lands last.
      lastIcon = flying;
    }
  }
  StartRoutine(AfterAllCurrencyFalledToUICounter(currencyType, lastIcon));
}

// Takes its arguments by value because the routine outlives the call that started it. An empty
// lastIcon skips the wait.
engine::Routine CurrencyVisuals::AfterAllCurrencyFalledToUICounter(CurrencyType currencyType,
                                                                   engine::Ref<engine::GameObject> lastIcon) {
  while (lastIcon) co_await engine::WaitForEndOfFrame();
  GameAction::CurrencyUIShouldRefresh.Invoke(currencyType);
}

}  // namespace Currencies
