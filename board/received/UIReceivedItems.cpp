/*
 * Keeps a visible stack of received items in step with the saved record and moves the top one to
 * the world grid on a tap. LoadFromSave, run at Start and on each SpawnerRefresh, discards the
 * built items and rebuilds them from the record. OnClicked takes the last entry, attaches its item
 * to an empty tile, saves the tile's row and only then removes the entry from the record. In a
 * rebuilt stack the top item grows to scale 1 and those beneath it go to 0.
 */
#include "board/received/UIReceivedItems.h"

#include "engine/ui/Button.h"

#include <string>

#include "board/BoardLinks.h"
#include "board/items/ItemManager.h"
#include "board/tiles/ITileManager.h"
#include "board/tiles/IWorldGrid.h"
#include "board/tiles/WorldSaveRows.h"
#include "core/GameAction.h"
#include "core/Logger.h"
#include "core/audio/AudioController.h"
#include "core/database/DataContainer.h"
#include "core/database/content/Item.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/ContentAssetIds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace UI {

namespace {

// Gives null while the application is quitting or when there are no preferences, so each caller
// checks the result.
SpawnerData* Record() {
  if (UserPreferences::applicationIsQuitting()) return nullptr;
  UserPreferences* prefs = UserPreferences::Instance();
  return prefs ? prefs->spawnerData().get() : nullptr;
}

void ScaleTo(::ItemManager* item, float scale) {
  if (item) engine::tween::DOScale(*item->transform(), scale, 0.1f);
}

}  // namespace

// The wired container wins; LoadedTuning is the fallback.
const DataContainer& UIReceivedItems::Tuning() const { return _DataContainer ? *_DataContainer : LoadedTuning(); }

void UIReceivedItems::OnEnable() { GameAction::SpawnerRefresh.Add(this, &UIReceivedItems::OnSpawnerShouldRefresh); }

void UIReceivedItems::OnDisable() { GameAction::SpawnerRefresh.Remove(this, &UIReceivedItems::OnSpawnerShouldRefresh); }

void UIReceivedItems::Start() { LoadFromSave(); }

void UIReceivedItems::OnSpawnerShouldRefresh() { LoadFromSave(); }

// Rebuilds instead of patching, so it can be called at any time: with three built items and two
// valid record entries, three objects are destroyed and two created. Entries are added in record
// order, which puts the record's last one on top.
void UIReceivedItems::LoadFromSave() {
  while (!_SavableItemsOnStack.empty()) {
    if (::ItemManager* item = _SavableItemsOnStack.back().ItemManager()) engine::Object::Destroy(item->gameObject());
    _SavableItemsOnStack.pop_back();
  }
  SpawnerData* record = Record();
  if (record)
    for (const auto& entry : record->SpawnerSavableObjects()) AddItemToStackWithoutAnimation(entry);
  // Repeated after the loop because an empty record adds nothing, and the count, button and glow
  // would otherwise keep their old state.
  UpdateTextCount();
  OnOffParticles(!_SavableItemsOnStack.empty());
}

::ItemManager* UIReceivedItems::CreateItemObject(const Item* item) {
  engine::GameObject* go = engine::Instantiate(ItemTemplate, _ParentForItemsToReceive.get());
  // Width and height start at 0, so the item stays unseen until ScaleTo grows it.
  go->transform()->SetLocalScale({0, 0, 1});
  auto* manager = go->GetComponent<::ItemManager>();
  manager->SetupItem(item, false, false, 0);
  return manager;
}

void UIReceivedItems::AddItemToStackWithoutAnimation(std::shared_ptr<SpawnerSavableObject> spawnerSavableObject) {
  const Item* item = spawnerSavableObject ? spawnerSavableObject->Item() : nullptr;
  // An entry naming no item stays in the record; there is nothing to show or place for it.
  if (!item) {
    Logger::LogError(this, "No item for the received entry " +
                               (spawnerSavableObject ? spawnerSavableObject->_ItemId : std::string("-")));
    return;
  }
  ::ItemManager* manager = CreateItemObject(item);
  // Done before the push, while back() still means the former top. With three entries, the first
  // two end at 0 and the third at 1.
  if (!_SavableItemsOnStack.empty()) ScaleTo(_SavableItemsOnStack.back().ItemManager(), 0);
  SavableItemOnStack pair;
  pair.SpawnerSavableObject(std::move(spawnerSavableObject));
  pair.ItemManager(manager);
  _SavableItemsOnStack.push_back(std::move(pair));
  if (auto* rect = manager->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
  ScaleTo(manager, 1);
  UpdateTextCount();
  OnOffParticles(true);
}

void UIReceivedItems::UpdateTextCount() {
  const bool any = !_SavableItemsOnStack.empty();
  if (_textParent) _textParent->gameObject()->SetActive(any);
  // An empty stack leaves the old number in the text, which its hidden parent covers.
  if (any && _TextItemsCount) _TextItemsCount->SetText(std::to_string(_SavableItemsOnStack.size()));
  // An empty box has nothing to give: its button shows so.
  if (auto* button = GetComponent<engine::Button>()) button->SetInteractable(any);
}

void UIReceivedItems::OnOffParticles(bool isActive) {
  if (_GlowParticle) _GlowParticle->SetActive(isActive);
  if (_StarsParticle) _StarsParticle->SetActive(isActive);
}

void UIReceivedItems::OnClicked() {
  Logger::LogInfo(this, "Clicked");
  if (_SavableItemsOnStack.empty()) {
    Logger::LogInfo(this, "No items in spawner");
    return;
  }
  Grids::IWorldGrid* grid = BoardLinks::Current().worldGrid();
  // On a full grid the tap ends here, before anything is popped, so the stack and the record stay
  // as they were.
  if (!grid || !grid->IsEmptySpaceOnGrid()) return;
  Grids::ITileManager* target = grid->GetRandomEmptyTile();
  if (!target) return;

  // Copied because pop_back destroys the element, while RemoveItem further down still needs its
  // saved entry.
  SavableItemOnStack top = _SavableItemsOnStack.back();
  _SavableItemsOnStack.pop_back();
  ::ItemManager* item = top.ItemManager();
  const Item* content = item ? item->Item() : nullptr;
  if (item) {
    // Set at once, since a quick second tap can take an item that is still growing from 0.
    item->transform()->SetLocalScale({1, 1, 1});
    target->AttachItem(item, true, false);
  }
  if (AudioController* audio = AudioController::instance()) audio->UseSound(_MoveItemOnGridSound);

  // The row is written and saved before the entry leaves the record, so quitting while the item
  // is still flying to its tile keeps it on the grid or in the stack, never neither.
  if (auto row = Grids::FindWorldSaveRow(target->TileIndex()); !row) {
    Logger::LogError(this, "No tile found to save!");
  } else if (content) {
    row->_State = Grids::WorldGridTileState::ITEM;
    row->_ItemID = content->ID;
    // Both counts come from the item's content, not from the received entry, so a chest or wand
    // lands with the count its content defines.
    row->_Chest_LeftCountToClick = content->Chest_DropCount();
    row->_Wand_LeftCountUse = content->Wand_UseCount();
  }
  Grids::SaveGrids();
  if (SpawnerData* record = Record()) record->RemoveItem(top.SpawnerSavableObject());

  UpdateTextCount();
  // The item beneath was shrunk to 0 when it was covered, so it has to grow back as the new top.
  if (_SavableItemsOnStack.empty())
    OnOffParticles(false);
  else
    ScaleTo(_SavableItemsOnStack.back().ItemManager(), 1);
}

// The record is written first and the stack rebuilt from it, so without a record nothing is added.
void UIReceivedItems::AddItemToStack(const Item* item) {
  if (SpawnerData* record = Record()) record->AddItem(item, true);
  LoadFromSave();
}

// Works on the visible stack only and leaves the record untouched, unlike AddItemToStack.
void UIReceivedItems::AddItemToStackWithAnimation(std::shared_ptr<SpawnerSavableObject> spawnerSavableObject,
                                                  engine::Vec3 startPosition, engine::Vec3 targetPosition) {
  const Item* item = spawnerSavableObject ? spawnerSavableObject->Item() : nullptr;
  if (!item) return;
  ::ItemManager* manager = CreateItemObject(item);
  SavableItemOnStack pair;
  pair.SpawnerSavableObject(std::move(spawnerSavableObject));
  pair.ItemManager(manager);
  _SavableItemsOnStack.push_back(std::move(pair));
  engine::Transform& t = *manager->transform();
  t.SetPosition(startPosition);
  const float distance = engine::Vec3::Distance(startPosition, targetPosition);
  const float speed = Tuning().RewardItemsMoveSpeed();
  // A distance of 10 at speed 5 takes 2; a speed of zero or less gives 0, which avoids the
  // division.
  const float duration = speed > 0 ? distance / speed : 0.0f;
  engine::Ref<::ItemManager> ref(manager);
  // The callback holds a Ref instead of the raw pointer because the item can be destroyed in
  // flight, for instance by LoadFromSave.
  engine::tween::DOMove(t, targetPosition, duration).OnComplete([ref] {
    if (!ref) return;
    if (auto* group = ref->GetComponent<engine::CanvasGroup>()) group->SetAlpha(0);
  });
}

}  // namespace UI
