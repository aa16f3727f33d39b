#pragma once
// What a bought reward item pays: items into the received-items queue, experience, currency, or
// a higher energy maximum topped up to full. Chests and other kinds pay nothing here.
namespace Rewards {
class Reward;
}

namespace ShopItemGrants {

void Grant(const Rewards::Reward& reward);

}  // namespace ShopItemGrants
