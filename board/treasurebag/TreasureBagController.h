#pragma once
// TreasureBagController: the treasure bag of the merge screen. Basic items of the chains the
// generator bags drop are worth points by their tier; the points fill a meter, and every full
// meter gives a free spin of the wheel and starts the next, possibly longer, fill with what was
// left over. The bag shows from a set world on and, once shown, stays.
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

class Item;
class ItemManager;
class TreasureBagSettings;
struct TreasureBag;
namespace Worlds {
class World;
}

class TreasureBagController : public engine::Component {
 public:
  // Set by the builder: the meter, and the bag's own objects shown and hidden with its button.
  engine::Ref<engine::Image> fill;
  std::vector<engine::Ref<engine::GameObject>> nonBounceObjects;
  // The button the bag lives on; shown and hidden with the bag.
  engine::Ref<engine::GameObject> _treasureBagButton;
  // The names of the chains some bag drops as its basic chain, and as its rare chain.
  std::set<std::string> _basicItemCategories;
  std::set<std::string> _rareItemCategories;

  // Shows or hides the bag, unlocks it once its world is reached, sets the meter and learns
  // which chains it takes. Run at each set-up of the merge screen.
  void OnPlayerSaveLoaded();
  // The current world comes at or after `world` in the game's world order; a world the order
  // does not hold counts as before the first.
  bool IsCorrectWorld(const Worlds::World* world) const;
  void SetupBasicAndRareCategories();
  // Only basic items of a chain some bag drops.
  bool CanHandleThatItem(const ItemManager* itemManager) const;
  bool CanHandleThatItem(const ::Item* item) const;
  bool IsRareItem(const ItemManager* itemManager) const;
  bool IsRareItem(const ::Item* item) const;
  // The points the item is worth: the value for its tier (the first number in its name, or its
  // level in its chain for a name without one) in the rare or the basic list; 0 when the list
  // has no entry for that tier.
  int GetTierValue(const ItemManager* itemManager, bool isRare) const;
  int GetTierValue(const ::Item* item, bool isRare) const;
  // Adds the item's points; the grids file is written afterwards, as the item leaves the grid.
  void HandleItem(const ItemManager* itemManager);
  // Adds points, gives a free wheel spin per full meter (each fill measured by the next maximum),
  // writes the player file and moves the meter.
  void AddTreasureBagPoints(int count);

  // The tier an item name carries: its first run of digits, or none.
  static int TierOf(const std::string& name);

 private:
  static const TreasureBagSettings* Settings();
  static TreasureBag* Record();
  void ShowBag(bool show);
  void RefreshFill() const;
};
