/*
 * Offers shop events as program-wide statics. Two of them carry a std::string, while OnBought
 * carries a non-owning RectTransform pointer that is not meant for keeping.
 */
#pragma once
// ShopActions: purchases and shop refresh.
#include <string>

#include "core/EventTypes.h"
#include "engine/core/Event.h"

struct ShopActions {
  static inline engine::Event<> UpdateShopItems;
  static inline engine::Event<std::string> EquipWeapon;
  static inline engine::Event<> RemoveWeapon;
  static inline engine::Event<> UpdateSkin;
  static inline engine::Event<> ShopClosed;
  static inline engine::Event<engine::RectTransform*> OnBought;
  static inline engine::Event<std::string> OnShopItemBought;

  static void ClearAll();
};
