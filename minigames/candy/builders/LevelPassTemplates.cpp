/*
 * Builds the pass list, its rows, the level-up popup and the tutorial popup as widget trees, and
 * registers each builder under its template key. A builder adds the component that runs the piece
 * and stores the widgets that component needs in its public fields. Pictures, amounts and numbers
 * that depend on a level stay empty until SetLevelData or Initialize fills them. The list makes no
 * rows of its own here: it keeps the row's key and instantiates rows later, so that key must be
 * registered by then. BuildReward serves both the row and the level-up popup, because both derive
 * from BattlePassLevelRewards.
 */
#include <functional>
#include <string>

#include "core/localization/Localization.h"
#include "core/ui/Theme.h"
#include "core/ui/ThemeWidgets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "minigames/candy/HalloweenTutorial.h"
#include "minigames/candy/builders/CandyTemplates.h"
#include "minigames/candy/levelpass/BattlePassLevelPanel.h"
#include "minigames/candy/levelpass/BattlePassLevelUpPopup.h"
#include "minigames/candy/levelpass/UIBattlePassController.h"
#include "minigames/candy/levelpass/UI_ShopItemBPRewardClaim.h"
#include "shop/builders/ShopTemplates.h"

namespace Game::MiniGame::Halloween::Builders {

namespace {

using engine::GameObject;
using engine::Vec2;
using Theme::ButtonKind;
using Theme::PanelKind;
using Theme::Surface;
using Theme::TextRole;
namespace W = Theme::Widgets;
namespace BP = BattlePass;

// Anchors are fractions of the parent with y growing upwards, so pieces hung from kTop take
// negative y offsets to come down into the window.
constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1};
constexpr float kRowWidth = 940;

std::string Tr(const char* key) { return Localization::GetTranslation(key); }

// Callers pass an empty icon for a text button and an empty label for a picture button, as the
// list's close button does.
engine::Button* Button(const char* name, engine::Transform* parent, ButtonKind kind, const char* icon,
                       const std::string& label, Vec2 anchor, Vec2 position, Vec2 size) {
  return W::ThemedButton(name, parent, kind, icon, label, anchor, position, size, {0.62f, 0.5f});
}

// One reward of a pass level: its title, picture and amount, the claim button, and what shows
// once it is claimed. Centred on `x`, with the picture at `y`.
void BuildReward(BP::BattlePassLevelRewards& view, engine::Transform* parent, bool premium, float x, float y) {
  // Labels are styled for the surface they stand on, so a label moved off the card needs another
  // surface here.
  const Surface onCard = Theme::PanelStyleFor(PanelKind::Card).surface;
  auto* box = W::PanelAt(premium ? "Premium" : "Basic", parent, PanelKind::Card, kMiddle, {x, y - 40}, {330, 350});
  if (premium) box->SetColor(Theme::Colors::TileHalfLocked);
  engine::Transform* at = box->transform();
  W::Label("Title", at, Tr(premium ? "CANDY_PASS_PREMIUM" : "CANDY_PASS_FREE"), TextRole::Body, onCard, kTop, {0, -36},
           {310, 56});
  auto* icon = W::Picture("Icon", at, nullptr, kMiddle, {0, 62}, {120, 120});
  auto* amount = W::Label("Amount", at, "", TextRole::Counter, onCard, kMiddle, {0, -28}, {300, 60});
  auto* claimed = W::Label("ClaimedText", at, Tr("CANDY_CLAIMED"), TextRole::Body, onCard, kMiddle, {0, -115}, {300, 60});
  // The claimed text takes the same place as the claim button, so only one of the two may show at
  // a time. It starts hidden, and SetLevelData or a claim swaps them.
  claimed->gameObject()->SetActive(false);
  auto* overlay = W::Picture("ClaimedMark", at, Theme::SpriteFor("icon/button-tick"), kMiddle, {70, 105}, {72, 72});
  overlay->gameObject()->SetActive(false);
  if (premium) {
    // Wide enough for the ad's word and icon on one line in Polish too.
    auto* go = W::Child("PremiumClaim", at, kMiddle, {0, -115}, {310, 92});
    // The claim component sits on an outer object and the visible buy button is its child. Hiding
    // the claim's object therefore hides the whole button.
    auto* claim = go->AddComponent<BP::UI_ShopItemBPRewardClaim>();
    UI_ShopItemButton* look = Shop::Templates::BuyButton(go->transform(), kMiddle, {0, 0}, {310, 92});
    claim->shopItemButton = look;
    // The press goes to the shop item, not to the view: the reward is paid only when the item
    // raises onBuy, to which SetLevelData subscribes the view. The cast makes the object's type
    // match the class that the member pointer names.
    W::OnClick(look->button.get(), static_cast<UI_ShopItem*>(claim), &UI_ShopItem::OnButtonPressed);
    view._premiumRewardImage = icon;
    view._premiumRewardText = amount;
    view._premiumClaimButton = claim;
    view._premiumClaimedText = claimed->gameObject();
    view._premiumClaimedOverlay = overlay->gameObject();
  } else {
    // Made enabled; SetLevelData switches it off for a level that is not completed and hides it
    // once the reward is claimed.
    engine::Button* claim =
        Button("BasicClaim", at, ButtonKind::Primary, "", Tr("CANDY_CLAIM"), kMiddle, {0, -115}, {260, 92});
    // Outlined, so the label reads on the greyed face of a level not yet completed.
    if (auto* label = claim->GetComponentInChildren<engine::Text>())
      Theme::StyleText(label, TextRole::ButtonLabel, Surface::Picture);
    // The handler belongs to the shared base class, so the same binding works for a list row and
    // for the popup.
    W::OnClick(claim, &view, &BP::BattlePassLevelRewards::OnNormalClaimButtonClicked);
    view._basicRewardImage = icon;
    view._basicRewardText = amount;
    view._basicClaimButton = claim;
    view._basicClaimedText = claimed->gameObject();
    view._basicClaimedOverlay = overlay->gameObject();
  }
}

// The pass level's number on a round badge.
engine::Text* LevelBadge(engine::Transform* parent, Vec2 at, float size) {
  auto* badge = W::PanelAt("LevelBadge", parent, PanelKind::Badge, kMiddle, at, {size, size});
  // The text box is smaller than the badge to keep digits off its rim: a size of 150 leaves 130 by
  // 120.
  return W::Label("LevelNumber", badge->transform(), "", TextRole::Heading, Theme::PanelStyleFor(PanelKind::Badge).surface,
                  kMiddle, {0, 0}, {size - 20, size - 30});
}

// ---------------------------------------------------------------- a row of the list
GameObject* BuildRow(engine::Transform* parent) {
  // The height has to be kRowHeight, because GenerateBPLevels reserves that much for each level
  // before the rows exist.
  auto* go = W::Child("BattlePassLevelPanel", parent, {0, 1}, {0, 0}, {kRowWidth, BP::UIBattlePassController::kRowHeight});
  auto* row = go->AddComponent<BP::BattlePassLevelPanel>();
  row->_levelText = LevelBadge(go->transform(), {-370, 30}, 150);
  // These two replace the defaults declared in the class; BattlePassLevelPanel::SetLevelData picks
  // between them.
  row->_levelTextLockedColor = Theme::Colors::TextMutedOnDark;
  row->_levelTextCompletedColor = Theme::Colors::TextOnDark;
  row->_completedIndicator =
      W::Picture("Completed", go->transform(), Theme::SpriteFor("icon/button-tick"), kMiddle, {-370, -95}, {80, 80})
          ->gameObject();
  // The two cards are 330 wide, so centres at -60 and 290 put them at -225 to 105 and 125 to 455.
  // That leaves 20 between them, keeps clear of the badge, which ends at -295, and stays inside
  // the row's right edge at 470.
  BuildReward(*row, go->transform(), false, -60, 20);
  BuildReward(*row, go->transform(), true, 290, 20);
  auto* divider = W::Child("Divider", go->transform(), kMiddle, {0, -197}, {860, 6});
  auto* line = divider->AddComponent<engine::Image>();
  line->SetColor(Theme::Colors::PanelBorder);
  // The line is decoration, so it must not catch touches meant for the list.
  line->SetRaycastTarget(false);
  // The row keeps the divider so that its Start can hide it when the row is the last one.
  row->_divider = divider;
  return go;
}

// ---------------------------------------------------------------- the list
GameObject* BuildList(engine::Transform* parent) {
  auto* root = GameObject::Create("UIBattlePassController", parent);
  // The controller goes on the root and the widgets into the window made here. Close destroys the
  // controller's own object, which takes the whole popup with it.
  engine::Transform* window = W::ModalWindow(root, {1000, 1700}, kPopupSortingOrder)->transform();
  const Surface onPanel = Theme::PanelStyleFor(PanelKind::Window).surface;
  auto* list = root->AddComponent<BP::UIBattlePassController>();
  // Only the key is stored; GenerateBPLevels looks the template up when it fills the list.
  list->_bpLevelPanelTemplate = kPassRow;

  W::Label("Title", window, Tr("CANDY_PASS_TITLE"), TextRole::Heading, onPanel, kTop, {0, -95}, {640, 100});
  engine::Button* close =
      Button("CloseButton", window, ButtonKind::Danger, "icon/button-close", "", {1, 1}, {-90, -90}, {120, 120});
  W::OnClick(close, list, &BP::UIBattlePassController::Close);

  W::Picture("ProgressCandy", window, Theme::SpriteFor("icon/candy-red"), kTop, {-330, -215}, {80, 80});
  W::PanelAt("ProgressTrough", window, PanelKind::BarTrough, kTop, {40, -215}, {560, 64});
  auto* fill = W::PanelAt("ProgressFill", window, PanelKind::BarFill, kTop, {40, -215}, {560, 64});
  // The fill has the same place and size as the trough and is cut by its fill amount instead of
  // being resized. An amount of 0.25 shows 140 of the 560 units.
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  list->_progressBar = fill;
  // This is the only progress text made here. _progressShadowText stays unset, and Initialize
  // tests for that.
  list->_progressColorText =
      W::Label("Progress", window, "", TextRole::Counter, Surface::Picture, kTop, {40, -215}, {400, 60});

  // The rows, scrolled under the progress.
  auto* viewport = GameObject::Create("Viewport", window);
  auto* viewportRect = W::Rect(viewport, {0, 0}, {1, 1});
  // The viewport stretches with the window, less these margins: 30 at the left, right and bottom,
  // and 290 at the top for the title and progress. In a window of 1000 by 1700 that leaves 940 by
  // 1380, exactly kRowWidth across.
  viewportRect->SetOffsetMin({30, 30});
  viewportRect->SetOffsetMax({-30, -290});
  viewport->AddComponent<engine::Mask>();
  auto* content = GameObject::Create("Content", viewport->transform());
  // The content spans the viewport's width and starts with no height. Its pivot is at the top
  // edge, so it grows downwards when GenerateBPLevels sets the height.
  auto* contentRect = W::Rect(content, {0, 1}, {1, 1}, {0, 0}, {0, 0});
  contentRect->SetPivot({0.5f, 1});
  auto* rows = GameObject::Create("Levels", content->transform());
  // Starts at height 0, to which GenerateBPLevels adds the room for the rows; the width set here
  // is kept through both of its resizes.
  auto* rowsRect = W::Rect(rows, {0.5f, 1}, {0.5f, 1}, {0, 0}, {kRowWidth, 0});
  rowsRect->SetPivot({0.5f, 1});
  auto* layout = rows->AddComponent<engine::VerticalLayoutGroup>();
  // Without forced expansion spare room is not shared out among the rows, so they keep the height
  // they were built with.
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  layout->childAlignment = engine::TextAnchor::UpperCenter;
  auto* scroll = viewport->AddComponent<engine::ScrollRect>();
  scroll->SetViewport(viewportRect);
  scroll->SetContent(contentRect);
  scroll->SetHorizontal(false);
  scroll->SetVertical(true);
  // The controller needs all three: the container to put rows in, the layout for its spacing and
  // padding, and the content to size for scrolling.
  list->_bpLevelListContainer = rowsRect;
  list->_bpLevelListLayout = layout;
  list->_bpScrollRectContent = contentRect;
  return root;
}

// ---------------------------------------------------------------- the level-up popup
GameObject* BuildLevelUp(engine::Transform* parent) {
  auto* root = GameObject::Create("BattlePassLevelUpPopup", parent);
  engine::Transform* window = W::ModalWindow(root, {960, 1120}, kPopupSortingOrder)->transform();
  const Surface onPanel = Theme::PanelStyleFor(PanelKind::Window).surface;
  auto* popup = root->AddComponent<BP::BattlePassLevelUpPopup>();

  W::Label("Title", window, Tr("CANDY_LEVEL_DONE"), TextRole::Heading, onPanel, kTop, {0, -95}, {800, 100});
  W::Label("Subtitle", window, Tr("CANDY_PASS_LEVEL"), TextRole::Body, onPanel, kTop, {0, -185}, {700, 60});
  popup->_levelText = LevelBadge(window, {0, 230}, 150);
  // The popup has no badge beside the cards, so they stand evenly about the middle: 330 wide at
  // -190 and 190, with a gap of 50 between them.
  BuildReward(*popup, window, false, -190, -80);
  BuildReward(*popup, window, true, 190, -80);
  engine::Button* next = Button("NextButton", window, ButtonKind::Primary, "", Tr("CANDY_NEXT"),
                                {0.5f, 0}, {0, 110}, {440, 140});
  W::OnClick(next, popup, &BP::BattlePassLevelUpPopup::ClosePopup);
  // The handler keeps a Ref and tests it, so an event raised after the popup is gone does nothing.
  // The event comes from CloseRoutine, while the button calls ClosePopup directly.
  engine::Ref<BP::BattlePassLevelUpPopup> ref = popup;
  popup->closePanelEvent.Add([ref] {
    if (ref) ref->ClosePopup();
  });
  return root;
}

// ---------------------------------------------------------------- the tutorial popup
GameObject* BuildTutorial(engine::Transform* parent) {
  auto* root = GameObject::Create("HalloweenTutorial", parent);
  engine::Transform* window = W::ModalWindow(root, {920, 1260}, kPopupSortingOrder)->transform();
  const Surface onPanel = Theme::PanelStyleFor(PanelKind::Window).surface;
  auto* tutorial = root->AddComponent<Tutorial::HalloweenTutorial>();
  W::Label("Title", window, Tr("CANDY_TUTORIAL_TITLE"), TextRole::Heading, onPanel, kTop, {0, -100}, {800, 110});
  W::Picture("Picture", window, Theme::SpriteFor("icon/promo-candy"), kMiddle, {0, 200}, {720, 480});
  W::Label("Text", window, Tr("CANDY_TUTORIAL_TEXT"), TextRole::Body, onPanel, kMiddle, {0, -225}, {800, 300});
  engine::Button* go = Button("GoButton", window, ButtonKind::Primary, "", Tr("CANDY_TUTORIAL_GO"),
                              {0.5f, 0}, {0, 120}, {440, 150});
  W::OnClick(go, tutorial, &Tutorial::HalloweenTutorial::ClosePanel);
  return root;
}

// The first builder registered for a key stays, so repeated calls do no harm. The engine is looked
// up on each call, so a new current engine gets its own set.
void Register(const char* key, std::function<GameObject*(engine::Transform*)> build) {
  auto& templates = engine::Engine::Current().templates;
  if (!templates.Has(key)) templates.Register(key, std::move(build));
}

}  // namespace

void RegisterLevelPassTemplates() {
  // The order is free, since no builder instantiates another's template while it runs.
  Register(kPassList, BuildList);
  Register(kPassRow, BuildRow);
  Register(kLevelUp, BuildLevelUp);
  Register(kTutorial, BuildTutorial);
}

}  // namespace Game::MiniGame::Halloween::Builders
