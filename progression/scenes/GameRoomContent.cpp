#include "progression/scenes/GameRoomContent.h"

#include "board/BoardLinks.h"
#include "board/bagbar/BagBarLinks.h"
#include "board/builders/ItemGeneratorBuilder.h"
#include "board/generator/ItemGenerator.h"
#include "board/mergescreen/MergeScreenLinks.h"
#include "core/database/content/WorldGrid.h"
#include "core/save/UserPreferences.h"
#include "progression/currencies/CurrencyManager.h"
#include "progression/currencies/CurrencySeams.h"
#include "progression/energy/EnergyManager.h"
#include "core/database/content/World.h"
#include "engine/core/Templates.h"
#include "core/database/GameData.h"
#include "core/scenes/GameRoomScene.h"
#include "engine/core/GameObject.h"
#include "progression/GameManager.h"
#include "progression/currencies/builders/CurrencyBuilders.h"
#include "progression/quests/QuestManager.h"
#include "progression/quests/builders/QuestGiverBuilder.h"
#include "progression/skins/SecretSkinRepair.h"
#include "progression/town/TownManager.h"
#include "progression/town/builders/TownBuilders.h"
#include "progression/town/TownTasksChecks.h"
#include "progression/scenes/TownWiring.h"

namespace Game::SceneBuilders {

void BuildGameRoomContent(engine::Scene&, Game::Scenes::GameRoomScene& room) {
  auto* town = engine::GameObject::Create("TownManager");
  auto* go = engine::GameObject::Create("GameManager");
  auto* manager = go->AddComponent<GamePlay::GameManager>();
  manager->_townManager = town->AddComponent<Town::TownManager>();
  manager->_townManager->_showNpcAtTutorial = TutorialType::NPC;
  Town::Builders::BuildTownBackground(*manager->_townManager);
  ConnectTown(*manager->_townManager);
  room._gameManager = manager;
  engine::GameObject::Create("QuestManager")->AddComponent<Quests::QuestManager>();
  Quests::Builders::RegisterQuestGiverLinks();
  // Saves from before the bonus-skin quests were fixed are repaired once, after the set-up.
  engine::GameObject::Create("SecretSkinRepair")->AddComponent<SecretSkinRepair>()->_saveVersion = 0;
  // The merge screen finds the room's manager and the current world's background through these.
  MergeScreenLinks::Current().registerRoot = [](MergingController* screen) {
    auto* gm = GamePlay::GameManager::Instance.get();
    if (!gm || !screen) return;
    gm->worldMergingController(screen);
    // The screen's backpack and treasure bag are reached through the manager as well.
    if (BackpackManager* backpack = screen->backpackManager())
      gm->backpackMergingGridController(backpack->backpackMergingGridController());
    if (TreasureBagManager* bag = screen->treasureBagManager()) gm->treasureBagController(bag->treasureBagController());
  };
  // The bag bar spends energy and starts a world with its initial bags.
  auto currentWorld = []() -> const Worlds::World* {
    auto* gm = GamePlay::GameManager::Instance.get();
    return gm ? gm->CurrentWorld() : nullptr;
  };
  BagBarLinks& bags = BagBarLinks::Current();
  bags.energyBalance = [] {
    auto* currencies = Currencies::CurrencyManager::Instance();
    return currencies ? currencies->GetCurrencyCount(CurrencyType::ENERGY) : 0;
  };
  bags.consumeEnergy = [](int amount) {
    if (auto* energy = GamePlay::Energy::EnergyManager::Instance()) energy->Consume(amount);
  };
  bags.initialBags = [currentWorld] {
    std::vector<const Item*> out;
    if (const Worlds::World* world = currentWorld())
      for (const auto& bag : world->InitialBags())
        if (bag.BagItem()) out.push_back(bag.BagItem());
    return out;
  };
  bags.bagPadIcon = [currentWorld]() -> engine::SpritePtr {
    const Worlds::World* world = currentWorld();
    return world && world->WorldGrid ? world->WorldGrid->BagPadIcon() : nullptr;
  };
  // A tapped coin or energy item pays into its balance, with the currency's particles where it was.
  BoardLinks& board = BoardLinks::Current();
  board.addCurrencyWithParticle = [](CurrencyType type, int amount, engine::Vec3 from) {
    if (auto* currencies = Currencies::CurrencyManager::Instance()) currencies->AddCurrencyWithParticle(type, amount, from);
  };
  // The backpack's slots are bought with coins or gems.
  board.canBuyForCurrency = [](CurrencyType type, int count) {
    auto* currencies = Currencies::CurrencyManager::Instance();
    return currencies && currencies->CanBuyForCurrency(type, count);
  };
  board.buyForCurrency = [](CurrencyType type, int count, bool refreshNow) {
    auto* currencies = Currencies::CurrencyManager::Instance();
    return currencies && currencies->BuyForCurrency(type, count, refreshNow);
  };
  // A defused bomb turns into the energy or coin item the generator draws for it.
  board.getBombMergeItem = [](const Item*) -> const Item* {
    auto* generator = ItemGenerator::Instance();
    return generator ? generator->GetBombMergeItem() : nullptr;
  };
  // New stars may buy furniture: the same check the set-up ends with.
  Currencies::CurrencySeams::Get().checkCanBuyFurniture = [] {
    auto* prefs = UserPreferences::Instance();
    if (prefs && prefs->townTasksDatas()) Town::TownTasksChecks::CheckCanBuyFurniture(*prefs->townTasksDatas());
  };
  MergeScreenLinks::Current().buildWorldBackground = [](engine::Transform* parent) {
    auto* gm = GamePlay::GameManager::Instance.get();
    const Worlds::World* world = gm ? gm->CurrentWorld() : nullptr;
    if (!world) return;
    const std::string& key = world->BackgroundWorldMergingGridReference().key;
    if (engine::Engine::Current().templates.Has(key)) engine::Instantiate(key, parent);
  };

  // The balances and the energy clock live as long as the game room.
  const GameWindow::DatabaseReferences* refs = GameData::Instance() ? GameData::Instance()->DatabaseReferences : nullptr;
  Currencies::Builders::BuildCurrencyManagers(refs ? refs->DataContainer() : nullptr,
                                              refs ? refs->CurrencyContainer() : nullptr, nullptr);
  Grids::ItemGeneratorBuilder::Build(refs);
}

}  // namespace Game::SceneBuilders
