#pragma once
// The skins window's cards, in the order the player sees them: which skins get a card, and what
// each card shows for the character on display (worn, owned or for sale).
#include <vector>

class NPCSkins;
struct SkinsData;

enum class SkinState { DRESSED = 0, BOUGHT = 1, TOBUY = 2 };

struct SkinData {
  const ::NPCSkins* NPCSkins = nullptr;
  SkinState State = SkinState::TOBUY;
  // The character not on display wears this skin (its small head shows on the card).
  bool WornByOther = false;

  SkinData(const ::NPCSkins* skin, SkinState state) : NPCSkins(skin), State(state) {}
};

namespace SkinCardList {

// The skins that get a card slot: every regular skin in order, then every owned bonus skin.
std::vector<const NPCSkins*> SkinsWithCards(const std::vector<const NPCSkins*>& regular,
                                            const std::vector<const NPCSkins*>& bonus, const SkinsData& skins);
// What the slots show: the owned skins in the order they were gained, then the regular skins
// for sale; an owned id no container knows gets no card. The skin the character on display
// wears is DRESSED.
std::vector<SkinData> Cards(const std::vector<const NPCSkins*>& regular, const std::vector<const NPCSkins*>& bonus,
                            const SkinsData& skins, bool isZaphel);

}  // namespace SkinCardList
