/*
 * Resolves saved ids against the loaded configuration. Each request fetches the root again and
 * hands back one container's list by reference; the id look-ups walk those same lists. The pointer
 * argument just selects the overload and is never read through, so null will do. Skins differ: two
 * containers are joined into one cached list.
 */
#include "core/save/records/ContentAssetIds.h"

#include "core/database/GameData.h"
#include "core/database/content/Containers.h"
#include "core/save/records/FindById.h"

namespace {

const GameWindow::DatabaseReferences* Root() {
  // Outside a running game (a tool reading a save) there is no configuration to search.
  if (!engine::Engine::CurrentOrNull()) return nullptr;
  GameData* data = GameData::Instance();
  return data ? data->DatabaseReferences : nullptr;
}

template <class Container>
const std::vector<const typename Container::Element*>& ItemsOf(const Container* container) {
  // Callers get a reference, so the empty case needs a list that outlives the call.
  static const std::vector<const typename Container::Element*> kNone;
  return container ? container->Items : kNone;
}

// The skins list changes only with the configuration; rebuild it when the root is another one.
struct SkinList {
  // Compared by address alone; it starts null, which fits the empty list while nothing is loaded.
  const GameWindow::DatabaseReferences* root = nullptr;
  std::vector<const NPCSkins*> skins;
};

}  // namespace

const std::vector<const Item*>& ContentAssets(const Item*) {
  const auto* root = Root();
  return ItemsOf(root ? root->ItemContainer() : nullptr);
}

const std::vector<const Currency*>& ContentAssets(const Currency*) {
  const auto* root = Root();
  return ItemsOf(root ? root->CurrencyContainer() : nullptr);
}

const std::vector<const Quest*>& ContentAssets(const Quest*) {
  const auto* root = Root();
  return ItemsOf(root ? root->QuestContainer() : nullptr);
}

const std::vector<const ItemCategory*>& ContentAssets(const ItemCategory*) {
  const auto* root = Root();
  return ItemsOf(root ? root->ItemCategoryContainer() : nullptr);
}

const std::vector<const NPC*>& ContentAssets(const NPC*) {
  const auto* root = Root();
  return ItemsOf(root ? root->NPCContainer() : nullptr);
}

const std::vector<const Worlds::World*>& ContentAssets(const Worlds::World*) {
  const auto* root = Root();
  return ItemsOf(root ? root->WorldsContainer() : nullptr);
}

const std::vector<const NPCSkins*>& ContentAssets(const NPCSkins*) {
  SkinList& list = engine::Engine::Current().Service<SkinList>();
  const auto* root = Root();
  // With 3 skins and 2 bonus skins the list holds 5, the bonus ones at positions 3 and 4. A root
  // that became null leaves it empty. A rebuild changes the very list earlier callers still refer
  // to.
  if (list.root != root) {
    list.root = root;
    list.skins.clear();
    if (root) {
      for (const auto* s : ItemsOf(root->NPCSkinsContainer())) list.skins.push_back(s);
      for (const auto* s : ItemsOf(root->BonusNpcSkinsContainer())) list.skins.push_back(s);
    }
  }
  return list.skins;
}

const Item* FindAssetById(const Item* tag, const std::string& id) { return FindById(ContentAssets(tag), id); }
const Currency* FindAssetById(const Currency* tag, const std::string& id) { return FindById(ContentAssets(tag), id); }
const Quest* FindAssetById(const Quest* tag, const std::string& id) { return FindById(ContentAssets(tag), id); }
// An id present in both skin containers gives the regular skin, since that part comes first.
const NPCSkins* FindAssetById(const NPCSkins* tag, const std::string& id) { return FindById(ContentAssets(tag), id); }

const DataContainer& LoadedTuning() {
  // Static, so the returned reference stays valid when the root or its tuning record is absent.
  static const DataContainer kBuiltIn;
  const auto* root = Root();
  return root && root->DataContainer() ? *root->DataContainer() : kBuiltIn;
}
