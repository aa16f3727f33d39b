#pragma once
// Wires the shop's managers into the start-up hooks of the foundation and registers the shop's
// and the wheel's templates.
void RegisterShopServices();
