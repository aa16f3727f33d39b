#pragma once
// Collection::UIGenerator: the row of generator bags beside a chain row of the collection book:
// every bag that drops the chain, the obtained ones as icons (lowest level first) and the others
// as question marks, under the name of the highest obtained bag once all are obtained, else the
// first bag's.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/collection/ItemIconLoad.h"

class Item;
class ItemCategory;

namespace Collection {

class UIGeneratorIcon : public engine::Component {
 public:
  engine::Ref<engine::Image> itemImage;
  engine::Ref<engine::GameObject> questionMark;
  engine::Ref<engine::GameObject> loadingImage;

  void OnDestroy() override;
  // Shows the bag's icon once loaded.
  engine::Routine Setup(const ::Item* item);
  // A bag not yet obtained.
  void SetupAsLocked();
  const engine::AssetHandle& loadingIconHandle() const { return icon_.handle(); }

 private:
  ItemIconLoad icon_;
};

class UIGenerator : public engine::Component {
 public:
  std::vector<engine::Ref<UIGeneratorIcon>> generatorsIcons;
  const ::ItemCategory* bagCategory = nullptr;  // the chain of generator bags
  engine::Ref<engine::Text> title;

  void ShowNewGenerator(const ::ItemCategory* chain);
};

}  // namespace Collection
