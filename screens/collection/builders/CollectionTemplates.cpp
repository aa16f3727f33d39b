/*
 * Ties two template keys in the engine's registry to builder functions, so the collection book and
 * the item popup are built under whatever parent is passed when a key is instantiated.
 * Registration has to come before the first use of either key.
 */
#include "screens/collection/builders/CollectionTemplates.h"

#include "engine/core/Templates.h"
#include "screens/collection/builders/CollectionBookBuilder.h"
#include "screens/iteminfo/ItemInfoManager.h"
#include "screens/iteminfo/builders/ItemInfoPopupBuilder.h"
#include "screens/ui/ScreenTemplates.h"

namespace Collection::Builders {

void RegisterCollectionTemplates(engine::Engine& eng) {
  eng.templates.Register(UI::ScreenTemplates::UICollection,
                         [](engine::Transform* parent) { return BuildCollectionBook(parent); });
  eng.templates.Register(ItemInfo::kCollectionInfoTemplate,
                         [](engine::Transform* parent) { return ItemInfo::Builders::BuildItemInfoPopup(parent); });
}

}  // namespace Collection::Builders
