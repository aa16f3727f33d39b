#pragma once
// ItemInfo::UICollectionInfo: the item information popup: a chain view and a drop view in one
// window, the player going back and forth between them (the bag of a chain, an item of a bag,
// and back to the last chain shown). Every switch rebuilds the view from the collection record.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "screens/iteminfo/UIItemInfo.h"
#include "screens/iteminfo/UISpawnerInfo.h"

class Item;

namespace ItemInfo {

class UICollectionInfo : public engine::Component {
 public:
  engine::ActionList ShowEvents;
  engine::ActionList HideEvents;
  engine::Ref<UISpawnerInfo> uiGeneratorInfo;  // the drop view
  engine::Ref<UIItemInfo> uiItemInfo;          // the chain view
  engine::Ref<engine::Button> _exitButton;
  engine::Ref<engine::Button> spawnerBackButton;
  engine::Event<const ::Item*> onItemInSpawnerInfoClicked;
  engine::Event<const ::Item*> onGeneratorInItemInfoClicked;
  const ::Item* lastItem = nullptr;  // the item of the last chain view

  engine::Button* exitButton() const { return _exitButton.get(); }

  // Connects the views' pictures to the two switches; the builder calls it once the views are
  // in place.
  void Wire();
  void Start() override;
  void OnDestroy() override;

  void ShowItemInfo(const ::Item* item);
  void ShowGeneratorInfo(const ::Item* bag);
  void ShowLastItemInfo();
  void Hide() { HideEvents.Invoke(); }
  void Close();
};

}  // namespace ItemInfo
