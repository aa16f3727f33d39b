#pragma once
// The templates of the two offers - the out-of-energy popup and the starter-pack popup, under
// the screen manager's keys for them - and the offers' pieces of the game room: the starter
// pack's manager and the countdown on its HUD button.
namespace engine {
class Button;
}

namespace Shop::Builders {

// The content IDs the offers are made of.
inline constexpr const char* kNoEnergySecondItemId = "shop-energy-ad";
inline constexpr const char* kStarterPackId = "starter-pack";

void RegisterOfferTemplates();
// The starter pack's manager, in the game room being built.
void BuildStarterPackManager();
// The time left in the starter pack's window, on a tag beside its HUD button.
void BuildStarterPackCountdown(engine::Button* hudButton);

}  // namespace Shop::Builders
