/*
 * Builds the collection book's window under the given parent and wires its buttons.
 * PagesFromContent sorts the database's chains into pages; the row builders then make a fixed set
 * of rows that all pages share, while the strip gets one button per page. The parts are made
 * first, then handed to the UICollection component, and the arrow and close callbacks are added at
 * the end. No page is filled here: that happens when the book's Start opens the first one.
 */
#include "screens/collection/builders/CollectionBookBuilder.h"

#include <string>
#include <vector>

#include "core/database/GameData.h"
#include "core/database/content/Item.h"
#include "core/database/content/ItemCategory.h"
#include "core/database/content/World.h"
#include "core/database/content/WorldList.h"
#include "core/ui/ThemeWidgets.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "screens/collection/UICollection.h"
#include "screens/collection/builders/PopupParts.h"

namespace Collection::Builders {

namespace {

using engine::Vec2;

constexpr Vec2 kWindow{1020, 1760};
// Leaves 40 free on either side of the 1020 wide window.
constexpr float kRowWidth = 940;
// Four slots with double gaps between them take 4 * 150 + 3 * 32 = 696, which fits the row's 940.
constexpr float kSlot = 150;
constexpr float kGap = 16;
constexpr float kNameHeight = 64;
// Also the most chains a page can show, since ShowNewWorld loops over the rows and not over the
// chains.
constexpr int kChainRows = 3;
// Three full lines of four; a longer chain shows its first twelve items.
constexpr int kSlotsPerRow = 12;
constexpr int kBagsPerRow = 3;

// A row's height for one, two or three lines of slots.
constexpr float RowHeight(int lines) { return kNameHeight + lines * (kSlot + kGap) + kGap; }

// `chains` and `pictures` run in parallel: index i in both is page i, so the two are always pushed
// together.
struct Pages {
  std::vector<std::vector<const ::ItemCategory*>> chains;  // per page
  std::vector<std::string> pictures;                       // the world button's picture
  const ::ItemCategory* softCurrency = nullptr;
  const ::ItemCategory* bags = nullptr;
};

// A page per world of the world list with the chains that belong to it, then the currency page
// led by the coins chain.
Pages PagesFromContent() {
  Pages pages;
  const auto* db = GameData::Instance() ? GameData::Instance()->DatabaseReferences : nullptr;
  if (!db || !db->ItemCategoryContainer()) return pages;
  const auto& chains = db->ItemCategoryContainer()->Items;
  std::vector<const ::ItemCategory*> currencies;
  for (const auto* chain : chains) {
    // The first bag chain found is used for every generator row; later ones are ignored.
    if (chain->ItemType() == ItemType::BAG && !pages.bags) pages.bags = chain;
    // Leaving out empty currency chains is what allows front() here and back() further down
    // without another check.
    if (chain->ItemType() != ItemType::CURRENCY || chain->ItemInCategories().empty()) continue;
    const ::Item* first = chain->ItemInCategories().front().Item();
    if (first && first->CurrencyType() == CurrencyType::SOFT && !pages.softCurrency) {
      pages.softCurrency = chain;
      // The coins chain must lead its page: ShowNewWorld recognises the currency page by comparing
      // the first chain with softCurrencyCategory. The other currency chains keep their database
      // order behind it.
      currencies.insert(currencies.begin(), chain);
    } else {
      currencies.push_back(chain);
    }
  }
  if (db->WorldList())
    for (const auto* world : db->WorldList()->worlds()) {
      std::vector<const ::ItemCategory*> own;
      for (const auto* chain : chains)
        if (chain->AssociatedWorld() == world && chain->ItemType() == ItemType::BASIC) own.push_back(chain);
      // A world without a basic chain gets neither a page nor a button.
      if (own.empty()) continue;
      pages.chains.push_back(own);
      // The button wears the last item of the world's first chain; the key stays empty if there is
      // none.
      const ::Item* last = own.front()->ItemInCategories().empty() ? nullptr : own.front()->ItemInCategories().back().Item();
      pages.pictures.push_back(last ? last->iconReference.key : "");
    }
  if (!currencies.empty()) {
    pages.chains.push_back(currencies);
    const ::Item* coins = currencies.front()->ItemInCategories().back().Item();
    pages.pictures.push_back(coins ? coins->iconReference.key : "");
  }
  return pages;
}

// A gift over a slot: the currency it pays and a count pill under it.
engine::GameObject* Gift(engine::Transform* slot, const char* name, const char* icon, engine::Ref<engine::Text>& amount,
                         float size) {
  auto* gift = Rect(name, slot, {0.5f, 0.5f}, {0, 0}, {kSlot, kSlot});
  // The name decides the look: only a gift called FinalGift gets the glow behind its icon.
  if (std::string(name) == "FinalGift") {
    Picture(gift, "Glow", Theme::Sprites::Glow, {0.5f, 0.5f}, {0, 0}, {kSlot, kSlot});
  }
  Picture(gift, "Icon", icon, {0.5f, 0.55f}, {0, 0}, {size, size});
  auto* pill = Rect("Amount", gift, {0.5f, 0}, {0, 24}, {110, 46});
  Theme::Panel(pill->gameObject(), Theme::PanelKind::Pill)->SetRaycastTarget(false);
  // Handed back through the reference because UIItem::Setup writes the prize into this text later.
  amount = Label(pill, "Text", {0.5f, 0.5f}, {0, 0}, {110, 46}, Theme::TextRole::Small,
                 Theme::PanelStyleFor(Theme::PanelKind::Pill).surface);
  // Gifts start hidden; UIItem::Setup shows the one that applies.
  gift->gameObject()->SetActive(false);
  return gift->gameObject();
}

UIItem* BuildItemSlot(engine::Transform* parent) {
  auto* rect = Rect("UIItem", parent, {0, 1}, {0, 0}, {kSlot, kSlot});
  auto* go = rect->gameObject();
  auto* tile = go->AddComponent<engine::Image>();
  tile->SetSprite(Theme::SpriteFor(Theme::Sprites::Tile));
  tile->SetColor(Theme::TileColor(Theme::TileLook::Empty));
  auto* background = Fill("ItemBackground", rect, 6);
  Theme::Panel(background->gameObject(), Theme::PanelKind::Card)->SetColor(Theme::TileColor(Theme::TileLook::Mergeable));
  // The decoration takes no raycasts, so a tap reaches the slot's button.
  background->gameObject()->GetComponent<engine::Image>()->SetRaycastTarget(false);
  auto* icon = Picture(rect, "Icon", "", {0.5f, 0.5f}, {0, 0}, {kSlot - 24, kSlot - 24});
  auto* mark = QuestionMark(rect, {kSlot - 40, kSlot - 40});
  auto* loading = LoadingImage(rect, {kSlot, kSlot});
  // The button is added before the slot so the slot finds it when it wires its tap.
  auto* button = go->AddComponent<engine::Button>();
  // Stays off until UIItem::Setup finds an unclaimed gift to tap.
  button->SetInteractable(false);
  engine::Ref<engine::Text> giftAmount, finalAmount;
  auto* standard = Gift(rect, "StandardGift", "icon/coins-2", giftAmount, 96);
  auto* final = Gift(rect, "FinalGift", "icon/gems-3", finalAmount, 110);
  auto* slot = go->AddComponent<UIItem>();  // Awake runs now: every part it wires is in place
  slot->image = icon;
  slot->questionMark = mark;
  slot->itemBackground = background->gameObject();
  slot->standardGift = standard;
  slot->finalGift = final;
  // Child 0 of the standard gift is its icon, because the glow, which would come before it, is
  // made for the final gift alone. Adding a part ahead of the icon in Gift would break this
  // lookup.
  slot->giftImage = standard->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>();
  slot->loadingImage = loading;
  slot->giftPrizeText = giftAmount;
  slot->finalPrizeText = finalAmount;
  // Must be set before WireButton, which does nothing when the slot has no button.
  slot->button = button;
  slot->WireButton();
  // Comes after the parts are assigned, since ResetItem skips those that are not.
  slot->ResetItem();
  return slot;
}

UIItemCategory* BuildChainRow(engine::Transform* parent, std::vector<engine::Ref<UIItem>>& allSlots) {
  auto* rect = Rect("UIItemCategory", parent, {0, 1}, {0, 0}, {kRowWidth, RowHeight(2)});
  auto* row = rect->gameObject()->AddComponent<UIItemCategory>();
  Theme::Panel(rect->gameObject(), Theme::PanelKind::Card)->SetRaycastTarget(false);
  row->categoryName = Label(rect, "CategoryName", {0.5f, 1}, {0, -kNameHeight / 2}, {kRowWidth - 40, kNameHeight},
                            Theme::TextRole::Heading, Theme::PanelStyleFor(Theme::PanelKind::Card).surface);
  auto* area = Fill("Items", rect);
  // Shorter than the row by the name's strip. A two-line row is 412 high, which leaves 348: a top
  // padding of 16, two slots of 150, and a gap of 16 after each.
  area->SetSizeDelta({0, -kNameHeight});
  auto* grid = area->gameObject()->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = {kSlot, kSlot};
  // The vertical gap has to match the one RowHeight counts, or the lines would no longer fit the
  // row; the horizontal gap is free to differ.
  grid->spacing = {kGap * 2, kGap};
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  // The same constant sets the columns and the point where UIItemCategory grows the row, so the
  // fifth item starts a new line just as the height changes.
  grid->constraintCount = UIItemCategory::firstIndexInSecondRow;
  grid->childAlignment = engine::TextAnchor::UpperCenter;
  grid->padding.top = kGap;
  for (int i = 0; i < kSlotsPerRow; ++i) {
    row->items.push_back(BuildItemSlot(area));
    // Collects the slots of all rows in page order, so the first is the top row's first slot.
    allSlots.push_back(row->items.back());
  }
  // The values follow SizeData's field order, which is normal, smaller, big: 412 for two lines,
  // 246 for one and 578 for three.
  row->categoryHeightData = {rect, RowHeight(2), RowHeight(1), RowHeight(3)};
  // The slot area hangs under the name whatever the row's height.
  row->itemsPlacementSizeData = {area, -kNameHeight / 2, -kNameHeight / 2, -kNameHeight / 2};
  return row;
}

UIGenerator* BuildGeneratorRow(engine::Transform* parent, const ::ItemCategory* bags) {
  constexpr float height = kSlot + 2 * kGap;
  auto* rect = Rect("UIGenerator", parent, {0, 1}, {0, 0}, {kRowWidth, height});
  Theme::Panel(rect->gameObject(), Theme::PanelKind::Pill)->SetRaycastTarget(false);
  auto* generator = rect->gameObject()->AddComponent<UIGenerator>();
  // May be null when the content has no bag chain; ShowNewGenerator then finds no bags and hides
  // the row.
  generator->bagCategory = bags;
  generator->title = Label(rect, "Title", {0, 0.5f}, {220, 0}, {400, height}, Theme::TextRole::Body,
                           Theme::PanelStyleFor(Theme::PanelKind::Pill).surface, engine::TextAnchor::MiddleLeft);
  for (int i = 0; i < kBagsPerRow; ++i) {
    // Counted back from the right edge so that the last bag is nearest to it: offsets of -432,
    // -266 and -100 for the three icons.
    auto* iconRect = Rect("UIGeneratorIcon", rect, {1, 0.5f}, {-100.0f - (kBagsPerRow - 1 - i) * (kSlot + kGap), 0},
                          {kSlot, kSlot});
    auto* tile = iconRect->gameObject()->AddComponent<engine::Image>();
    tile->SetSprite(Theme::SpriteFor(Theme::Sprites::Tile));
    tile->SetColor(Theme::TileColor(Theme::TileLook::Empty));
    tile->SetRaycastTarget(false);
    auto* icon = iconRect->gameObject()->AddComponent<UIGeneratorIcon>();
    icon->itemImage = Picture(iconRect, "Icon", "", {0.5f, 0.5f}, {0, 0}, {kSlot - 24, kSlot - 24});
    icon->questionMark = QuestionMark(iconRect, {kSlot - 40, kSlot - 40});
    icon->loadingImage = LoadingImage(iconRect, {kSlot, kSlot});
    icon->SetupAsLocked();
    generator->generatorsIcons.push_back(icon);
  }
  return generator;
}

// One face of a world button: its plate, the world's picture, and a question mark.
UICollectionButton::ImageData Face(engine::Transform* button, const char* name, Theme::PanelKind plate,
                                   const std::string& picture) {
  auto* rect = Fill(name, button);
  Theme::Panel(rect->gameObject(), plate)->SetRaycastTarget(false);
  UICollectionButton::ImageData face;
  face.buttonImage = rect->gameObject();
  face.categoryImage = Picture(rect, "Picture", picture, {0.5f, 0.5f}, {0, 0}, {120, 120})->gameObject();
  face.questionMark = QuestionMark(rect, {110, 110});
  return face;
}

}  // namespace

engine::GameObject* BuildCollectionBook(engine::Transform* parent) {
  auto* root = engine::GameObject::Create("UICollection", parent);
  auto* window = Theme::Widgets::ModalWindow(root, kWindow, 40);
  const Pages pages = PagesFromContent();
  const auto lightSurface = Theme::PanelStyleFor(Theme::PanelKind::Window).surface;

  auto* title = Label(window, "WorldName", {0.5f, 1}, {0, -80}, {700, 120}, Theme::TextRole::Title, lightSurface);
  engine::Button* close =
      IconButton(window, "CloseButton", {1, 1}, {-70, -70}, {120, 120}, Theme::ButtonKind::Danger, "icon/button-close");

  // The offset is the 160 kept for the title plus half the height of 1320, so the page runs from
  // 160 to 1480 below the window's top and ends above the button strip.
  auto* page = Rect("Page", window, {0.5f, 1}, {0, -160 - 660}, {kRowWidth, 1320});
  auto* layout = page->gameObject()->AddComponent<engine::VerticalLayoutGroup>();
  layout->spacing = kGap;
  layout->childForceExpandHeight = false;
  layout->childForceExpandWidth = false;
  layout->childAlignment = engine::TextAnchor::UpperCenter;

  std::vector<engine::Ref<UIItem>> slots;
  std::vector<engine::Ref<UIItemCategory>> rows;
  std::vector<engine::Ref<UIGenerator>> generators;
  for (int i = 0; i < kChainRows; ++i) {
    rows.push_back(BuildChainRow(page, slots));
    // Children are added in the order chain 0, generator 0, chain 1, chain 2, generator 1.
    // ShowNewWorld relies on this pairing when it takes generator i / 2 for an even row i.
    if (i % 2 == 0) generators.push_back(BuildGeneratorRow(page, pages.bags));
  }

  // The strip of world buttons along the bottom of the window.
  auto* strip = Rect("BottomButtons", window, {0.5f, 0}, {0, 110}, {kRowWidth, 170});
  std::vector<engine::Ref<UICollectionButton>> worldButtons;
  const float step = 220;
  // Centres the buttons on the strip: four pages give -330, -110, 110 and 330. With no pages the
  // unsigned subtraction wraps, but the loop does not run and the value goes unused.
  const float left = -step * static_cast<float>(pages.chains.size() - 1) / 2;
  for (std::size_t i = 0; i < pages.chains.size(); ++i) {
    auto* rect = Rect("UICollectionButton", strip, {0.5f, 0.5f}, {left + step * static_cast<float>(i), 0}, {200, 160});
    auto* hit = rect->gameObject()->AddComponent<engine::Image>();
    // An invisible image gives the button an area to press, as the plates drawn by Face take no
    // raycasts.
    hit->SetColor(engine::Color::Clear());
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    auto* world = rect->gameObject()->AddComponent<UICollectionButton>();
    world->button = button;
    world->categories = pages.chains[i];
    world->defaultImage = Face(rect, "Default", Theme::PanelKind::Card, pages.pictures[i]);
    world->clickedImage = Face(rect, "Clicked", Theme::PanelKind::Badge, pages.pictures[i]);
    // Both faces lie on the same spot, so one has to start hidden; SetDefaultSprite and
    // SetClickedSprite swap them later.
    world->clickedImage.buttonImage->SetActive(false);
    worldButtons.push_back(world);
  }
  auto* leftArrow = IconButton(window, "LeftButton", {0, 0}, {60, 110}, {90, 90}, Theme::ButtonKind::Round, "icon/button-town");
  auto* rightArrow =
      IconButton(window, "RightButton", {1, 0}, {-60, 110}, {90, 90}, Theme::ButtonKind::Round, "icon/button-next-world");
  auto* strip_ = strip->gameObject()->AddComponent<UICollectionBottomButtons>();
  strip_->buttons = worldButtons;
  strip_->partsCount = 1;  // every page's button fits the strip
  // One arrow press moves the strip by exactly one button.
  strip_->changePositionOffset = step;
  strip_->leftButton = leftArrow->gameObject();
  strip_->rightButton = rightArrow->gameObject();
  // Needs the list assigned above, since it subscribes only the buttons present at this moment.
  strip_->WireButtons();
  leftArrow->gameObject()->SetActive(false);
  // The strip starts at index 0, so there is nothing to the left, and something to the right only
  // with more than one part. MoveLeft and MoveRight keep the same rule afterwards.
  rightArrow->gameObject()->SetActive(strip_->partsCount > 1);

  // Start reads bottomButtons and, through the strip, each button's uiCollection, so everything
  // below has to be set before Start runs.
  auto* book = root->AddComponent<UICollection>();
  book->_firstGiftItem = slots.empty() ? nullptr : slots.front();
  book->_closeButton = close;
  book->uiItemsCategory = rows;
  book->uiGenerators = generators;
  book->worldName = title;
  book->bottomButtons = strip_;
  book->verticalLayoutGroup = layout;
  book->softCurrencyCategory = pages.softCurrency;
  // Filled in here because the buttons are made before the book exists. Without it a press would
  // change the button's face but not the page.
  for (const auto& world : worldButtons) world->uiCollection = book;
  engine::Ref<UICollection> ref(book);
  engine::Ref<UICollectionBottomButtons> stripRef(strip_);
  leftArrow->onClick.Add([stripRef] {
    if (stripRef) stripRef->MoveLeft();
  });
  rightArrow->onClick.Add([stripRef] {
    if (stripRef) stripRef->MoveRight();
  });
  // Close only invokes HideEvents; the subscriber below does the removal. The component sits on
  // `root`, so destroying its object takes the whole window with it.
  close->onClick.Add([ref] {
    if (ref) ref->Close();
  });
  // Closing takes the window away.
  book->HideEvents.Add([ref] {
    if (ref) ref->DestroyMe();
  });
  return root;
}

}  // namespace Collection::Builders
