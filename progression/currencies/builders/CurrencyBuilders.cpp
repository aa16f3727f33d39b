/*
 * Assembles the currency objects of a scene in code: the templates for bursts and flying icons,
 * the managers, and the counters. Templates are registered under keys derived from the currency
 * type, and the same keys are stored in the data rows that CurrencyVisuals later instantiates
 * from. The managers are wired to each other and to the tuning record here, while a counter is
 * built separately and finds CurrencyManager at run time. References passed in may be null; the
 * parts that depend on them are then left out or left unset.
 */
#include "progression/currencies/builders/CurrencyBuilders.h"

#include "core/ui/Theme.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/currencies/CurrencyManager.h"
#include "progression/currencies/CurrencyVisuals.h"
#include "progression/currencies/UICurrency.h"
#include "progression/energy/EnergyManager.h"

namespace Currencies::Builders {

namespace {
// Ends up in template keys and counter object names, so changing a word here changes both. A value
// outside the enum gives "unknown".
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

// The picture a counter and a flying spark of the currency show.
const char* IconKey(CurrencyType type) {
  switch (type) {
    case CurrencyType::SOFT: return "icon/extra-currency-coins";
    case CurrencyType::HARD: return "icon/extra-currency-gems";
    case CurrencyType::ENERGY: return "icon/extra-currency-energy";
    case CurrencyType::STARS: return "icon/extra-currency-stars";
  }
  // A value outside the enum still gets a picture, the coins, so a counter is not left without a
  // key.
  return "icon/extra-currency-coins";
}

engine::Color SparkColor(CurrencyType type) {
  switch (type) {
    case CurrencyType::SOFT: return Theme::Colors::Coins;
    case CurrencyType::HARD: return Theme::Colors::Gems;
    case CurrencyType::ENERGY: return Theme::Colors::Energy;
    case CurrencyType::STARS: return Theme::Colors::Stars;
  }
  return Theme::Colors::Accent;
}

// Creates a child whose edges sit exactly on its anchors, since both offsets are zero. Anchors
// that differ make it stretch with the parent; equal anchors give it no size, so the caller must
// set one afterwards, as the counter's icon does.
engine::RectTransform* Part(const char* name, engine::Transform* parent, engine::Vec2 min, engine::Vec2 max) {
  auto* rect = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin(min);
  rect->SetAnchorMax(max);
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
  return rect;
}
}  // namespace

// Registration and the data rows both build their keys through these two functions, which keeps
// them matching. STARS gives "currency/particles-stars" and "currency/flying-icon-stars".
std::string ParticlesTemplateKey(CurrencyType type) { return std::string("currency/particles-") + Suffix(type); }
std::string FlyingIconTemplateKey(CurrencyType type) { return std::string("currency/flying-icon-") + Suffix(type); }

void RegisterCurrencyTemplates(const CurrencyContainer* currencies) {
  if (!currencies) return;
  auto& templates = engine::Engine::Current().templates;
  for (const Currency* currency : currencies->Items) {
    if (!currency) continue;
    const std::string particles = ParticlesTemplateKey(currency->Type);
    // A key already present is kept, so building the managers again, or listing two currencies of
    // one type, does not register it twice. For such a pair the first icon stays in use.
    if (!templates.Has(particles)) {
      // Copied out so that the factory, which runs long after this loop, does not hold on to the
      // currency pointer.
      const CurrencyType type = currency->Type;
      templates.Register(particles, [type](engine::Transform* parent) {
        auto* go = engine::GameObject::Create("CurrencyParticles", parent);
        // 96 * 1.6 gives a square of about 154 units, so the burst spreads wider than the 96-unit
        // icon that flies out of it.
        go->AddComponent<engine::RectTransform>()->SetSizeDelta({kIconSize * 1.6f, kIconSize * 1.6f});
        auto* fx = go->AddComponent<engine::ParticleSystem>();
        engine::ParticleLook look;
        look.sprite = Theme::SpriteFor(Theme::Sprites::Spark);
        look.glow = Theme::SpriteFor(Theme::Sprites::Glow);
        look.color = SparkColor(type);
        look.count = 12;
        fx->SetLook(look);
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

// Returns the object that carries CurrencyVisuals and CurrencyManager; the energy manager sits on
// an object of its own that the caller does not get back. With null currencies both managers still
// exist, but there are no templates or data rows, so grants change balances without visuals.
engine::GameObject* BuildCurrencyManagers(const DataContainer* tuning, const CurrencyContainer* currencies,
                                          engine::RectTransform* flyingIconsParent) {
  RegisterCurrencyTemplates(currencies);
  auto* go = engine::GameObject::Create("CurrencyManager");
  auto* visuals = go->AddComponent<CurrencyVisuals>();
  visuals->_DataContainer = tuning;
  // May be null, in which case the icons are instantiated without a parent.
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
  // A dark pill with the currency's picture on its left end and the balance beside it; the
  // energy counter adds the time to the next point under its balance.
  auto* go = engine::GameObject::Create(std::string("Currency ") + Suffix(type), parent);
  go->AddComponent<engine::RectTransform>()->SetSizeDelta({236, 88});
  Theme::Panel(go, Theme::PanelKind::Pill);
  auto* button = go->AddComponent<engine::Button>();
  // A counter switched off (behind a tutorial's veil) keeps its dark pill, so its numbers stay legible.
  engine::ColorBlock colors = button->colors();
  colors.disabledColor = {0.7f, 0.7f, 0.72f, 1};
  button->SetColors(colors);
  auto* counter = go->AddComponent<UI::UICurrency>();
  counter->_Type = type;

  // Both anchors are the middle of the left edge, so the icon keeps a fixed size of 112 units, 24
  // more than the pill's height of 88.
  auto* iconRect = Part("Icon", go->transform(), {0, 0.5f}, {0, 0.5f});
  iconRect->SetSizeDelta({kIconSize + 16, kIconSize + 16});
  iconRect->SetAnchoredPosition({12, 0});
  auto* icon = iconRect->gameObject()->AddComponent<engine::Image>();
  icon->SetSprite(Theme::SpriteFor(IconKey(type)));
  icon->SetPreserveAspect(true);
  icon->SetRaycastTarget(false);

  const bool energy = type == CurrencyType::ENERGY;
  // The text starts at 36% of the width to leave room for the icon: on a 236-unit pill it runs
  // from about 85 to 227. For energy its bottom edge rises to 36% of the height, about 32 units,
  // to make room for the time.
  auto* countRect = Part("Count", go->transform(), {0.36f, energy ? 0.36f : 0}, {0.96f, 1});
  counter->_CountText = countRect->gameObject()->AddComponent<engine::Text>();
  counter->_CountText->SetAlignment(engine::TextAnchor::MiddleCenter);
  // The labels and the icon ignore raycasts, so a tap on them is left to the button beneath.
  counter->_CountText->SetRaycastTarget(false);
  Theme::StyleText(counter->_CountText.get(), Theme::TextRole::Counter, Theme::Surface::Dark);
  if (energy) {
    // Set after StyleText so that the smaller size is the one applied last.
    counter->_CountText->SetFontSize(Theme::Sizes::Counter - 8);
    // Reaches from just under the pill's lower edge to 42% of its height, so it overlaps the
    // count's area by 6%, about 5 units. Counters of other types never get this text, and their
    // reference to it stays empty.
    auto* timeRect = Part("TimeLeft", go->transform(), {0.36f, -0.02f}, {0.96f, 0.42f});
    counter->_EnergyRefreshLeftTimeText = timeRect->gameObject()->AddComponent<engine::Text>();
    counter->_EnergyRefreshLeftTimeText->SetAlignment(engine::TextAnchor::MiddleCenter);
    counter->_EnergyRefreshLeftTimeText->SetRaycastTarget(false);
    Theme::StyleText(counter->_EnergyRefreshLeftTimeText.get(), Theme::TextRole::Small, Theme::Surface::Dark);
    counter->_EnergyRefreshLeftTimeText->SetFontSize(Theme::Sizes::Small - 6);
    counter->_EnergyRefreshLeftTimeText->SetColor(Theme::Colors::Energy);
  }
  // The handler keeps a Ref rather than the raw pointer, so a click arriving after the counter is
  // destroyed does nothing.
  engine::Ref<UI::UICurrency> clicked(counter);
  button->onClick.Add([clicked] {
    if (clicked) clicked->OnClicked();
  });
  return go;
}

}  // namespace Currencies::Builders
