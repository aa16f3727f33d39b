/*
 * Runs the book's pages: Start has the button strip open the first page, which comes back here as
 * ShowNewWorld. That call reuses the same rows for each page, so it switches every row on or off
 * before filling it.
 */
#include "screens/collection/UICollection.h"

#include "core/database/content/ItemCategory.h"
#include "core/database/content/World.h"
#include "core/localization/Localization.h"

namespace Collection {

void UICollection::Awake() { Instance = this; }

void UICollection::Start() {
  if (bottomButtons) bottomButtons->Show();
  ShowEvents.Invoke();
}

void UICollection::ShowNewWorld(const std::vector<const ::ItemCategory*>& categories) {
  const ::ItemCategory* first = categories.empty() ? nullptr : categories.front();
  // Testing `first` keeps an empty page from matching a null softCurrencyCategory.
  const bool currencyPage = first && first == softCurrencyCategory;
  if (worldName) {
    if (currencyPage)
      worldName->SetText(Localization::GetTranslation("CURRENCY"));
    else if (first && first->AssociatedWorld())
      worldName->SetText(Localization::GetTranslation(first->AssociatedWorld()->Name));
  }
  for (std::size_t i = 0; i < uiItemsCategory.size(); ++i) {
    UIItemCategory* row = uiItemsCategory[i].get();
    // Row 2 takes generator 1; row 1, being odd, takes none.
    UIGenerator* generator = i % 2 == 0 && i / 2 < uiGenerators.size() ? uiGenerators[i / 2].get() : nullptr;
    const bool shown = i < categories.size() && categories[i];
    if (row) row->gameObject()->SetActive(shown);
    if (generator) generator->gameObject()->SetActive(shown);
    if (!shown) continue;
    if (row) row->ShowNewCategory(categories[i]);
    if (generator) generator->ShowNewGenerator(categories[i]);
  }
  if (verticalLayoutGroup) {
    // Stays after the loop, which changes the rows' visibility and heights.
    verticalLayoutGroup->SetEnabled(false);
    verticalLayoutGroup->SetEnabled(true);
  }
  // Runs last because the loop may have switched generator rows on.
  if (currencyPage)
    for (const auto& generator : uiGenerators)
      if (generator) generator->gameObject()->SetActive(false);
}

void UICollection::DestroyMe() { engine::Object::Destroy(gameObject()); }

}  // namespace Collection
