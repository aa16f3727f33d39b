/*
 * Creates the generator object with no parent given and fills in its currency chains and sounds; a
 * chain the content lacks stays null.
 */
#include "board/builders/ItemGeneratorBuilder.h"

#include "board/generator/ItemGenerator.h"
#include "core/database/DatabaseReferences.h"
#include "core/database/content/Containers.h"
#include "engine/core/GameObject.h"

namespace Grids {

namespace {

// Gives the first chain that fits, so the content's order decides between two chains of one
// currency. Missing references or an absent container give null.
const ItemCategory* CurrencyChain(const GameWindow::DatabaseReferences* refs, CurrencyType currency) {
  const ItemCategoryContainer* chains = refs ? refs->ItemCategoryContainer() : nullptr;
  if (!chains) return nullptr;
  for (const ItemCategory* chain : chains->Items) {
    // The empty check comes before front(), which needs at least one entry.
    if (!chain || chain->ItemType() != ItemType::CURRENCY || chain->ItemInCategories().empty()) continue;
    const Item* first = chain->ItemInCategories().front().Item();
    if (first && first->CurrencyType() == currency) return chain;
  }
  return nullptr;
}

}  // namespace

ItemGenerator* ItemGeneratorBuilder::Build(const GameWindow::DatabaseReferences* refs) {
  auto* go = engine::GameObject::Create("ItemGenerator");
  auto* generator = go->AddComponent<ItemGenerator>();
  generator->_EnergyItemCategory = CurrencyChain(refs, CurrencyType::ENERGY);
  generator->_SoftCurrencyItemCategory = CurrencyChain(refs, CurrencyType::SOFT);
  generator->_DropSoftCurrenyFromChestSound = AudioType::Dropienie_monet_zeskrzynki;
  generator->_DropEnergyCurrenyFromChestSound = AudioType::Dropienie_energii_zeskrzynki;
  generator->_BombAppear = AudioType::bomb_appear;
  return generator;
}

}  // namespace Grids
