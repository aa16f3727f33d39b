#pragma once
// UI::ScreenSeams: what the screens ask of the merge board, progression and the shop windows
// that reach the game through their own libraries. Each is filled when the game is put
// together; an empty one answers as if the thing asked about is not there (no next world, no
// grabbed item, no room in the backpack, nothing to sell), which never opens a popup or takes
// an item by mistake.
#include <functional>
#include <utility>

#include "engine/core/Engine.h"

class ItemManager;
namespace engine {
class GameObject;
}

namespace UI {

struct ScreenSeams {
  // GameManager.CanShowNewWorld: the current world is not the last and its town is built.
  std::function<bool()> canShowNewWorld;
  // The world grid holds an item the finger is dragging.
  std::function<bool()> isItemGrabbed;
  // CurrencyManager.CanShowSoldItemsPanel: (show, (coins, energy)).
  std::function<std::pair<bool, std::pair<int, int>>()> canShowSoldItemsPanel;
  // The backpack side of a drop on the backpack button: attaches the item to a random empty
  // backpack tile and lets the backpack save; false when the backpack has no empty tile.
  std::function<bool(ItemManager*)> storeInBackpack;
  // The treasure-bag side of a drop on its button: when the bag accepts the item, hands it over
  // and marks it not ready to pick; false when the bag refuses it.
  std::function<bool(ItemManager*)> handToTreasureBag;
  // The opening step of the windows and popups the screen manager creates: the world-completed
  // popup's Show, the sold-items popup's Show (coins, energy), the shop window's ShowShop, the
  // wheel window's Open and the skins window's Init.
  std::function<void(engine::GameObject*)> showWorldUnlocked;
  std::function<void(engine::GameObject*, int, int)> showWorldUnlockedItemsSold;
  std::function<void(engine::GameObject*)> showShop;
  std::function<void(engine::GameObject*)> openWheelOfFortune;
  std::function<void(engine::GameObject*)> initSkins;

  static ScreenSeams& Get() { return engine::Engine::Current().Service<ScreenSeams>(); }

  static bool CanShowNewWorld() { return Get().canShowNewWorld && Get().canShowNewWorld(); }
  static bool IsItemGrabbed() { return Get().isItemGrabbed && Get().isItemGrabbed(); }
  static std::pair<bool, std::pair<int, int>> CanShowSoldItemsPanel() {
    return Get().canShowSoldItemsPanel ? Get().canShowSoldItemsPanel() : std::pair{false, std::pair{0, 0}};
  }
  static bool StoreInBackpack(ItemManager* item) { return Get().storeInBackpack && Get().storeInBackpack(item); }
  static bool HandToTreasureBag(ItemManager* item) {
    return Get().handToTreasureBag && Get().handToTreasureBag(item);
  }
};

}  // namespace UI
