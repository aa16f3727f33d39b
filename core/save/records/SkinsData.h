#pragma once
// Owned and worn skins of the two main characters ("/skinsData.dat").
#include <memory>
#include <string>
#include <vector>

#include "core/save/records/ContentAssetIds.h"
#include "core/save/records/FindById.h"
#include "engine/core/Event.h"

struct SkinsData {
  // Not saved: raised with the new skin's name when a main character changes skin.
  engine::Event<std::string> OnMirelSkinChanged;
  engine::Event<std::string> OnZaphelSkinChanged;

  std::vector<std::string> npcSkinsID;  // NPCSkins IDs, in order of gaining
  std::string mirelCurrentSkinID;
  std::string zaphelCurrentSkinID;

  SkinsData() = default;
  SkinsData(const SkinsData&) = delete;
  SkinsData& operator=(const SkinsData&) = delete;

  const std::vector<std::string>& NpcSkinsID() const { return npcSkinsID; }

  // The skin a character wears, looked up in the skins container, then in the bonus skins
  // container; nullptr when neither has it.
  const NPCSkins* MirelCurrentSkin() const { return FindById(ContentAssetsOf<NPCSkins>(), mirelCurrentSkinID); }
  const NPCSkins* ZaphelCurrentSkin() const { return FindById(ContentAssetsOf<NPCSkins>(), zaphelCurrentSkinID); }
  template <class Skins, class BonusSkins>
  auto MirelCurrentSkin(const Skins& skins, const BonusSkins& bonusSkins) const {
    return FindSkin(skins, bonusSkins, mirelCurrentSkinID);
  }
  template <class Skins, class BonusSkins>
  auto ZaphelCurrentSkin(const Skins& skins, const BonusSkins& bonusSkins) const {
    return FindSkin(skins, bonusSkins, zaphelCurrentSkinID);
  }
  // Dresses the character, tells the listeners the skin's name and writes the skins file
  // (no skin: nothing changes).
  template <class Skin>
  void MirelCurrentSkin(const Skin* skin) {
    if (skin) SetMirelSkin(std::string(skin->ID), std::string(skin->MirelSkinName));
  }
  template <class Skin>
  void ZaphelCurrentSkin(const Skin* skin) {
    if (skin) SetZaphelSkin(std::string(skin->ID), std::string(skin->ZaphelSkinName));
  }
  void SetMirelSkin(const std::string& skinId, const std::string& mirelSkinName);
  void SetZaphelSkin(const std::string& skinId, const std::string& zaphelSkinName);

  // Owns the skin once and writes the file; an owned skin changes nothing.
  bool PlayerOwnsSkin(const std::string& skinId) const;
  void TryAddSkin(const std::string& skinId);
  template <class Skin>
  bool PlayerOwnsSkin(const Skin* skin) const {
    return skin && PlayerOwnsSkin(std::string(skin->ID));
  }
  template <class Skin>
  void TryAddSkin(const Skin* skin) {
    if (skin) TryAddSkin(std::string(skin->ID));
  }

  // Every owned skin in order of gaining; an id neither container has gives nullptr in its place.
  std::vector<const NPCSkins*> GetNPCSkins() const {
    std::vector<const NPCSkins*> out;
    for (const auto& id : npcSkinsID) out.push_back(FindById(ContentAssetsOf<NPCSkins>(), id));
    return out;
  }
  template <class Skins, class BonusSkins>
  auto GetNPCSkins(const Skins& skins, const BonusSkins& bonusSkins) const {
    std::vector<decltype(FindById(skins, std::string()))> out;
    out.reserve(npcSkinsID.size());
    for (const auto& id : npcSkinsID) out.push_back(FindSkin(skins, bonusSkins, id));
    return out;
  }

  // A new game's first skin: owned (without a duplicate check) and worn by both main characters,
  // without raising the change events; writes the file.
  void Setup(const std::string& skinId);
  template <class Skin>
  void Setup(const Skin* skin) {
    if (skin) Setup(std::string(skin->ID));
  }

  template <class V>
  void Fields(V& v) {
    v("npcSkinsID", npcSkinsID);
    v("mirelCurrentSkinID", mirelCurrentSkinID);
    v("zaphelCurrentSkinID", zaphelCurrentSkinID);
  }

 private:
  template <class Skins, class BonusSkins>
  static auto FindSkin(const Skins& skins, const BonusSkins& bonusSkins, const std::string& id)
      -> decltype(FindById(skins, id)) {
    if (auto skin = FindById(skins, id)) return skin;
    return FindById(bonusSkins, id);
  }
};
