#pragma once
// The four balances the player holds; saved as their numbers, so the values never change.

enum class CurrencyType : int { SOFT = 0, HARD = 1, ENERGY = 2, STARS = 3 };
