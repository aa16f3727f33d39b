#pragma once
// UIReceivedItems: the received-items button of the merge screen. Rewards given away from the
// grid wait in the received-items record; the button shows them as a stack, newest on top, and
// each tap places the top one on the first empty tile of the world grid.
#include <string>
#include <vector>

#include "board/builders/TileAndItemTemplates.h"
#include "board/received/SavableItemOnStack.h"
#include "core/database/AudioType.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class DataContainer;
class Item;
namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace UI {

class UIReceivedItems : public engine::Component {
 public:
  const ::DataContainer* _DataContainer = nullptr;
  std::string ItemTemplate = Grids::TileAndItemTemplates::kItem;
  engine::Ref<engine::RectTransform> _ParentForItemsToReceive;
  engine::Ref<engine::GameObject> _GlowParticle;
  engine::Ref<engine::GameObject> _StarsParticle;
  engine::Ref<engine::RectTransform> _textParent;
  engine::Ref<engine::Text> _TextItemsCount;
  // The stack, bottom first: the last entry is the top.
  std::vector<SavableItemOnStack> _SavableItemsOnStack;
  AudioType _MoveItemOnGridSound{};

  engine::RectTransform* ParentForItemsToReceive() const { return _ParentForItemsToReceive.get(); }
  std::size_t Count() const { return _SavableItemsOnStack.size(); }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void OnClicked();
  void LoadFromSave();
  void OnSpawnerShouldRefresh();
  void AddItemToStackWithoutAnimation(std::shared_ptr<SpawnerSavableObject> spawnerSavableObject);
  void UpdateTextCount();
  void OnOffParticles(bool isActive);
  void AddItemToStack(const Item* item);
  void AddItemToStackWithAnimation(std::shared_ptr<SpawnerSavableObject> spawnerSavableObject,
                                   engine::Vec3 startPosition, engine::Vec3 targetPosition);

 private:
  const ::DataContainer& Tuning() const;
  ::ItemManager* CreateItemObject(const Item* item);
};

}  // namespace UI
