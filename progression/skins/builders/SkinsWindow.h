#pragma once
// The skins window's templates: the window with its preview, character switch and card list, the
// dresser popup inside it, and one skin card.
namespace engine {
class Engine;
}

namespace Skins::Builders {

// Kept in step with the screen manager's key of the window.
inline constexpr const char* kSkinsWindow = "UI_SkinsPanel";
inline constexpr const char* kSkinCard = "UISkin";
// The shop's price-and-buy button, made by the shop's own builders.
inline constexpr const char* kPriceButton = "shop/price-button";

void RegisterSkinTemplates(engine::Engine& eng);

}  // namespace Skins::Builders
