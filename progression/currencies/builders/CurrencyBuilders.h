#pragma once
// Builders of the currency objects: the templates of the coin bursts and the flying icons, the
// long-lived currency and energy managers of the game room, and one balance counter for the
// heads-up display.
#include <string>

#include "core/database/DataContainer.h"
#include "core/database/content/Containers.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Currencies::Builders {

// Template keys of a currency's burst and flying icon.
std::string ParticlesTemplateKey(CurrencyType type);
std::string FlyingIconTemplateKey(CurrencyType type);

// Registers the burst and the flying icon of every currency in `currencies` (the icon shows the
// currency's small icon); a key already registered is left as it is.
void RegisterCurrencyTemplates(const CurrencyContainer* currencies);

// The "CurrencyManager" object (with its visuals, icons flying under `flyingIconsParent`) and the
// "EnergyManager" object, both reading `tuning`. Returns the first of them.
engine::GameObject* BuildCurrencyManagers(const DataContainer* tuning, const CurrencyContainer* currencies,
                                          engine::RectTransform* flyingIconsParent);

// One counter under `parent`: the balance text, the energy countdown (energy only) and a button
// that plays `UICurrency.clickedSound`.
engine::GameObject* BuildCurrencyCounter(engine::Transform* parent, CurrencyType type);

}  // namespace Currencies::Builders
