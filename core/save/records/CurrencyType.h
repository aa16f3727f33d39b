#pragma once
// The four balances the player holds; saved as their numbers, so the values never change.
#include "core/database/GameEnums.h"
