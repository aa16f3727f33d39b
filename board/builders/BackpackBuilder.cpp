/*
 * Builds the backpack panel from the back forwards: shade, window, title, grid, buy buttons and
 * close button, since later siblings are drawn over earlier ones. Everything visible hangs under
 * the Content child, which is what gets switched on and off, while the manager sits on the panel
 * above it. The grid controller and the slot-buying component each get a pointer to the other, so
 * both must exist before the wiring is complete. The panel is returned hidden and has to be shown
 * by whoever holds the manager.
 */
#include "board/builders/BackpackBuilder.h"

#include "board/backpack/BackpackManager.h"
#include "board/backpack/BackpackMergingGridController.h"
#include "board/backpack/BackpackSlotsBuying.h"
#include "board/builders/TileAndItemTemplates.h"
#include "core/localization/Localization.h"
#include "core/ui/Theme.h"
#include "core/ui/ThemeWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Grids {

namespace {

using Theme::Widgets::Label;
using Theme::Widgets::Rect;
using Theme::Widgets::ThemedButton;

constexpr int kColumns = 5;
constexpr int kRows = 6;
// The grid takes 5 * 140 = 700 of the 880 width and 6 * 140 = 840 of the 1420 height, leaving 90
// at each side and 580 in height for the title and the buy buttons.
constexpr float kWindowWidth = 880.0f;
constexpr float kWindowHeight = 1420.0f;

engine::RectTransform* Stretched(const char* name, engine::Transform* parent) {
  auto* go = engine::GameObject::Create(name, parent);
  return Rect(go, {0, 0}, {1, 1});
}

// A buy button with the currency's picture over its price.
engine::Button* PriceButton(const char* name, engine::Transform* parent, Theme::ButtonKind kind, const char* icon,
                            engine::Text*& price) {
  // The label is created with a placeholder "0" and handed out through price, so the buying
  // component can write the real amount into it.
  auto* button = ThemedButton(name, parent, kind, icon, "0", {0.5f, 0}, {0, 120}, {300, 170}, {0.7f, 0.52f});
  price = button->GetComponentInChildren<engine::Text>(true);
  return button;
}

}  // namespace

BackpackManager* BackpackBuilder::Build(engine::Transform* parent, const DataContainer* tuning,
                                        std::function<void()> close) {
  auto* panelRect = Stretched("BackpackPanel", parent);
  // On the panel, not on Content, so hiding the window leaves the manager's own object active.
  auto* manager = panelRect->gameObject()->AddComponent<BackpackManager>();
  auto* content = Stretched("Content", panelRect);
  manager->content = content;
  // The shade keeps taps off the screen under the window.
  auto* shade = content->gameObject()->AddComponent<engine::Image>();
  shade->SetColor(Theme::Colors::Shade);
  shade->SetRaycastTarget(true);

  auto* windowGo = engine::GameObject::Create("Window", content);
  auto* window = Rect(windowGo, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {kWindowWidth, kWindowHeight});
  auto* face = Theme::Panel(windowGo, Theme::PanelKind::Window);
  face->SetRaycastTarget(true);
  // Left of the close button, which sits in the window's corner.
  Label("Title", window, Localization::GetTranslation("BACKPACK"), Theme::TextRole::Heading, Theme::Surface::Light, {0.5f, 1}, {-40, -90},
        {kWindowWidth - 300, 110});

  auto* gridGo = engine::GameObject::Create("BackpackGrid", window);
  auto* gridRect = Rect(gridGo, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {kColumns * kSlotSize, kRows * kSlotSize});
  gridGo->AddComponent<engine::CanvasGroup>();
  auto* grid = gridGo->AddComponent<BackpackMergingGridController>();
  auto* background = Stretched("Background", gridRect)->gameObject()->AddComponent<engine::Image>();
  background->SetRaycastTarget(false);
  background->SetColor({1, 1, 1, 0.35f});
  auto* tiles = Stretched("Tiles", gridRect);
  grid->_DataContainer = tuning;
  // The grid gets template names, not objects; the names must be registered before it creates
  // tiles.
  grid->_ItemTemplate = TileAndItemTemplates::kItem;
  grid->_TileTemplate = TileAndItemTemplates::kBackpackTile;
  grid->_TilesContainer = tiles;
  grid->_TileContainerRectTransform = tiles;
  grid->_BackgroundImage = background;
  manager->_backpackMergingGridController = grid;

  auto* buying = window->gameObject()->AddComponent<Backpack::UI::BackpackSlotsBuying>();
  engine::Text* softPrice = nullptr;
  engine::Text* hardPrice = nullptr;
  buying->BuySlotForSoftButton = PriceButton("BuySlotForCoins", window, Theme::ButtonKind::Primary,
                                             "icon/extra-currency-coins", softPrice);
  buying->BuySlotForHardButton = PriceButton("BuySlotForGems", window, Theme::ButtonKind::Secondary,
                                             "icon/extra-currency-gems", hardPrice);
  buying->_SoftPriceText = softPrice;
  buying->_HardPriceText = hardPrice;
  buying->backpackMergingGridController = grid;
  // Both buttons lead to the same handler on the buying component.
  for (engine::Button* button : {buying->BuySlotForSoftButton.get(), buying->BuySlotForHardButton.get()})
    Theme::Widgets::OnClick(button, buying, &Backpack::UI::BackpackSlotsBuying::OnBuySlotClicked);
  grid->_backpackSlotsBuying = buying;

  auto* closeButton = ThemedButton("CloseButton", window, Theme::ButtonKind::Danger, "icon/button-close", "", {1, 1},
                                   {-70, -70}, {120, 120}, {0.62f, 0.62f});
  // Held by copy, since the click comes after Build has returned; an empty function is skipped, as
  // calling it would throw.
  closeButton->onClick.Add([close] {
    if (close) close();
  });
  grid->_closeButton = closeButton;

  // A checked reference, because the event may fire after the content is destroyed.
  engine::Ref<engine::RectTransform> contentRef(content);
  manager->HideEvents.Add([contentRef] {
    if (contentRef) contentRef->gameObject()->SetActive(false);
  });
  content->gameObject()->SetActive(false);
  return manager;
}

}  // namespace Grids
