#include "progression/currencies/builders/CurrencyBuilders.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/currencies/CurrencyManager.h"
#include "progression/currencies/CurrencyVisuals.h"
#include "progression/currencies/UICurrency.h"
#include "progression/energy/EnergyManager.h"

namespace Currencies::Builders {

namespace {
const char* Suffix(CurrencyType type) {
  switch (type) {
    case CurrencyType::SOFT: return "soft";
    case CurrencyType::HARD: return "hard";
    case CurrencyType::ENERGY: return "energy";
    case CurrencyType::STARS: return "stars";
  }
  return "unknown";
}

constexpr float kIconSize = 96;
}  // namespace

std::string ParticlesTemplateKey(CurrencyType type) { return std::string("currency/particles-") + Suffix(type); }
std::string FlyingIconTemplateKey(CurrencyType type) { return std::string("currency/flying-icon-") + Suffix(type); }

void RegisterCurrencyTemplates(const CurrencyContainer* currencies) {
  if (!currencies) return;
  auto& templates = engine::Engine::Current().templates;
  for (const Currency* currency : currencies->Items) {
    if (!currency) continue;
    const std::string particles = ParticlesTemplateKey(currency->Type);
    if (!templates.Has(particles)) {
      templates.Register(particles, [](engine::Transform* parent) {
        auto* go = engine::GameObject::Create("CurrencyParticles", parent);
        go->AddComponent<engine::ParticleSystem>();
        return go;
      });
    }
    const std::string icon = FlyingIconTemplateKey(currency->Type);
    if (!templates.Has(icon)) {
      engine::SpritePtr sprite = currency->Icon;
      templates.Register(icon, [sprite](engine::Transform* parent) {
        auto* go = engine::GameObject::Create("CurrencyIcon", parent);
        auto* rect = go->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({kIconSize, kIconSize});
        auto* image = go->AddComponent<engine::Image>();
        image->SetSprite(sprite);
        image->SetRaycastTarget(false);  // flying icons never catch a tap
        return go;
      });
    }
  }
}

engine::GameObject* BuildCurrencyManagers(const DataContainer* tuning, const CurrencyContainer* currencies,
                                          engine::RectTransform* flyingIconsParent) {
  RegisterCurrencyTemplates(currencies);
  auto* go = engine::GameObject::Create("CurrencyManager");
  auto* visuals = go->AddComponent<CurrencyVisuals>();
  visuals->_DataContainer = tuning;
  visuals->_currencyParent = flyingIconsParent;
  if (currencies) {
    for (const Currency* currency : currencies->Items) {
      if (!currency) continue;
      visuals->_CurrencyDatas.emplace_back(currency->Type, currency, ParticlesTemplateKey(currency->Type),
                                           FlyingIconTemplateKey(currency->Type));
    }
  }
  auto* manager = go->AddComponent<CurrencyManager>();
  manager->_CurrencyVisuals = visuals;

  auto* energyObject = engine::GameObject::Create("EnergyManager");
  energyObject->AddComponent<GamePlay::Energy::EnergyManager>()->_DataContainer = tuning;
  return go;
}

engine::GameObject* BuildCurrencyCounter(engine::Transform* parent, CurrencyType type) {
  auto* go = engine::GameObject::Create(std::string("Currency ") + Suffix(type), parent);
  go->AddComponent<engine::RectTransform>()->SetSizeDelta({260, 96});
  go->AddComponent<engine::Image>();
  auto* button = go->AddComponent<engine::Button>();
  auto* counter = go->AddComponent<UI::UICurrency>();
  counter->_Type = type;

  auto* count = engine::GameObject::Create("Count", go->transform());
  count->AddComponent<engine::RectTransform>();
  counter->_CountText = count->AddComponent<engine::Text>();
  counter->_CountText->SetFontSize(40);
  if (type == CurrencyType::ENERGY) {
    auto* timeLeft = engine::GameObject::Create("TimeLeft", go->transform());
    timeLeft->AddComponent<engine::RectTransform>();
    counter->_EnergyRefreshLeftTimeText = timeLeft->AddComponent<engine::Text>();
    counter->_EnergyRefreshLeftTimeText->SetFontSize(28);
  }
  engine::Ref<UI::UICurrency> clicked(counter);
  button->onClick.Add([clicked] {
    if (clicked) clicked->OnClicked();
  });
  return go;
}

}  // namespace Currencies::Builders
