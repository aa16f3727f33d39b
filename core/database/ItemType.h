#pragma once
// ItemType: the kind of an item, and of a whole chain.

enum class ItemType : int { BASIC = 0, CURRENCY = 1, BAG = 2, CHEST = 3, WAND = 4, BOMB = 5, HALLOWEEN_HAMMER = 6 };
