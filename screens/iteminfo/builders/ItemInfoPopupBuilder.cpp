/*
 * Builds the information popup as one modal window holding two views that lie over each other,
 * both inactive at first. BuildChainView and BuildDropView create the objects and fill the public
 * fields of their view components, while ChainsFromContent supplies the bag and currency chains
 * from the game data. BuildItemInfoPopup hands both views and the buttons to UICollectionInfo,
 * calls Wire and connects the exit button. The layout numbers derive from kSlot, kStep and the
 * first row's height, so rows, cards and the parts below them move together.
 */
#include "screens/iteminfo/builders/ItemInfoPopupBuilder.h"

#include <vector>

#include "core/database/GameData.h"
#include "core/database/content/ItemCategory.h"
#include "core/ui/ThemeWidgets.h"
#include "engine/ui/CanvasGroup.h"
#include "screens/collection/builders/PopupParts.h"
#include "screens/iteminfo/UICollectionInfo.h"

namespace ItemInfo::Builders {

namespace {

using namespace Collection::Builders;
using engine::Vec2;

constexpr Vec2 kWindow{960, 1220};
// Slots are 150 wide and repeat every 170, which leaves a gap of 20 in both directions.
constexpr float kSlot = 150;
constexpr float kStep = 170;
constexpr int kRows = 3;
constexpr float kFirstRowY = 300;  // the chain view's first row, from the window's middle

// Rows go downwards: 300, 130 and -40 for rows 0, 1 and 2.
float RowY(int row) { return kFirstRowY - kStep * static_cast<float>(row); }

// The chain of generator bags and the currency chains, as the content sorts them.
struct Chains {
  const ::ItemCategory* bags = nullptr;
  std::vector<const ::ItemCategory*> currencies;
};
// Takes the first BAG chain in the container and every CURRENCY chain, in container order. Without
// game data the result has no bag chain and an empty currency list, and the popup is still built.
Chains ChainsFromContent() {
  Chains out;
  const auto* db = GameData::Instance() ? GameData::Instance()->DatabaseReferences : nullptr;
  if (!db || !db->ItemCategoryContainer()) return out;
  for (const auto* chain : db->ItemCategoryContainer()->Items) {
    if (chain->ItemType() == ItemType::BAG && !out.bags) out.bags = chain;
    if (chain->ItemType() == ItemType::CURRENCY) out.currencies.push_back(chain);
  }
  return out;
}

// Creates a view that fills the window and leaves it inactive, so that neither view is visible
// before one is chosen.
template <class View>
View* MakeView(engine::Transform* window, const char* name) {
  auto* rect = Fill(name, window);
  rect->gameObject()->AddComponent<engine::CanvasGroup>();
  auto* view = rect->gameObject()->AddComponent<View>();
  rect->gameObject()->SetActive(false);
  return view;
}

// A card behind `rows` rows of slots starting at the first row.
engine::GameObject* RowsCard(engine::Transform* parent, const char* name, int rows, float firstRowY) {
  const float height = kStep * static_cast<float>(rows) + 30;
  // The centre is worked back from a fixed top edge, 15 above the first row's slots, so cards for
  // different row counts share that edge and differ only downwards. With firstRowY 300 and two
  // rows the height is 370, the top edge 390 and the centre 205.
  auto* card = Rect(name, parent, {0.5f, 0.5f}, {0, firstRowY + kSlot / 2 + 15 - height / 2}, {4 * kStep + 40, height});
  Theme::Panel(card->gameObject(), Theme::PanelKind::Card)->SetRaycastTarget(false);
  card->gameObject()->SetActive(false);
  return card->gameObject();
}

// Centres four columns on the row: -255, -85, 85 and 255.
float SlotX(int column) { return (static_cast<float>(column) - 1.5f) * kStep; }

Collection::CategoryPartSlot* ChainSlot(engine::Transform* row, int column) {
  auto* rect = Rect("CategoryPartSlot", row, {0.5f, 0.5f}, {SlotX(column), 0}, {kSlot, kSlot});
  auto* tile = rect->gameObject()->AddComponent<engine::Image>();
  tile->SetSprite(Theme::SpriteFor(Theme::Sprites::Tile));
  tile->SetColor(Theme::TileColor(Theme::TileLook::Empty));
  tile->SetRaycastTarget(false);
  auto* slot = rect->gameObject()->AddComponent<Collection::CategoryPartSlot>();
  slot->itemImage = Picture(rect, "Icon", "", {0.5f, 0.5f}, {0, 0}, {kSlot - 24, kSlot - 24});
  slot->questionMark = QuestionMark(rect, {kSlot - 40, kSlot - 40});
  // The frame is 12 larger than the slot, so it stands out by 6 on each side.
  auto* frame = Picture(rect, "Frame", Theme::Sprites::TileFrame, {0.5f, 0.5f}, {0, 0}, {kSlot + 12, kSlot + 12});
  frame->SetColor(Theme::Colors::Highlight);
  frame->SetPreserveAspect(false);
  slot->frame = frame->gameObject();
  return slot;
}

UIItemInfo* BuildChainView(engine::Transform* window, const Chains& chains) {
  auto* view = MakeView<UIItemInfo>(window, "UIItemInfo");
  auto* root = view->transform();
  const auto surface = Theme::PanelStyleFor(Theme::PanelKind::Window).surface;
  view->title = Label(root, "Title", {0.5f, 1}, {0, -100}, {700, 120}, Theme::TextRole::Title, surface);
  // Pushed in order of row count, so index 0 is the card for one row and index 2 the card for
  // three.
  for (int rows = 1; rows <= kRows; ++rows) view->backgrounds.push_back(RowsCard(root, "Background", rows, kFirstRowY));
  view->coinsEnergyBackground = RowsCard(root, "CoinsEnergyBackground", 2, kFirstRowY);
  for (int r = 0; r < kRows; ++r) {
    auto* row = Rect("Row", root, {0.5f, 0.5f}, {0, RowY(r)}, {4 * kStep, kSlot});
    UIItemInfo::RowData data;
    data.Row = row->gameObject();
    for (int c = 0; c < UIItemInfo::maxItemsInRow; ++c) data.Slots.push_back(ChainSlot(row, c));
    view->rows.push_back(data);
  }
  // The bag that drops the chain sits under the last row in use.
  auto* part = Rect("GeneratorPart", root, {0.5f, 0.5f}, {0, RowY(0) - 280}, {600, 240});
  auto* button = IconButton(part, "Generator", {0.5f, 0.5f}, {0, 0}, {220, 220}, Theme::ButtonKind::Secondary, "");
  auto* generator = button->gameObject()->AddComponent<UIItemInfoGenerator>();
  generator->button = button;
  // Relies on the icon being the button's first child; a child put before it by IconButton would
  // be taken for the bag's picture.
  generator->generatorImage = button->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>();
  view->generator = generator;
  view->adjustSettings.RectTransform = part;
  // One vertical position per last row in use: 20, -150 and -320, each 280 below the centre of
  // that row.
  for (int r = 0; r < kRows; ++r) view->adjustSettings.Heights.push_back(RowY(r) - 280);
  view->bagsCategory = chains.bags;
  view->coinsEnergyCategories = chains.currencies;
  return view;
}

UISpawnerInfo* BuildDropView(engine::Transform* window) {
  auto* view = MakeView<UISpawnerInfo>(window, "UISpawnerInfo");
  auto* root = view->transform();
  const auto surface = Theme::PanelStyleFor(Theme::PanelKind::Window).surface;
  // The name over its level, the bag under them, then what it drops.
  view->titleData.GeneratorName =
      Label(root, "GeneratorName", {0.5f, 1}, {0, -90}, {700, 90}, Theme::TextRole::Heading, surface);
  view->titleData.GeneratorLevel =
      Label(root, "GeneratorLevel", {0.5f, 1}, {0, -160}, {500, 60}, Theme::TextRole::Body, surface);
  view->itemImage = Picture(root, "BagIcon", "", {0.5f, 0.5f}, {0, 300}, {190, 190});
  constexpr float top = 190;  // the top edge of the drops card
  auto* frame = Rect("Drops", root, {0.5f, 0.5f}, {0, top}, {4 * kStep + 40, kStep + 30});
  // With the pivot on the top edge, a new height set by ShowSpawnerInfo moves only the bottom edge
  // and the card's top stays at 190.
  frame->SetPivot({0.5f, 1});
  Theme::Panel(frame->gameObject(), Theme::PanelKind::Card)->SetRaycastTarget(false);
  view->adjustFrameData.RectTransform = frame;
  // Heights by last row index: 200, 370 and 540. This one card is resized, which is why the view's
  // backgrounds list stays empty here.
  for (int rows = 1; rows <= kRows; ++rows) view->adjustFrameData.Heights.push_back(kStep * static_cast<float>(rows) + 30);
  for (int r = 0; r < kRows; ++r) {
    // The first row's centre is 190 - 15 - 75 = 100, which keeps the same margin of 15 under the
    // card's top edge as in the chain view; the next rows follow at -70 and -240.
    auto* row = Rect("Row", root, {0.5f, 0.5f}, {0, top - 15 - kSlot / 2 - kStep * static_cast<float>(r)}, {4 * kStep, kSlot});
    UISpawnerInfo::RowData data;
    data.Row = row->gameObject();
    for (int c = 0; c < UISpawnerInfo::maxItemsInRow; ++c) {
      auto* button = IconButton(row, "UIItemSlot", {0.5f, 0.5f}, {SlotX(c), 0}, {kSlot, kSlot}, Theme::ButtonKind::Neutral, "");
      auto* slot = button->gameObject()->AddComponent<UIItemSlot>();
      slot->button = button;
      slot->itemImage = button->transform()->GetChild(0)->gameObject()->GetComponent<engine::Image>();
      data.Items.push_back(slot);
    }
    view->rowsDatas.push_back(data);
  }
  return view;
}

}  // namespace

engine::GameObject* BuildItemInfoPopup(engine::Transform* parent) {
  auto* root = engine::GameObject::Create("UICollectionInfo", parent);
  auto* window = Theme::Widgets::ModalWindow(root, kWindow, 50);
  const Chains chains = ChainsFromContent();
  auto* info = root->AddComponent<UICollectionInfo>();
  info->uiItemInfo = BuildChainView(window, chains);
  info->uiGeneratorInfo = BuildDropView(window);
  info->_exitButton =
      IconButton(window, "ExitButton", {1, 1}, {-70, -70}, {120, 120}, Theme::ButtonKind::Danger, "icon/button-close");
  info->spawnerBackButton =
      IconButton(window, "BackButton", {0, 1}, {70, -70}, {120, 120}, Theme::ButtonKind::Round, "icon/button-info");
  info->spawnerBackButton->gameObject()->SetActive(false);
  // Has to stay after the assignments above, so that Wire finds both views and both buttons set.
  info->Wire();
  // The handlers hold a Ref and test it, so an event that arrives after the popup is destroyed
  // does nothing.
  engine::Ref<UICollectionInfo> ref(info);
  info->_exitButton->onClick.Add([ref] {
    if (ref) ref->Hide();
  });
  // Hiding takes the popup away.
  info->HideEvents.Add([ref] {
    if (ref) ref->Close();
  });
  return root;
}

}  // namespace ItemInfo::Builders
