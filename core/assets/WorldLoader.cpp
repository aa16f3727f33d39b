/*
 * Turns one world record into asset requests and collects the answers. LoadWorld empties the
 * previous state, asks AssetLoader for the world's own objects and sends the items of chosen
 * chains to RequestIcon, whose callback adds an empty icon entry. GetLoadedAsset then files each
 * delivered asset by its id, and worldLoaded checks the filled slots, leaving out the grid
 * background. Awake publishes the icon lookup through ItemIconSource.
 */
#include "core/assets/WorldLoader.h"

#include "core/assets/AssetLoader.h"
#include "core/database/content/ItemIconSource.h"
#include "core/database/content/WorldGrid.h"

namespace {

// Matches by ID, so two records of one world are equal; a null on either side is no match.
bool SameWorld(const Worlds::World* a, const Worlds::World* b) { return a && b && a->ID == b->ID; }

const ItemCategory* FirstChainOfType(const ItemCategoryContainer& chains, ItemType type) {
  for (const ItemCategory* chain : chains.Items)
    if (chain && chain->ItemType() == type) return chain;
  return nullptr;
}

}  // namespace

void WorldLoader::Awake() {
  // Both lambdas test this Ref on each call, so a call that finds the loader gone yields no
  // sprite.
  engine::Ref<WorldLoader> self(this);
  ItemIconSource::Get().lookup = [self](const std::string& itemID) -> engine::SpritePtr {
    return self ? self->GetLoadedSprite(itemID) : nullptr;
  };
  ItemIconSource::Get().gridBackground = [self]() -> engine::SpritePtr {
    return self ? self->worldGridBackgroundSprite : nullptr;
  };
}

void WorldLoader::OnDestroy() {
  ItemIconSource::Get().lookup = nullptr;
  ItemIconSource::Get().gridBackground = nullptr;
}

void WorldLoader::LoadWorld(const Worlds::World* world, const GameWindow::DatabaseReferences* root) {
  _databaseReferences = root;
  loadedTownUI.reset();
  loadedMergingBackground.reset();
  worldTownFurnishing = nullptr;
  _loadedWorldSprites.clear();
  loadedAssets.clear();
  AssetLoader& loader = *AssetLoader::Instance();
  loader.ClearLoadedAssets();
  loader.ReleasePendingLoads();
  // The reset comes before this check, so a null world still empties the icon list.
  if (!world) {
    engine::Log::Error("WorldLoader: no world to load");
    return;
  }

  loader.LoadAsset(*this, world->BackgroundWorldMergingGridReference(), kMergingBackgroundId);
  loader.LoadAsset(*this, world->TownUIReference(), kTownUIId);
  loader.LoadAsset(*this, world->WorldTownFurnishingReference, kTownFurnishingId);
  if (world->WorldGrid) loader.LoadAsset(*this, world->WorldGrid->BackgroundSpriteReference, kGridBackgroundId);

  if (!root || !root->ItemCategoryContainer()) return;
  const ItemCategoryContainer& chains = *root->ItemCategoryContainer();
  for (const ItemCategory* chain : chains.Items) {
    // Bag chains wait for the next step, where each item is matched by its own world instead of
    // the chain's.
    if (!chain || chain->ItemType() == ItemType::BAG || !SameWorld(chain->AssociatedWorld(), world)) continue;
    for (const ItemInCategory& entry : chain->ItemInCategories()) RequestIcon(entry.Item());
  }
  if (const ItemCategory* bags = FirstChainOfType(chains, ItemType::BAG)) {
    for (const ItemInCategory& entry : bags->ItemInCategories())
      if (entry.Item() && SameWorld(entry.Item()->AssociatedWorld(), world)) RequestIcon(entry.Item());
  }
  for (const ItemCategory* chain : chains.Items) {
    if (!chain || chain->ItemType() != ItemType::CURRENCY) continue;
    for (const ItemInCategory& entry : chain->ItemInCategories()) RequestIcon(entry.Item());
  }
  // As with currency, the chain's world is not checked here, but just the first chain of each type
  // is taken.
  for (ItemType type : {ItemType::CHEST, ItemType::WAND, ItemType::BOMB, ItemType::HALLOWEEN_HAMMER}) {
    if (const ItemCategory* chain = FirstChainOfType(chains, type))
      for (const ItemInCategory& entry : chain->ItemInCategories()) RequestIcon(entry.Item());
  }
}

void WorldLoader::RequestIcon(const Item* item) {
  if (!item) return;
  // No entry is added for such an item, so it can't hold worldLoaded at false.
  if (!item->iconReference.RuntimeKeyIsValid()) {
    engine::Log::Error(item->Name + " has null icon reference");
    return;
  }
  const std::string itemID = item->ID;
  // GetLoadedAsset fills the entry added here, so the entry must exist before the sprite is
  // delivered. The ID is captured by value, which gives the callback its own text.
  AssetLoader::Instance()->LoadAsset(*this, item->iconReference, itemID,
                                     [this, itemID] { _loadedWorldSprites.push_back({itemID, nullptr}); });
}

void WorldLoader::GetLoadedAsset(std::shared_ptr<engine::Asset> asset, const std::string& assetId) {
  // The fixed ids are tested before the icons, so an item's ID must differ from them or its asset
  // lands in a world field.
  if (assetId == kMergingBackgroundId) {
    loadedMergingBackground = std::dynamic_pointer_cast<engine::TemplateAsset>(asset);
  } else if (assetId == kTownUIId) {
    loadedTownUI = std::dynamic_pointer_cast<engine::TemplateAsset>(asset);
  } else if (assetId == kTownFurnishingId) {
    auto furnishing = std::dynamic_pointer_cast<engine::ObjectAsset<WorldTownFurnishing>>(asset);
    worldTownFurnishing = furnishing ? furnishing->value() : nullptr;
  } else if (assetId == kGridBackgroundId) {
    auto sprite = std::dynamic_pointer_cast<engine::SpriteAsset>(asset);
    worldGridBackgroundSprite = sprite ? sprite->sprite() : nullptr;
  } else {
    // The search ends at the first match, so the list must hold one entry per ID: a second would
    // stay empty and keep worldLoaded false.
    for (LoadedSprite& entry : _loadedWorldSprites) {
      if (entry.itemID != assetId) continue;
      auto sprite = std::dynamic_pointer_cast<engine::SpriteAsset>(asset);
      entry.sprite = sprite ? sprite->sprite() : nullptr;
      break;
    }
  }
  // Moved last, because the casts above still read the pointer.
  loadedAssets.push_back({std::move(asset), assetId});
}

bool WorldLoader::worldLoaded() const {
  // An asset of the wrong type leaves its field null after the cast, so the answer stays false.
  // With no icon entries, these three objects are enough.
  if (!worldTownFurnishing || !loadedMergingBackground || !loadedTownUI) return false;
  for (const LoadedSprite& entry : _loadedWorldSprites)
    if (!entry.sprite) return false;
  return true;
}

engine::SpritePtr WorldLoader::GetLoadedSprite(const std::string& itemID) const {
  for (const LoadedSprite& entry : _loadedWorldSprites)
    if (entry.itemID == itemID) return entry.sprite;
  return nullptr;
}
