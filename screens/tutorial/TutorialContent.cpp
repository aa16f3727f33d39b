#include "screens/tutorial/TutorialContent.h"

#include "board/mergescreen/MergeScreenLinks.h"
#include "board/mergescreen/MergingController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "progression/GameManager.h"
#include "progression/town/TownLinks.h"
#include "screens/tutorial/TutorialControllerMerging.h"
#include "screens/tutorial/TutorialControllerBackpack.h"
#include "screens/tutorial/TutorialControllerBagColdown.h"
#include "screens/tutorial/TutorialControllerChest.h"
#include "screens/tutorial/TutorialControllerCollection.h"
#include "screens/tutorial/TutorialControllerMergeInfo.h"
#include "screens/tutorial/TutorialControllerNPC.h"
#include "screens/tutorial/TutorialControllerQuestList.h"
#include "screens/tutorial/TutorialControllerShop.h"
#include "screens/tutorial/TutorialControllerSkins.h"
#include "screens/tutorial/TutorialControllerTown.h"
#include "screens/tutorial/TutorialManager.h"
#include "screens/tutorial/builders/TutorialTemplates.h"

namespace Game::SceneBuilders {

namespace {

// The tutorials a new player meets one after the other, in that order: each one's completion
// starts the next.
// Each one begins where the one before it leaves the player: the merge screen (merging, the
// backpack, the quest list), the town (town building, then its characters' coins), the merge
// screen (item information), the town (shop, skins) and the town again (the collection book,
// whose end brings the wheel and the daily quests, so it comes last).
constexpr TutorialType kChain[] = {TutorialType::Merging,  TutorialType::Backpack,  TutorialType::QuestList,
                                   TutorialType::TownBuild, TutorialType::NPC,      TutorialType::ItemInfo,
                                   TutorialType::Shop,      TutorialType::Skins,    TutorialType::Collection};

void BuildBackpackTutorial(engine::GameObject& host) {
  auto* script = host.AddComponent<TutorialControllerBackpack>();
  Tutorial::Builders::UseTheHand(*script);
  script->_tutorialInfoPanelTemplate = Tutorial::Builders::kInfoPanel;
  script->_backpackInfoTittle = "TUTORIAL_BACKPACK_TITLE";
  script->_backpackInfoContent = "TUTORIAL_BACKPACK_TEXT";
  // A seed from the flowers bag goes into the backpack and back.
  script->_bagIndex = 1;
  script->_firstGeneratorItem = Tutorial::Builders::ItemById("flowers-1");
}

void BuildTownTutorial(engine::GameObject& host) {
  auto* script = host.AddComponent<TutorialControllerTown>();
  Tutorial::Builders::UseTheHand(*script);
  script->_tutorialInfoPanelTemplate = Tutorial::Builders::kInfoPanel;
  script->_townBuildPanelInfoTittle = "TUTORIAL_TOWN_TITLE";
  script->_townBuildPanelInfoContent = "TUTORIAL_TOWN_TEXT";
}

void BuildMergeInfoTutorial(engine::GameObject& host) {
  auto* script = host.AddComponent<TutorialControllerMergeInfo>();
  Tutorial::Builders::UseTheHand(*script);
  script->_tutorialInfoPanelTemplate = Tutorial::Builders::kInfoPanel;
  script->_mirelZaphelChangeInfoTittle = "TUTORIAL_ITEM_INFO_TITLE";
  script->_mirelZaphelChangeInfoContent = "TUTORIAL_ITEM_INFO_TEXT";
  // Four seeds from the flowers bag; the new bag (the bigger flowers bag the merging tutorial's
  // quest pays) drops one more, towards the buds the next wish asks for.
  script->_bagIndex = 1;
  script->_firstGeneratorItem = Tutorial::Builders::ItemById("flowers-1");
  script->_secondbagIndex = 0;
  script->_secondGeneratorItem = Tutorial::Builders::ItemById("flowers-1");
}

void BuildNPCTutorial(engine::GameObject& host) {
  auto* script = host.AddComponent<TutorialControllerNPC>();
  Tutorial::Builders::UseTheHand(*script);
  script->_tutorialInfoPanelTemplate = Tutorial::Builders::kInfoPanel;
  script->_npcPanelInfoTittle = "TUTORIAL_NPC_TITLE";
  script->_npcPanelInfoContent = "TUTORIAL_NPC_TEXT";
  // Mirel's first bubble fills in a quarter of a minute: the player waits for it, not for ever.
  script->_npcToGet = Tutorial::Builders::NPCById("npc-mirel");
}

void BuildShopTutorial(engine::GameObject& host) {
  Tutorial::Builders::UseTheHand(*host.AddComponent<TutorialControllerShop>());
}

void BuildChestTutorial(engine::GameObject& host) {
  auto* script = host.AddComponent<TutorialControllerChest>();
  Tutorial::Builders::UseTheHand(*script);
  // The chest the second player level brings.
  script->_chestWantedItem = Tutorial::Builders::ItemById("chest-coins");
}

void BuildCollectionTutorial(engine::GameObject& host) {
  Tutorial::Builders::UseTheHand(*host.AddComponent<TutorialControllerCollection>());
}

}  // namespace

void BuildTutorialContent(engine::Scene&) {
  auto* host = engine::GameObject::Create("TutorialManager");
  auto* manager = host->AddComponent<TutorialManager>();
  // The tutorials this game has; the others count as done, so what they unlock is open.
  const std::size_t links = std::size(kChain);
  for (std::size_t i = 0; i < links; ++i) {
    TutorialManagerData entry;
    entry.tutorialType = kChain[i];
    entry.bgControllerTemplate = Tutorial::Builders::kBackground;
    entry.playNextAfterComplete = i + 1 < links;
    if (entry.playNextAfterComplete) entry.nextTutorial = kChain[i + 1];
    manager->Register(entry);
  }
  // Started when the first level-up popup closes and when a cooling bag is first selected, and
  // resumed after a restart until they are done.
  for (TutorialType type : {TutorialType::Chest, TutorialType::BagColdown}) {
    TutorialManagerData entry;
    entry.tutorialType = type;
    entry.markStart = true;
    entry.bgControllerTemplate = Tutorial::Builders::kBackground;
    manager->Register(entry);
  }
  // The feature tutorials' scripts live with the manager, so they hear a start, a chained start
  // and a resume wherever the player is. The merging tutorial's sits on the merge screen.
  BuildBackpackTutorial(*host);
  Tutorial::Builders::UseTheHand(*host->AddComponent<TutorialControllerQuestList>());
  BuildTownTutorial(*host);
  BuildNPCTutorial(*host);
  BuildMergeInfoTutorial(*host);
  BuildShopTutorial(*host);
  Tutorial::Builders::UseTheHand(*host->AddComponent<TutorialControllerSkins>());
  BuildCollectionTutorial(*host);
  BuildChestTutorial(*host);
  Tutorial::Builders::UseTheHand(*host->AddComponent<TutorialControllerBagColdown>());
}

void RegisterTutorialServices(engine::Engine& eng) {
  Tutorial::Builders::RegisterTutorialTemplates(eng);
  MergeScreenLinks::Current().tryStartTutorial = [] {
    auto* gm = GamePlay::GameManager::Instance.get();
    MergingController* screen = gm ? gm->worldMergingController() : nullptr;
    if (!screen) {
      engine::Log::Error("[TutorialContent]The merge screen asked for its tutorial before it was registered");
      return;
    }
    auto* script = screen->GetComponent<TutorialControllerMerging>();
    if (!script) script = Tutorial::Builders::BuildMergingTutorial(*screen);
    script->TryStartTutorial();
  };
  Town::TownLinks::Current().tutorialCompleted = [](TutorialType type) {
    const TutorialManager* tutorials = TutorialManager::Instance.get();
    return !tutorials || tutorials->TutorialCompleted(type);
  };
}

}  // namespace Game::SceneBuilders
