#include "progression/town/builders/TownBuilders.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "core/database/content/World.h"
#include "core/database/content/WorldTownFurnishing.h"
#include "core/save/records/ContentAssetIds.h"
#include "core/scenes/builders/StartupScenes.h"
#include "core/ui/Theme.h"
#include "core/ui/ThemeWidgets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "progression/town/FurnitureInTown.h"
#include "progression/town/TownGlobalManager.h"
#include "progression/town/TownManager.h"
#include "progression/town/TownSettings.h"
#include "progression/town/UIBackgroundScroll.h"

namespace Town::Builders {

namespace {

using engine::GameObject;
using engine::Vec2;
using Theme::Widgets::Rect;

constexpr float kPieceSize = 340;
// Where the pieces stand from the town's middle: the first beside the characters, each next pair
// a step further out.
constexpr float kFirstPieceX = 560;
constexpr float kPieceStepX = 240;
// The home screen's feature buttons down the view's left edge (their width and a margin).
constexpr float kFeatureButtonsWidth = 200;
constexpr float kTownHeight = 1920;
// The town's canvas lies under the home screen's buttons, the merge screen and every window:
// drawn through the room's camera as the merge screen is, one step further back.
constexpr int kTownSortingOrder = -10;

const Worlds::World* FirstWorld() {
  const auto& worlds = ContentAssetsOf<Worlds::World>();
  return worlds.empty() ? nullptr : worlds.front();
}

const WorldTownFurnishing* FurnishingOf(const Worlds::World& world) { return TownGlobalManager::FurnishingOf(world); }

// The pieces in the order the player meets them: the top-level ones, then their follow-ups.
std::vector<const TownFurnishingObject*> PiecesInOrder(const WorldTownFurnishing& set) {
  std::vector<const TownFurnishingObject*> out;
  for (const TownFurnishingObject* piece : set.TownFurnishingObjects)
    if (piece) out.push_back(piece);
  for (const TownFurnishingObject* piece : set.TownFurnishingObjects)
    if (piece)
      for (const TownFurnishingObject* next : piece->townFurnishingObjectsToUnlockAfterBuy)
        if (next) out.push_back(next);
  return out;
}

// "bg/town-cottage" for the world named Cottage.
std::string GroundKey(const Worlds::World& world) {
  std::string key = "bg/town-";
  for (char c : world.Name) key += static_cast<char>(c == ' ' ? '-' : std::tolower(static_cast<unsigned char>(c)));
  return key;
}

engine::CanvasGroup* Look(const char* name, GameObject* piece, const std::string& spriteKey) {
  auto* go = GameObject::Create(name, piece->transform());
  Rect(go, {0, 0}, {1, 1});
  auto* group = go->AddComponent<engine::CanvasGroup>();
  auto* image = go->AddComponent<engine::Image>();
  image->SetSprite(Theme::SpriteFor(spriteKey));
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  return group;
}

GameObject* BuildPiece(engine::Transform* parent, const TownFurnishingObject& asset, Vec2 at) {
  auto* go = GameObject::Create("Furniture " + asset.Name, parent);
  Rect(go, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {kPieceSize, kPieceSize});
  auto* piece = go->AddComponent<FurnitureInTown>();
  piece->SetTownFurnishing(&asset, 0);
  piece->_BeforeCanvasGroup = Look("Before", go, BeforeLookKey(asset.ID));
  piece->_AfterCanvasGroup = Look("After", go, AfterLookKey(asset.ID));
  auto* snap = GameObject::Create("SnapPoint", go->transform());
  piece->_snapPoint = Rect(snap, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
  return go;
}

// One world's town interface: its ground and its furniture spread along it.
GameObject* BuildTownUI(engine::Transform* parent, const Worlds::World* world) {
  auto* go = GameObject::Create("TownUI " + (world ? world->Name : std::string()), parent);
  Rect(go, {0, 0}, {1, 1});
  auto* ground = GameObject::Create("Ground", go->transform());
  Rect(ground, {0, 0}, {1, 1});
  auto* picture = ground->AddComponent<engine::Image>();
  picture->SetSprite(Theme::SpriteFor(world ? GroundKey(*world) : std::string()));
  picture->SetColor(picture->sprite() ? engine::Color::White() : Theme::Colors::TownBackground);
  picture->SetRaycastTarget(false);
  const WorldTownFurnishing* set = world ? FurnishingOf(*world) : nullptr;
  if (!set) return go;
  const auto pieces = PiecesInOrder(*set);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    // From the characters in the middle outward, right and left in turn, so the pieces a player
    // buys first stand by the characters; two rows, near and far, so neighbours do not hide
    // each other.
    const float side = i % 2 == 0 ? 1.0f : -1.0f;
    const std::size_t ring = i / 2;
    const float y = ring % 2 == 0 ? -330.0f : -60.0f;
    BuildPiece(go->transform(), *pieces[i], {side * (kFirstPieceX + kPieceStepX * static_cast<float>(ring)), y});
  }
  return go;
}

GameObject* BuildTownSettings(engine::Transform* parent) {
  auto* go = GameObject::Create("TownSettings", parent);
  Rect(go, {0, 0}, {1, 1});
  auto* settings = go->AddComponent<TownSettings>();
  auto* container = GameObject::Create("TownUIContainer", go->transform());
  settings->_townUIContainer = Rect(container, {0, 0}, {1, 1});
  return go;
}

// A burst of sparks that rises and fades where a piece's picture lies.
GameObject* BuildUnlockFx(engine::Transform* parent) {
  auto* go = GameObject::Create("FurnitureUnlockFx", parent);
  Rect(go, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kPieceSize, kPieceSize});
  auto* group = go->AddComponent<engine::CanvasGroup>();
  auto* image = go->AddComponent<engine::Image>();
  image->SetSprite(Theme::SpriteFor("ui/glow"));
  image->SetRaycastTarget(false);
  for (int i = 0; i < 5; ++i) {
    auto* spark = GameObject::Create("Spark", go->transform());
    const float angle = static_cast<float>(i) * 1.2566f;
    Rect(spark, {0.5f, 0.5f}, {0.5f, 0.5f}, {std::cos(angle) * 120, std::sin(angle) * 120}, {70, 70});
    auto* s = spark->AddComponent<engine::Image>();
    s->SetSprite(Theme::SpriteFor("ui/spark"));
    s->SetRaycastTarget(false);
  }
  engine::tween::DOScale(*go->transform(), 1.4f, 0.8f);
  engine::tween::DOFade(*group, 0, 0.8f).SetDelay(0.3f);
  engine::Object::Destroy(go, 1.2f);
  return go;
}

}  // namespace

std::string AfterLookKey(const std::string& pieceId) { return "town/" + pieceId; }
std::string BeforeLookKey(const std::string& pieceId) { return "town/" + pieceId + "-before"; }

void RegisterTownTemplates() {
  auto& templates = engine::Engine::Current().templates;
  if (!templates.Has(kTownSettingsTemplate)) templates.Register(kTownSettingsTemplate, BuildTownSettings);
  if (!templates.Has(kUnlockFxTemplate)) templates.Register(kUnlockFxTemplate, BuildUnlockFx);
  for (const Worlds::World* world : ContentAssetsOf<Worlds::World>()) {
    if (!world || !world->TownUIReference().RuntimeKeyIsValid()) continue;
    const std::string& key = world->TownUIReference().key;
    if (templates.Has(key)) continue;
    templates.Register(key, [world](engine::Transform* parent) { return BuildTownUI(parent, world); });
  }
}

Background::UIBackgroundScroll* BuildTownBackground(TownManager& manager) {
  RegisterTownTemplates();
  auto* canvasObject = GameObject::Create("TownCanvas");
  canvasObject->AddComponent<engine::RectTransform>();
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(engine::Camera::main());
  canvas->SetSortingOrder(kTownSortingOrder);
  Game::SceneBuilders::AddPhoneCanvasScaler(canvasObject);

  auto* view = GameObject::Create("TownScrollView", canvasObject->transform());
  Rect(view, {0, 0}, {1, 1});
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->SetVertical(false);
  scroll->SetHorizontal(true);

  auto* content = GameObject::Create("TownBackground", view->transform());
  auto* rect = Rect(content, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kFirstWorldWidth, kTownHeight});
  auto* picture = content->AddComponent<engine::Image>();
  picture->SetColor(Theme::Colors::TownBackground);
  // The ground takes the finger that drags the town along.
  picture->SetRaycastTarget(true);
  scroll->SetContent(rect);

  auto* towns = GameObject::Create("Towns", content->transform());
  Rect(towns, {0, 0}, {1, 1});

  auto* background = view->AddComponent<Background::UIBackgroundScroll>();
  // Wired before Awake reads them: the component is added last for that.
  background->scrollRect = scroll;
  background->rectTransform = rect;
  background->firstWorldWidth = kFirstWorldWidth;
  background->restWorldWidth = kRestWorldWidth;
  background->firstWorld = FirstWorld();
  background->furnitureUnlockFxTemplate = kUnlockFxTemplate;
  background->leftInset = kFeatureButtonsWidth;
  manager._ParentForTemplateInstance = towns->transform();
  manager._UIBackgroundScroll = background;
  return background;
}

}  // namespace Town::Builders
