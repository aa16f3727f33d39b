/*
 * Makes the town object for a world, gives it its interface and ties it to the save.
 * CreateTownSettings builds the town in play: it replaces the earlier one, fills a new save entry,
 * then binds and shows the characters. CreateTownInstanceForWorldView builds a town for viewing
 * without touching the save, loading its interface asynchronously, and UnloadTown later releases
 * that interface. While enabled, the manager also passes purchases and requests to show characters
 * on to the town in play.
 */
#include "progression/town/TownManager.h"

#include "core/GameAction.h"
#include "core/Logger.h"
#include "core/assets/WorldLoader.h"
#include "core/database/EnumNames.h"
#include "core/database/GameEnums.h"
#include "core/database/content/World.h"
#include "core/database/content/WorldTownFurnishing.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/ContentAssetIds.h"
#include "core/save/records/FindById.h"
#include "core/save/records/PlayerData.h"
#include "core/save/records/TownTasksDatas.h"
#include "core/save/records/TutorialSaveData.h"
#include "core/scenes/LoadingController.h"
#include "engine/assets/Asset.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "progression/town/TownGlobalManager.h"
#include "progression/town/TownLinks.h"
#include "progression/town/TownSettings.h"
#include "progression/town/UIBackgroundScroll.h"
#include "progression/town/builders/TownBuilders.h"

namespace Town {

namespace {

// The key of the town interface the loader holds for the world in play, else the world's own.
std::string TownUIKey(const Worlds::World& world) {
  auto* loader = WorldLoader::Instance();
  const Worlds::World* current = TownGlobalManager::CurrentWorld();
  // The loader's interface fits only when the world asked for is the one in play; for another
  // world it would give the wrong town's look.
  if (loader && loader->loadedTownUI && current && current->Name == world.Name) return loader->loadedTownUI->templateKey();
  return world.TownUIReference().key;
}

}  // namespace

// Each Add here has its Remove in OnDisable; keep them in pairs, or the events would go on calling
// a disabled manager.
void TownManager::OnEnable() {
  GameAction::TownElementBought.Add(this, &TownManager::OnTownElementBought);
  GameAction::ShowTownNPCs.Add(this, &TownManager::OnShowTownNPCs);
}

void TownManager::OnDisable() {
  GameAction::TownElementBought.Remove(this, &TownManager::OnTownElementBought);
  GameAction::ShowTownNPCs.Remove(this, &TownManager::OnShowTownNPCs);
}

TownSettings* TownManager::InstantiateTown(const Worlds::World& world) {
  engine::Transform* parent = _ParentForTemplateInstance ? _ParentForTemplateInstance.get() : nullptr;
  // Every world's town is the same town object; its interface is the world's own.
  const std::string key = Builders::kTownSettingsTemplate;
  if (key.empty() || !engine::Engine::Current().templates.Has(key)) {
    Logger::LogError(this, "The town of " + world.Name + " has no town template registered under \"" + key + "\"");
    return nullptr;
  }
  engine::GameObject* town = engine::Instantiate(key, parent);
  TownSettings* settings = town ? town->GetComponent<TownSettings>() : nullptr;
  if (!settings) {
    Logger::LogError(this, "The town template \"" + key + "\" of " + world.Name + " has no town settings");
    if (town) engine::Object::Destroy(town);
  }
  return settings;
}

TownSettings* TownManager::CreateTownInstance(const std::string& worldID) {
  const Worlds::World* world = FindByName(ContentAssetsOf<Worlds::World>(), worldID);
  if (!world) {
    Logger::LogError(this, "No world named " + worldID + " to make a town for");
    return nullptr;
  }
  TownSettings* settings = InstantiateTown(*world);
  if (!settings) return nullptr;
  settings->CreateTownUI(TownUIKey(*world));
  if (_UIBackgroundScroll) _UIBackgroundScroll->Init(world);
  return settings;
}

TownSettings* TownManager::CreateTownSettings() {
  // The old town is given up before the new one is made. If making it fails, createdTownSeetings
  // and the global manager's reference both become null instead of naming the old town.
  if (createdTownSeetings) engine::Object::Destroy(createdTownSeetings->gameObject());
  auto* prefs = UserPreferences::Instance();
  const std::string worldName = prefs && prefs->playerData() ? prefs->playerData()->_worldName : std::string();
  TownSettings* settings = CreateTownInstance(worldName);
  createdTownSeetings = settings;
  if (auto* global = TownGlobalManager::Instance()) global->currentTownSettings = settings;
  // Runs before OnSaveLoaded so that a fresh save already lists its furniture when the town is
  // told the save is ready. It needs no town object, so it runs even when none was made.
  ManageTownTasksSave();
  if (!settings) return nullptr;
  // Binding leaves the characters hidden, so showing them must come after it. Here they appear at
  // once, while a later ShowTownNPCs event fades them in.
  TownLinks::Current().onNPCSaveLoaded(settings);
  settings->OnSaveLoaded();
  if (TownLinks::Current().tutorialCompleted(_showNpcAtTutorial)) TownLinks::Current().showSetuppedNPCs(settings, true, true);
  return settings;
}

void TownManager::CreateTownInstanceForWorldView(const std::string& worldID, std::function<void(TownSettings*)> onCreated,
                                                 std::function<void()> onFailed) {
  const Worlds::World* world = FindByName(ContentAssetsOf<Worlds::World>(), worldID);
  // An unknown world also gives null settings, so the check below covers both failures, and past
  // it world is not null.
  engine::Ref<TownSettings> settings = world ? InstantiateTown(*world) : nullptr;
  engine::Ref<TownManager> self(this);
  // Shared by the early exits and the load callback: the half-made town is destroyed and the
  // loading screen hidden before onFailed runs.
  auto fail = [self, settings, worldID, onFailed](const std::string& why) {
    if (settings) engine::Object::Destroy(settings->gameObject());
    if (auto* loading = Game::LoadingController::Instance()) loading->HideLoading();
    Logger::LogError(self.get(), "Cannot show the town of " + worldID + ": " + why);
    if (onFailed) onFailed();
  };
  if (!settings) {
    fail(world ? "its town could not be made" : "there is no such world");
    return;
  }
  engine::AssetHandle handle = engine::Assets().LoadAssetAsync(world->TownUIReference());
  if (!handle) {
    fail("its interface \"" + world->TownUIReference().key + "\" could not be loaded");
    return;
  }
  // The callback lives in the handle, so it holds the handle weakly.
  std::weak_ptr<engine::AssetLoadOperation> weak = handle;
  handle->OnCompleted([self, settings, world, onCreated, fail, weak](engine::AssetLoadOperation& op) {
    engine::AssetHandle loaded = weak.lock();
    auto asset = std::dynamic_pointer_cast<engine::TemplateAsset>(op.Result());
    // By now the manager may be gone, the load may have failed or the asset may be of another
    // type; each case releases the handle and fails.
    if (!self || op.Status() != engine::AsyncStatus::Succeeded || !asset) {
      if (loaded) engine::Assets().Release(loaded);
      fail("its interface \"" + world->TownUIReference().key + "\" did not load" +
           (op.error().empty() ? std::string() : " (" + op.error() + ")"));
      return;
    }
    // The load worked but the town was destroyed meanwhile: the handle is released and neither
    // callback is called, as there is no town left to hand over.
    if (!settings) {
      if (loaded) engine::Assets().Release(loaded);
      return;
    }
    settings->CreateTownUI(asset->templateKey());
    if (self->_UIBackgroundScroll) self->_UIBackgroundScroll->Init(world);
    self->_loadedTownHandle = loaded;
    if (onCreated) onCreated(settings.get());
  });
}

void TownManager::UnloadTown() {
  // The stored handle marks that a viewed town's interface is loaded, so a second call, or one
  // with no such view, does nothing and leaves the background alone.
  if (!_loadedTownHandle) return;
  engine::Assets().Release(_loadedTownHandle);
  _loadedTownHandle.reset();
  // The viewed town sized the background for its own world; the town in play gets it back.
  if (_UIBackgroundScroll) _UIBackgroundScroll->Init(TownGlobalManager::CurrentWorld());
}

void TownManager::ManageTownTasksSave() {
  auto* prefs = UserPreferences::Instance();
  const Worlds::World* world = TownGlobalManager::CurrentWorld();
  if (!prefs || !prefs->townTasksDatas() || !world) return;
  auto entry = prefs->townTasksDatas()->GetCurrentTownTasksData(world->townFurnisingId);
  // An entry is filled once only, since a second pass would append the same IDs again. A set of
  // three pieces with one null adds two IDs; then the flag is set and both are saved together, so
  // the next start returns here.
  if (entry && entry->_IsConfigured) return;
  const WorldTownFurnishing* set = TownGlobalManager::CurrentFurnishing();
  Logger::LogInfo(this, "Manage town save: " + std::string(set ? set->Name : "null") + " YY");
  if (!entry || !set) {
    Logger::LogError(this, "The town save has no entry or the world " + world->Name + " no furniture set; the town offers nothing");
    return;
  }
  TownTaskSave& save = *entry->_TownTaskSave;
  save._TownFurnishingID = set->ID;
  for (const TownFurnishingObject* piece : set->TownFurnishingObjects)
    if (piece) save._InprogressTownFurnishingObjectsID.push_back(piece->ID);
  entry->_IsConfigured = true;
  prefs->SaveTownTasks();
}

void TownManager::OnTownElementBought(const TownFurnishingObject* piece) {
  // With no town in play the purchase is dropped here, not queued for a town made later.
  if (createdTownSeetings) createdTownSeetings->OnTownElementAcquired(piece);
}

void TownManager::OnShowTownNPCs() {
  if (createdTownSeetings) TownLinks::Current().showSetuppedNPCs(createdTownSeetings.get(), true, false);
}

}  // namespace Town
