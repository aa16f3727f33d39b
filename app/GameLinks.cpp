/*
 * Gathers the link records of the separate libraries so that they can be walked as one list, and
 * switches on the reporting of empty links. The walk asks each record in turn to pass its links to
 * the visitor. The list of pending links feeds the engine's report when the game is marked as
 * assembled.
 */
#include "app/GameLinks.h"

#include "board/BoardLinks.h"
#include "board/bagbar/BagBarLinks.h"
#include "board/mergescreen/MergeScreenLinks.h"
#include "core/StartupHooks.h"
#include "core/database/GameData.h"
#include "core/links/LinkReport.h"
#include "progression/GameManagerSeams.h"
#include "progression/currencies/CurrencySeams.h"
#include "progression/energy/FullEnergyNotifications.h"
#include "progression/levels/LevelLinks.h"
#include "progression/quests/QuestLinks.h"
#include "progression/skins/SkinLinks.h"
#include "progression/worlds/WorldsLinks.h"
#include "progression/town/TownLinks.h"
#include "screens/infostrip/InfoStripLinks.h"
#include "screens/ui/ScreenSeams.h"
#include "shop/ShopLinks.h"

namespace app {

const std::vector<PendingLink>& PendingLinks() {
  static const std::vector<PendingLink> pending = {};
  return pending;
}

// The list is kept by hand: a new link record must be added here or no visitor will see its links.
void ForEachGameLink(const std::function<void(const LinkBase&)>& visit) {
  auto each = [&visit](const LinkBase& link) { visit(link); };
  BoardLinks::Current().ForEachLink(each);
  BagBarLinks::Current().ForEachLink(each);
  MergeScreenLinks::Current().ForEachLink(each);
  GamePlay::GameManagerSeams::Get().ForEachLink(each);
  Currencies::CurrencySeams::Get().ForEachLink(each);
  GamePlay::Energy::FullEnergyNotifications::Get().ForEachLink(each);
  UI::ScreenSeams::Get().ForEachLink(each);
  StartupHooks::Get().ForEachLink(each);
  MiniGameExtraDrops::Get().ForEachLink(each);
  ShopLinks::Get().ForEachLink(each);
  Quests::QuestLinks::Current().ForEachLink(each);
  Level::LevelLinks::Current().ForEachLink(each);
  Worlds::WorldsLinks::Current().ForEachLink(each);
  SkinLinks::Current().ForEachLink(each);
  Town::TownLinks::Current().ForEachLink(each);
  UI::Info::InfoStripLinks::Current().ForEachLink(each);
}

void MarkGameAssembled(engine::Engine& eng) {
  LinkReport& report = eng.Service<LinkReport>();
  report.assembled = true;
  // Keyed by link name, so if a link were listed twice the later feature would win; with the list
  // empty, nothing is added.
  for (const PendingLink& entry : PendingLinks()) report.pending[entry.link] = entry.feature;
}

}  // namespace app
