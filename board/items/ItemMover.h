#pragma once
// ItemMover: flies an item that is given away (to a speech bubble or to the quest list) into
// its target and destroys it there.
#include <functional>
#include <string>

#include "core/Singleton.h"
#include "core/database/DataContainer.h"

class ItemManager;
namespace engine {
class RectTransform;
}

class ItemMover : public Singleton<ItemMover> {
 public:
  // Set in the scene; none reads the loaded tuning.
  const DataContainer* _DataContainer = nullptr;

  void MoveItem(ItemManager* item, engine::RectTransform* movingParent, const std::string& sortingLayerName,
                int sortingOrder, std::function<void(ItemManager*)> onMoveCompleted);
};
