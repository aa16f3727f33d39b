/*
 * Assembles the world merging grid as one object tree: a root of the given size, with stretched
 * children for background, tiles, moving items and the treasure label. The controller and its
 * visuals sit together on the root, and the second half of the build hands them the children,
 * template names, tuning and sounds they work with.
 */
#include "board/builders/WorldGridBuilder.h"

#include "board/builders/TileAndItemTemplates.h"
#include "board/grids/WorldMergingGridController.h"
#include "board/grids/WorldMergingGridVisuals.h"
#include "core/ui/Theme.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Grids {

namespace {

// Anchors at the parent's corners with a zero size delta make the rect follow the parent's size,
// so only the root needs explicit measurements.
engine::RectTransform* Stretched(const char* name, engine::Transform* parent) {
  auto* rect = engine::GameObject::Create(name, parent)->AddComponent<engine::RectTransform>();
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetSizeDelta({0, 0});
  return rect;
}

}  // namespace

WorldMergingGridController* WorldGridBuilder::Build(engine::Transform* parent, float width, float height,
                                                    const DataContainer* tuning) {
  // Assigned inside the lambda through its reference capture, so the build has to run before
  // BuildScope returns.
  WorldMergingGridController* grid = nullptr;
  engine::Engine::Current().BuildScope([&] {
    auto* root = engine::GameObject::Create("WorldMergingGrid", parent);
    auto* rect = root->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({width, height});
    root->AddComponent<engine::CanvasGroup>();
    auto* visuals = root->AddComponent<WorldMergingGridVisuals>();
    grid = root->AddComponent<WorldMergingGridController>();
    auto* background = Stretched("Background", rect)->gameObject()->AddComponent<engine::Image>();
    // The background spans the whole grid, so it must not catch pointer input meant for the tiles.
    background->SetRaycastTarget(false);
    auto* tiles = Stretched("Tiles", rect);
    auto* moving = Stretched("MovingItems", rect);
    auto* label = Stretched("TreasureValue", rect)->gameObject()->AddComponent<engine::Text>();
    label->SetRaycastTarget(false);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    Theme::StyleText(label, Theme::TextRole::Heading, Theme::Surface::Picture);
    // The label starts hidden.
    label->gameObject()->SetActive(false);

    visuals->_DataContainer = tuning;
    grid->worldMergingGridVisuals = visuals;
    grid->_DataContainer = tuning;
    // Templates are referred to by name, so TileAndItemTemplates must have registered them before
    // the grid instantiates items or tiles.
    grid->_ItemTemplate = TileAndItemTemplates::kItem;
    grid->_TileTemplate = TileAndItemTemplates::kWorldTile;
    grid->_TilesContainer = tiles;
    grid->_TileContainerRectTransform = tiles;
    grid->_BackgroundImage = background;
    grid->_ParentForMovingItems = moving;
    grid->_TreasureItemValueText = label;
    grid->_SelectItemSound = AudioType::Zaznaczenie_przedmiotu;
    grid->_SwapItemsSound = AudioType::Dzwiek_zamiany_miejscami_przedmiotow;
    grid->_MergeWithHalfLockedItemSound = AudioType::Zmergowanie_z_zablokowanym_do_polowy_przedmiotem;
    grid->_MergeWithSameItemSound = AudioType::Zmergownaie_przedmiotu;
    grid->_UnlockNearblyTilesSound = AudioType::Odsloniecie_zaslonietych_przedmiotow;
    grid->_MergeSoftCurrencySound = AudioType::Zmergowanie_monet;
    grid->_MergeEnergyCurrencySound = AudioType::Zmergowanie_energii;
  });
  return grid;
}

}  // namespace Grids
