/*
 * Replaces the card slots with new, still blank ones; UI_SkinsPanel::Show later fills them by
 * position.
 */
#include "progression/skins/UISkinsGenerator.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "progression/skins/UISkin.h"
#include "progression/skins/UI_SkinsPanel.h"

void UISkinsGenerator::Generate(const std::vector<const NPCSkins*>& skins) {
  for (auto& card : createdSkinList)
    if (card) {
      // Hidden before it is destroyed, so an old card cannot show beside the new ones even if its
      // removal comes later.
      card->gameObject()->SetActive(false);
      engine::Object::Destroy(card->gameObject());
    }
  createdSkinList.clear();
  if (!engine::Engine::Current().templates.Has(uiSkinTemplate)) {
    engine::Log::Error("[UISkinsGenerator] No skin card template '" + uiSkinTemplate + "'");
    return;
  }
  for (const NPCSkins* skin : skins) {
    if (!skin) continue;
    engine::GameObject* go = engine::Instantiate(uiSkinTemplate, contentTransform.get());
    UISkin* card = go ? go->GetComponent<UISkin>() : nullptr;
    if (!card) continue;
    createdSkinList.emplace_back(card);
    // The window's list is only appended to, so UI_SkinsPanel::Init empties it before asking for
    // new slots.
    if (uiSkinsPanel) uiSkinsPanel->uiSkins.emplace_back(card);
  }
}
