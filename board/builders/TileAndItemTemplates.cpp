/*
 * Builds the item and the two kinds of tile that the grids create by template name. Register adds
 * one builder per name, and a builder runs anew for each object asked for, so every tile and item
 * gets its own parts. A builder puts the main components on the root first, then adds the picture
 * layers from back to front and hands them to the visuals component. Items and tiles are separate
 * objects that meet in the tile's Slot child, where the item is placed.
 */
#include "board/builders/TileAndItemTemplates.h"

#include <string>

#include "board/items/ItemManager.h"
#include "board/items/ItemVisuals.h"
#include "board/tiles/BackpackTileManager.h"
#include "board/tiles/BackpackTileVisualsManager.h"
#include "board/tiles/WorldTileManager.h"
#include "board/tiles/WorldTileVisualsManager.h"
#include "core/database/AudioType.h"
#include "core/ui/Theme.h"
#include "engine/anim/Animator.h"
#include "engine/anim/BoolScaleClip.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingLayers.h"
#include "engine/ui/Text.h"

namespace Grids {

namespace {

// Stretched, the anchors span the parent and a zero size delta means exactly its size. With
// stretch off the anchors and size stay at their defaults and the caller must set them.
engine::RectTransform* Child(const char* name, engine::Transform* parent, bool stretch = true) {
  auto* rect = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
  if (stretch) {
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({1, 1});
    rect->SetSizeDelta({0, 0});
  }
  return rect;
}

// Raycasts are off by default, since a tile takes its touches through the root's image and a child
// on top would catch them first.
engine::Image* ChildImage(const char* name, engine::Transform* parent, bool raycast = false) {
  auto* image = Child(name, parent)->gameObject()->AddComponent<engine::Image>();
  image->SetRaycastTarget(raycast);
  return image;
}

engine::ParticleSystem* ChildFx(const char* name, engine::Transform* parent) {
  return Child(name, parent)->gameObject()->AddComponent<engine::ParticleSystem>();
}

// A corner mark of an item, a third of its size, set a little inside the corner.
engine::RectTransform* Corner(const char* name, engine::Transform* parent, engine::Vec2 anchor, const char* sprite) {
  auto* rect = Child(name, parent, false);
  rect->SetAnchorMin(anchor);
  rect->SetAnchorMax(anchor);
  const float size = TileAndItemTemplates::kTileSize / 3;
  rect->SetSizeDelta({size, size});
  // Moves the mark inwards from its corner by 0.4 of its size: right and up from anchor 0, left
  // and down from anchor 1. If a tile were 150, the mark would be 50 and move 20.
  rect->SetAnchoredPosition({(anchor.x > 0.5f ? -1.0f : 1.0f) * size * 0.4f, (anchor.y > 0.5f ? -1.0f : 1.0f) * size * 0.4f});
  auto* image = rect->gameObject()->AddComponent<engine::Image>();
  image->SetRaycastTarget(false);
  image->SetSprite(Theme::SpriteFor(sprite));
  image->SetPreserveAspect(true);
  return rect;
}

// An effect of the theme: sparks of `color` from the middle of its tile.
engine::ParticleSystem* Fx(const char* name, engine::Transform* parent, engine::Color color, int count, bool loop) {
  engine::ParticleSystem* fx = ChildFx(name, parent);
  engine::ParticleLook look;
  look.sprite = Theme::SpriteFor(Theme::Sprites::Spark);
  look.glow = Theme::SpriteFor(Theme::Sprites::Glow);
  look.color = color;
  look.count = count;
  look.loop = loop;
  fx->SetLook(look);
  return fx;
}

// Adds just the layers that are missing, so a second registration makes no duplicates. When both
// are new, the items' resting layer comes after the tiles' one.
void EnsureLayers() {
  auto& layers = engine::SortingLayers::Current();
  for (const char* name : {"Tile", ItemVisuals::kRestingLayer})
    if (layers.IndexOf(name) < 0) layers.Add(name);
}

engine::GameObject* BuildItem(engine::Transform* parent, const DataContainer* tuning) {
  auto* root = engine::GameObject::Create("Item", parent);
  auto* rect = root->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({TileAndItemTemplates::kTileSize, TileAndItemTemplates::kTileSize});
  root->AddComponent<engine::Canvas>();
  auto* animator = root->AddComponent<engine::Animator>();
  // Visuals and manager go on the root before the children exist; the links to the children follow
  // once those are created.
  auto* visuals = root->AddComponent<ItemVisuals>();
  auto* manager = root->AddComponent<ItemManager>();

  // The icon hangs under its own transform, so an animation of it moves the picture and leaves the
  // corner marks still.
  auto* animation = Child("Animation", rect);
  auto* icon = ChildImage("Icon", animation);
  icon->SetPreserveAspect(true);
  auto* noIcon = Child("NoIconText", rect)->gameObject()->AddComponent<engine::Text>();
  noIcon->SetRaycastTarget(false);
  noIcon->SetAlignment(engine::TextAnchor::MiddleCenter);
  Theme::StyleText(noIcon, Theme::TextRole::Small, Theme::Surface::Picture);
  noIcon->gameObject()->SetActive(false);
  // The marks share out the corners: tick and crown the bottom left, the duplicate badge the top
  // right, the wand star the top left and the cooldown clock the bottom right.
  auto* tick = Corner("ReadyToPick", rect, {0, 0}, "ui/tick");
  auto* crown = Corner("FullyMerged", rect, {0, 0}, "ui/crown");
  auto* badge = Corner("Duplicate", rect, {1, 1}, "icon/extra-currency-gems");
  auto* badgeAnimator = badge->gameObject()->AddComponent<engine::Animator>();
  auto* star = Corner("WandStar", rect, {0, 1}, "icon/extra-currency-stars");
  for (int i = 0; i < TileAndItemTemplates::kWandFillParts; ++i) {
    // The uses left, as a row of sparks under the star.
    auto* part = Child(("Fill" + std::to_string(i + 1)).c_str(), star, false);
    part->SetAnchorMin({0, 0});
    // All parts start at the left edge and each is longer than the last: with four parts they
    // would end at 1/4, 1/2, 3/4 and the full width. The cast matters, as whole-number division
    // would give 0 for all but the last.
    part->SetAnchorMax({static_cast<float>(i + 1) / TileAndItemTemplates::kWandFillParts, 0.3f});
    part->SetOffsetMin({0, 0});
    part->SetOffsetMax({0, 0});
    auto* spark = part->gameObject()->AddComponent<engine::Image>();
    spark->SetSprite(Theme::SpriteFor(Theme::Sprites::Bar));
    spark->SetType(engine::Image::Type::Sliced);
    spark->SetColor(Theme::Colors::Accent);
    spark->SetRaycastTarget(false);
    part->gameObject()->SetActive(false);
    // Kept in order of length, so entry i stands for i + 1 parts of the bar.
    visuals->_WandStarFillParts.emplace_back(part->gameObject());
  }
  // Hides the fill parts with it, whatever their own state, because they are its children.
  star->gameObject()->SetActive(false);
  auto* clock = Corner("CooldownClock", rect, {1, 0}, Theme::Sprites::Clock);
  clock->GetComponent<engine::Image>()->SetColor(Theme::Colors::Panel);
  auto* fill = ChildImage("Fill", clock);
  fill->SetSprite(Theme::SpriteFor(Theme::Sprites::Clock));
  fill->SetColor(Theme::Colors::Timer);
  // A filled image can show a part of its circle, so the face can run over the plain clock behind
  // it.
  fill->SetType(engine::Image::Type::Filled);
  clock->gameObject()->SetActive(false);

  visuals->_DataContainer = tuning;
  visuals->_ItemManager = manager;
  visuals->_Animator = animator;
  visuals->_DuplicateAnimator = badgeAnimator;
  visuals->_IconImage = icon;
  visuals->_AnimationTransform = animation;
  visuals->_NoItemIconText = noIcon;
  visuals->_ReadyToPickRect = tick;
  visuals->_FullyMergedRect = crown;
  visuals->_DuplicateRect = badge;
  visuals->_WandStar = star->gameObject();
  visuals->_CooldownClock = clock->gameObject();
  visuals->_CooldownFill = fill;
  // Created last, so its sparks lie over the icon and the marks.
  visuals->_WandParticles = Fx("WandParticles", rect, Theme::Colors::Highlight, 10, false);

  manager->DataContainer = tuning;
  manager->_AppearDuplicateSound = AudioType::Pojawienie_sie_duplikatu;
  manager->_DuplicateUnlockSound = AudioType::Klikniecie_przycisku_odblokowania_duplikatu_za_diamenty;
  manager->_ChestDropEnergySound = AudioType::Dropienie_energii_zeskrzynki;
  manager->_ChestDropCoinsSound = AudioType::Dropienie_monet_zeskrzynki;
  manager->_GetCoinsFromGridSound = AudioType::Zmergowanie_monet;
  manager->_GetEnergyFromGridSound = AudioType::Zmergowanie_energii;
  return root;
}

// The parts both tile kinds share; returns the slot items are placed in.
template <class TTile, class TVisuals>
engine::RectTransform* BuildTileBase(engine::GameObject* root, TTile* tile, TVisuals* visuals,
                                     const DataContainer* tuning) {
  // This is the rect of the tile's root, and it is what gets returned: the callers hang their
  // layers and the Slot child under it. It comes first because those children stretch over it.
  auto* rect = root->AddComponent<engine::RectTransform>();
  rect->SetSizeDelta({TileAndItemTemplates::kTileSize, TileAndItemTemplates::kTileSize});
  auto* canvas = root->AddComponent<engine::Canvas>();
  // The tile's own image only catches touches; its background child is what shows.
  auto* main = root->AddComponent<engine::Image>();
  main->SetRaycastTarget(true);
  main->SetColor(engine::Color::Clear());
  tile->_canvas = canvas;
  tile->_mainImage = main;
  tile->_TileVisualsManager = visuals;
  visuals->_DataContainer = tuning;
  visuals->_TileManager = tile;
  return rect;
}

engine::GameObject* BuildWorldTile(engine::Transform* parent, const DataContainer* tuning) {
  auto* root = engine::GameObject::Create("WorldTile", parent);
  // The visuals first: the tile's creation step already asks them for its look.
  auto* visuals = root->AddComponent<WorldTileVisualsManager>();
  auto* tile = root->AddComponent<WorldTileManager>();
  auto* rect = BuildTileBase(root, tile, visuals, tuning);
  // From here on the order of creation is the order of drawing: background, highlight, frame,
  // glow, sparks, the item's slot and the lock on top.
  auto* background = ChildImage("Background", rect);
  // Pulled in by 3 on each side, which leaves a gap of 6 between two tiles laid edge to edge.
  background->rectTransform()->SetOffsetMin({3, 3});
  background->rectTransform()->SetOffsetMax({-3, -3});
  background->SetSprite(Theme::SpriteFor(Theme::Sprites::Tile));
  background->SetType(engine::Image::Type::Sliced);
  background->SetColor(Theme::TileColor(Theme::TileLook::Empty));
  visuals->_BackgroundTileImage = background;
  visuals->_SecondBackgroundTileImage = ChildImage("Highlight", rect);
  visuals->_SecondBackgroundTileImage->SetType(engine::Image::Type::Sliced);
  visuals->_SecondBackgroundTileImage->SetColor(Theme::TileColor(Theme::TileLook::Mergeable));
  // Starts hidden and without a sprite; the two sprites set next are there for the visuals to put
  // on it.
  visuals->_SecondBackgroundTileImage->gameObject()->SetActive(false);
  // A ready item and the twins of the selected one light their tile up green.
  visuals->_ReadyToPickSprite = Theme::SpriteFor(Theme::Sprites::Tile);
  visuals->_SameAsSelectedSprite = Theme::SpriteFor(Theme::Sprites::Card);
  auto* selected = ChildImage("Selected", rect);
  selected->SetSprite(Theme::SpriteFor(Theme::Sprites::TileFrame));
  selected->SetType(engine::Image::Type::Sliced);
  selected->SetColor(Theme::TileColor(Theme::TileLook::Selected));
  visuals->_SelectedTileImage = selected;
  visuals->_SelectedTileAnimator = selected->gameObject()->AddComponent<engine::Animator>();
  selected->gameObject()->AddComponent<engine::BoolScaleClip>();
  visuals->_SelectedCanvasGroup = selected->gameObject()->AddComponent<engine::CanvasGroup>();
  auto* glow = Child("MergeGlow", rect);
  glow->gameObject()->AddComponent<engine::Animator>();
  auto* glowImage = glow->gameObject()->AddComponent<engine::Image>();
  glowImage->SetSprite(Theme::SpriteFor(Theme::Sprites::Glow));
  glowImage->SetColor(Theme::TileColor(Theme::TileLook::Mergeable));
  glowImage->SetRaycastTarget(false);
  // Whatever the field's name suggests, this is a glow picture with an animator, not a particle
  // system, and it is handed over as a whole object.
  visuals->_ParticlesOnItemsCanBeMergable = glow->gameObject();
  // A merge bursts in gold; a half-locked merge and a chest in softer sparks; a bomb's threat flickers red.
  visuals->_ParticlesOnMerged = Fx("MergedFx", rect, Theme::Colors::Accent, 16, false);
  visuals->_ParticlesOnHalfMerged = Fx("HalfMergedFx", rect, Theme::Colors::TileHalfLocked, 12, false);
  visuals->_ParticlesChestStars = Fx("ChestStarsFx", rect, Theme::Colors::Stars, 10, false);
  // The one looping effect of the tile: it is set to go on, while the others burst once.
  visuals->_bombThreatFx = Fx("BombThreatFx", rect, Theme::Colors::Warning, 8, true);
  auto* slot = Child("Slot", rect);
  visuals->_ItemSlot = slot;
  tile->_TileSlot = slot;
  // The lock overlay lies over the item it locks.
  visuals->_ForegroundTileImage = ChildImage("Foreground", rect);
  visuals->_ForegroundTileImage->gameObject()->SetActive(false);
  tile->_BombExplode = AudioType::Wybuch_bomby;
  return root;
}

// The plainer tile: it has the same base and the same back-to-front order as the world tile, but
// no merge glow and no sparks.
engine::GameObject* BuildBackpackTile(engine::Transform* parent, const DataContainer* tuning) {
  auto* root = engine::GameObject::Create("BackpackTile", parent);
  auto* visuals = root->AddComponent<BackpackTileVisualsManager>();
  auto* tile = root->AddComponent<BackpackTileManager>();
  auto* rect = BuildTileBase(root, tile, visuals, tuning);
  visuals->_NextToUnlockSprite = Theme::SpriteFor("tile/backpack-for-sale");
  visuals->_BackgroundTileImage = ChildImage("Background", rect);
  visuals->_BackgroundTileImage->SetType(engine::Image::Type::Sliced);
  visuals->_SecondBackgroundTileImage = ChildImage("Highlight", rect);
  visuals->_SecondBackgroundTileImage->SetColor(Theme::TileColor(Theme::TileLook::Mergeable));
  auto* selected = ChildImage("Selected", rect);
  selected->SetSprite(Theme::SpriteFor(Theme::Sprites::TileFrame));
  selected->SetType(engine::Image::Type::Sliced);
  selected->SetColor(Theme::TileColor(Theme::TileLook::Selected));
  visuals->_SelectedTileImage = selected;
  visuals->_SelectedCanvasGroup = selected->gameObject()->AddComponent<engine::CanvasGroup>();
  tile->_TileSlot = Child("Slot", rect);
  visuals->_ForegroundTileImage = ChildImage("Foreground", rect);
  return root;
}

}  // namespace

void TileAndItemTemplates::Register(engine::TemplateRegistry& registry, const DataContainer* tuning) {
  // Before the registrations, so the layers exist by the time a builder runs.
  EnsureLayers();
  // The builders run later and copy just the pointer, so the tuning data must live as long as the
  // templates are in use.
  registry.Register(kItem, [tuning](engine::Transform* parent) { return BuildItem(parent, tuning); });
  registry.Register(kWorldTile, [tuning](engine::Transform* parent) { return BuildWorldTile(parent, tuning); });
  registry.Register(kBackpackTile, [tuning](engine::Transform* parent) { return BuildBackpackTile(parent, tuning); });
}

}  // namespace Grids
