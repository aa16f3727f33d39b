/*
 * Start applies the skin currently worn, and OnEnable listens for later changes until OnDisable.
 * The isZaphel flag picks which character's skin, name and event are used throughout.
 */
#include "progression/skins/CharacterSkin.h"

#include "core/database/content/NPCSkins.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/SkinsData.h"

namespace {

SkinsData* Skins() {
  UserPreferences* prefs = UserPreferences::Instance();
  return prefs ? prefs->skinsData().get() : nullptr;
}

}  // namespace

void CharacterSkin::Start() {
  SkinsData* skins = Skins();
  if (!skins || !skeletonAnimation) return;
  const NPCSkins* current = isZaphel ? skins->ZaphelCurrentSkin() : skins->MirelCurrentSkin();
  // With no current skin the skeleton keeps the look it has.
  if (current) skeletonAnimation->SetSkin(isZaphel ? current->ZaphelSkinName() : current->MirelSkinName());
}

void CharacterSkin::OnEnable() {
  SkinsData* skins = Skins();
  if (!skins) return;
  // The event's address is kept so that OnDisable can tell whether the token still belongs to the
  // present skins file; it stays null if no file was there.
  subscribed_ = isZaphel ? &skins->OnZaphelSkinChanged : &skins->OnMirelSkinChanged;
  token_ = subscribed_->Add([this](std::string name) { OnSkinChanged(std::move(name)); });
}

void CharacterSkin::OnDisable() {
  // The skins file goes with the save façade; a character outliving it has nothing to leave.
  SkinsData* skins = Skins();
  if (skins && subscribed_ == (isZaphel ? &skins->OnZaphelSkinChanged : &skins->OnMirelSkinChanged))
    subscribed_->Remove(token_);
  subscribed_ = nullptr;
}

void CharacterSkin::OnSkinChanged(std::string skinName) {
  if (skeletonAnimation) skeletonAnimation->SetSkin(skinName);
}
