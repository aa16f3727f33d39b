#pragma once
// Wires the shop's managers into the start-up hooks of the foundation.
void RegisterShopServices();
