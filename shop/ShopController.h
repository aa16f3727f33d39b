#pragma once
// ShopController: the entry of every shop-item purchase. Creating it starts nothing.
#include "core/Singleton.h"

class ShopController : public Singleton<ShopController> {};
