/*
 * Builds the shop window on two levels: one class makes a view per section of the offer, the other
 * fills a view with item cards. Both clear what they made before, then create objects from
 * templates looked up by key. Cards wait for valid network time, since the items a section shows
 * now are asked for at that moment. Section views are placed by hand, and each frame checks
 * whether they must be placed again.
 */
#include "shop/ui/ShopSectionGenerator.h"

#include "core/database/content/ShopOffer.h"
#include "core/time/TimeManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "shop/ShopSections.h"
#include "shop/ui/UI_ShopItem.h"
#include "shop/ui/UI_ShopSection.h"

namespace {

// Makes the template under the key below the parent and returns its T component. An empty or
// unregistered key is logged and gives null, so callers must test the result and can go on with
// the next card.
template <class T>
T* Make(const std::string& key, engine::Transform* parent) {
  if (key.empty() || !engine::Engine::Current().templates.Has(key)) {
    engine::Log::Error("[ShopSectionGenerator]No shop template is registered under \"" + key + "\"");
    return nullptr;
  }
  engine::GameObject* go = engine::Instantiate(key, parent);
  T* made = go ? go->GetComponent<T>() : nullptr;
  if (go && !made) engine::Log::Error("[ShopSectionGenerator]The template \"" + key + "\" makes no shop view");
  return made;
}

// Gone at the end of the frame; out of the layout at once.
void Remove(engine::GameObject* go) {
  go->SetActive(false);
  engine::Object::Destroy(go);
}

}  // namespace

void ShopSectionGenerator::Generate(const ShopSection* section) {
  if (!TimeManager::Instance) {
    engine::Log::Error("[ShopSectionGenerator]No game clock: the shop's cards wait for one");
    return;
  }
  // The callback may run much later, so it holds a Ref and tests it, as the generator may be gone
  // by then. The section is held as a plain pointer and must still be alive when the callback
  // runs.
  engine::Ref<ShopSectionGenerator> self = this;
  TimeManager::Instance->DoWithValidTime([self, section] {
    if (self) self->GenerateNow(section);
  });
}

void ShopSectionGenerator::GenerateNow(const ShopSection* section) {
  // Clearing comes before the early return, so a null section leaves the view empty. The section
  // is stored first as well, since Regenerate starts from it. On that early return onGenerated is
  // not called.
  ClearItems();
  currentSection = section;
  if (!section || !itemParent) return;
  if (const auto* packs = dynamic_cast<const ShopSectionPack*>(section)) {
    // A pack section without a current pack makes no card, yet onGenerated still runs, so the view
    // can fit itself to being empty.
    const ShopItemPack* pack = Shop::GetActualPackData(*packs);
    if (pack)
      if (auto* card = Make<UI_ShopItem>(pack->uiShopPackTemplate(), itemParent.get())) {
        card->Setup(pack, this);
        createdItems.push_back(card);
      }
  } else {
    const std::string key = Shop::GetUIShopItemTemplate(*section);
    for (const ShopItem* item : Shop::GetSectionItems(*section))
      if (auto* card = Make<UI_ShopItem>(key, itemParent.get())) {
        card->Setup(item);
        createdItems.push_back(card);
      }
  }
  if (onGenerated) onGenerated();
}

void ShopSectionGenerator::Regenerate() { Generate(currentSection); }

void ShopSectionGenerator::ClearItems() {
  for (auto& card : createdItems)
    if (card) Remove(card->gameObject());
  createdItems.clear();
}

void ShopSectionsGenerator::Generate(const ShopOffer* offer) {
  for (auto& view : sections)
    if (view) Remove(view->gameObject());
  sections.clear();
  // The old views are already removed here, so a null offer empties the window.
  if (!offer || !sectionsParent) return;
  for (const ShopSection* section : offer->sections) {
    if (!section) continue;
    if (auto* view = Make<UI_ShopSection>(section->_shopSectionTemplate, sectionsParent.get())) {
      view->Setup(section);
      sections.push_back(view);
    }
  }
  Stack();
}

void ShopSectionsGenerator::LateUpdate() {
  if (!sectionsParent) return;
  // Compares the column's version counter and the spacing with those of the last stacking, so an
  // unchanged column costs only this test each frame.
  if (stacked_ && sectionsParent->childrenVersion() == stackedVersion_ && spacing == stackedSpacing_) return;
  Stack();
}

void ShopSectionsGenerator::Stack() {
  if (!sectionsParent) return;
  float y = 0;
  for (auto& view : sections) {
    // A view that is gone or has no rect takes up no room.
    if (!view || !view->rectTransform) continue;
    auto* rect = view->rectTransform.get();
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 1});
    // Pivot and anchors are at the top, so going down is negative. With spacing 30 and heights 200
    // and 150 the views sit at 0 and -230, and y ends at 410, a last gap included.
    rect->SetAnchoredPosition({0, -y});
    y += rect->sizeDelta().y + spacing;
  }
  const engine::Vec2 size = sectionsParent->sizeDelta();
  sectionsParent->SetSizeDelta({size.x, y});
  // What the stacking itself moved counts as seen.
  stacked_ = true;
  stackedVersion_ = sectionsParent->childrenVersion();
  stackedSpacing_ = spacing;
}
