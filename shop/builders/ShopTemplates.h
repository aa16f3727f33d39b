#pragma once
// The shop's templates: its window, the views of its four section kinds, its cards and the rows
// of a pack card. Content names the section and card templates by these keys.
#include "engine/core/Math.h"

class UI_ShopItemButton;
namespace engine {
class Transform;
}

namespace Shop::Templates {

inline constexpr const char* SectionItems = "shop/section-items";
inline constexpr const char* SectionDailyDeal = "shop/section-daily-deal";
inline constexpr const char* SectionFlashSale = "shop/section-flash-sale";
inline constexpr const char* SectionPack = "shop/section-pack";
inline constexpr const char* Card = "shop/card";
inline constexpr const char* CardDailyDeal = "shop/card-daily-deal";
inline constexpr const char* CardFlashSale = "shop/card-flash-sale";
inline constexpr const char* CardPack = "shop/card-pack";
inline constexpr const char* PackRow = "shop/pack-row";
// The price-and-buy button alone, for windows outside the shop that sell through it (skins).
inline constexpr const char* PriceButton = "shop/price-button";

// The buy button of a shop item in the shop's look, for any screen that sells one.
UI_ShopItemButton* BuyButton(engine::Transform* parent, engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size);

// Registers them all, and the shop window under the screen manager's key for it.
void RegisterShopTemplates();

}  // namespace Shop::Templates
