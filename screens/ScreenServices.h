#pragma once
// Fills the screens' seams with the managers that are already part of the game (the currency
// manager for the previous world's sale); the others stay empty until their owners arrive.
void RegisterScreenServices();
