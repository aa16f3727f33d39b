/*
 * Works out from the two skin lists and the saved record how many card slots are needed and what
 * each one shows. SkinsWithCards gives the slots when the window is built, while Cards is computed
 * again for each refresh. Their orders can differ, because a slot is filled by position and not by
 * skin.
 */
#include "progression/skins/SkinCardList.h"

#include <algorithm>

#include "core/database/content/NPCSkins.h"
#include "core/save/records/SkinsData.h"

namespace SkinCardList {

namespace {

bool Contains(const std::vector<const NPCSkins*>& list, const NPCSkins* skin) {
  return std::find(list.begin(), list.end(), skin) != list.end();
}

}  // namespace

std::vector<const NPCSkins*> SkinsWithCards(const std::vector<const NPCSkins*>& regular,
                                            const std::vector<const NPCSkins*>& bonus, const SkinsData& skins) {
  std::vector<const NPCSkins*> out;
  for (const NPCSkins* skin : regular)
    if (skin) out.push_back(skin);
  // A bonus skin needs ownership to get a slot, so one gained later has none until the slots are
  // generated again.
  for (const NPCSkins* skin : bonus)
    if (skin && !Contains(out, skin) && skins.PlayerOwnsSkin(skin->ID)) out.push_back(skin);
  return out;
}

std::vector<SkinData> Cards(const std::vector<const NPCSkins*>& regular, const std::vector<const NPCSkins*>& bonus,
                            const SkinsData& skins, bool isZaphel) {
  std::vector<SkinData> out;
  std::vector<const NPCSkins*> owned;
  for (const NPCSkins* skin : skins.GetNPCSkins(regular, bonus)) {
    if (!skin || Contains(owned, skin)) continue;
    // This list also filters the for-sale pass below: with regular skins A, B, C and C then A
    // owned, the cards are C, A, B.
    owned.push_back(skin);
    out.emplace_back(skin, SkinState::BOUGHT);
  }
  for (const NPCSkins* skin : regular)
    if (skin && !Contains(owned, skin)) out.emplace_back(skin, SkinState::TOBUY);
  const std::string& shown = isZaphel ? skins.zaphelCurrentSkinID : skins.mirelCurrentSkinID;
  const std::string& other = isZaphel ? skins.mirelCurrentSkinID : skins.zaphelCurrentSkinID;
  for (SkinData& card : out) {
    // Both checks run on each card, so a default skin worn by both characters is DRESSED and also
    // marked as worn by the other.
    if (card.NPCSkins->ID == shown) card.State = SkinState::DRESSED;
    card.WornByOther = card.NPCSkins->ID == other;
  }
  return out;
}

}  // namespace SkinCardList
