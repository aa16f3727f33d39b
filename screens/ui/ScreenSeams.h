#pragma once
// UI::ScreenSeams: what the screens ask of the merge board, progression and the shop windows
// that reach the game through their own libraries. Each is filled when the game is put
// together; an empty one answers as if the thing asked about is not there (no next world, no
// grabbed item, no room in the backpack, nothing to sell), which never opens a popup or takes
// an item by mistake, and the assembled game says so in its log.
#include <utility>

#include "core/links/Link.h"
#include "engine/core/Engine.h"

class ItemManager;
namespace engine {
class GameObject;
}

namespace UI {

struct ScreenSeams {
  // GameManager.CanShowNewWorld: the current world is not the last and its town is built.
  Link<bool()> canShowNewWorld{"ScreenSeams.canShowNewWorld"};
  // The world grid holds an item the finger is dragging.
  Link<bool()> isItemGrabbed{"ScreenSeams.isItemGrabbed"};
  // CurrencyManager.CanShowSoldItemsPanel: (show, (coins, energy)).
  Link<std::pair<bool, std::pair<int, int>>()> canShowSoldItemsPanel{"ScreenSeams.canShowSoldItemsPanel"};
  // The backpack side of a drop on the backpack button: attaches the item to a random empty
  // backpack tile and lets the backpack save; false when the backpack has no empty tile.
  Link<bool(ItemManager*)> storeInBackpack{"ScreenSeams.storeInBackpack"};
  // The treasure-bag side of a drop on its button: when the bag accepts the item, hands it over
  // and marks it not ready to pick; false when the bag refuses it.
  Link<bool(ItemManager*)> handToTreasureBag{"ScreenSeams.handToTreasureBag"};
  // The opening step of the windows and popups the screen manager creates: the world-completed
  // popup's Show, the sold-items popup's Show (coins, energy), the shop window's ShowShop, the
  // wheel window's Open and the skins window's Init.
  Link<void(engine::GameObject*)> showWorldUnlocked{"ScreenSeams.showWorldUnlocked"};
  Link<void(engine::GameObject*, int, int)> showWorldUnlockedItemsSold{"ScreenSeams.showWorldUnlockedItemsSold"};
  Link<void(engine::GameObject*)> showShop{"ScreenSeams.showShop"};
  Link<void(engine::GameObject*)> openWheelOfFortune{"ScreenSeams.openWheelOfFortune"};
  Link<void(engine::GameObject*)> initSkins{"ScreenSeams.initSkins"};

  static ScreenSeams& Get() { return engine::Engine::Current().Service<ScreenSeams>(); }

  static bool CanShowNewWorld() { return Get().canShowNewWorld(); }
  static bool IsItemGrabbed() { return Get().isItemGrabbed(); }
  static std::pair<bool, std::pair<int, int>> CanShowSoldItemsPanel() { return Get().canShowSoldItemsPanel(); }
  static bool StoreInBackpack(ItemManager* item) { return Get().storeInBackpack(item); }
  static bool HandToTreasureBag(ItemManager* item) { return Get().handToTreasureBag(item); }

  template <class V>
  void ForEachLink(V&& visit) const {
    visit(canShowNewWorld);
    visit(isItemGrabbed);
    visit(canShowSoldItemsPanel);
    visit(storeInBackpack);
    visit(handToTreasureBag);
    visit(showWorldUnlocked);
    visit(showWorldUnlockedItemsSold);
    visit(showShop);
    visit(openWheelOfFortune);
    visit(initSkins);
  }
};

}  // namespace UI
