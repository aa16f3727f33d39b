/*
 * Builds the daily window and its quest rows as trees of widgets and hands the live parts to the
 * components that later fill them. RegisterDailyQuestTemplates stores the two builders under their
 * keys, so nothing is built until a key is asked for. BuildWindow lays out the header, countdown
 * and scroll column and ends with BuildBonus; rows come separately, through the key it gives the
 * controller. Texts that depend on the quests start empty, bars start at zero, and sparks start
 * inactive.
 */
#include "screens/daily/builders/DailyQuestsWindowBuilder.h"

#include <string>

#include "core/localization/Localization.h"
#include "core/ui/OutlinedText.h"
#include "core/ui/Theme.h"
#include "core/ui/ThemeWidgets.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "screens/daily/UIDailyQuestPanel.h"
#include "screens/daily/UIDailyQuestsController.h"
#include "screens/ui/ScreenTemplates.h"
#include "screens/ui/UIButton.h"
#include "shop/builders/ShopTemplates.h"
#include "shop/daily/ui/UI_ShopItemDailyQuestClaim.h"
#include "shop/ui/UI_ShopItemButton.h"

namespace Quests::Builders {

namespace {

using engine::GameObject;
using engine::Vec2;
using Theme::ButtonKind;
using Theme::PanelKind;
using Theme::Surface;
using Theme::TextRole;
namespace W = Theme::Widgets;

// The window over everything of the town and the merge screen, under the ads.
constexpr int kSortingOrder = 50;
// The parts stack down from the window's top edge: the rows run from 260 to 260 + 1056 = 1316, and
// the bonus box from 1340 to 1590 of the 1620. A change to a row's height, spacing or count moves
// the end of the list but not the box, so keep an eye on the 24 units between them.
constexpr Vec2 kWindow{1000, 1620};
constexpr float kRowWidth = 940;
constexpr float kRowHeight = 200;
constexpr float kRowSpacing = 14;
constexpr int kVisibleRows = 5;
constexpr float kRowsTop = -260;  // from the window's top edge
constexpr Vec2 kBonus{940, 250};
constexpr Vec2 kButton{260, 96};
constexpr W::IconFill kIconFill{0.7f, 0.55f};
// The watch-ad label carries the ad's icon, so it is drawn a little smaller than other labels.
constexpr int kAdLabelSize = 40;

std::string Tr(const char* key) { return Localization::GetTranslation(key); }

// A bar: a trough with a fill that grows from the left.
engine::Image* Bar(const char* name, engine::Transform* parent, Vec2 anchor, Vec2 position, Vec2 size) {
  auto* trough = W::PanelAt(name, parent, PanelKind::BarTrough, anchor, position, size);
  auto* fillObject = W::Child("Fill", trough->transform(), {0, 0}, {0, 0}, {0, 0});
  auto* fillRect = fillObject->GetComponent<engine::RectTransform>();
  // Anchors at opposite corners stretch the fill over the whole trough, and the offsets then pull
  // it in by 6 on each side: in a 400 by 40 bar the fill is 388 by 28.
  fillRect->SetAnchorMax({1, 1});
  fillRect->SetOffsetMin({6, 6});
  fillRect->SetOffsetMax({-6, -6});
  engine::Image* fill = Theme::Panel(fillObject, PanelKind::BarFill);
  // A filled image draws a share of its picture and keeps its rect, so progress is set through the
  // fill amount alone, from 0 to 1.
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill->SetFillOrigin(0);
  fill->SetFillAmount(0);
  fill->SetRaycastTarget(false);
  return fill;
}

// The sparks a claim of one currency sets off, inactive until then.
GameObject* Sparks(const char* name, engine::Transform* parent, Vec2 anchor, Vec2 position, engine::Color color) {
  GameObject* go = W::Child(name, parent, anchor, position, {90, 90});
  auto* particles = go->AddComponent<engine::ParticleSystem>();
  engine::ParticleLook look;
  look.sprite = Theme::SpriteFor(Theme::Sprites::Spark);
  look.glow = Theme::SpriteFor(Theme::Sprites::Glow);
  look.color = color;
  look.count = 12;
  particles->SetLook(look);
  go->SetActive(false);
  return go;
}

// A themed button that carries the typed button the daily views switch on and off.
::UI::UIButton* ClaimButton(const char* name, engine::Transform* parent, Vec2 anchor, Vec2 position) {
  engine::Button* button =
      W::ThemedButton(name, parent, ButtonKind::Primary, "", Tr("DAILY_CLAIM"), anchor, position, kButton, kIconFill);
  // Outlined, so the word stays legible on the dimmed face of a claim that is not ready yet.
  if (engine::Transform* label = button->transform()->Find("Label"))
    Theme::StyleText(label->gameObject()->GetComponent<engine::Text>(), TextRole::ButtonLabel, Surface::Picture);
  return button->gameObject()->AddComponent<::UI::UIButton>();
}

// ---------------------------------------------------------------- one row
GameObject* BuildRow(engine::Transform* parent) {
  auto* go = GameObject::Create("DailyQuestRow", parent);
  W::Rect(go, {0.5f, 1}, {0.5f, 1}, {0, 0}, {kRowWidth, kRowHeight});
  Theme::Panel(go, PanelKind::Card)->SetColor(Theme::Colors::TileEmptyAlt);
  go->GetComponent<engine::Image>()->SetRaycastTarget(false);
  const Surface onCard = Theme::PanelStyleFor(PanelKind::Card).surface;
  auto* row = go->AddComponent<UIDailyQuestPanel>();
  engine::Transform* t = go->transform();
  // Offsets run from the card's left or right edge to a part's centre, and sums such as 30 + 290
  // read as margin plus half the width: the 580 wide description spans 30 to 610, and the 250 wide
  // reward 665 to 915 of the 940.
  const Vec2 left{0, 0.5f};
  const Vec2 right{1, 0.5f};

  // What to do, and how far it is, on the left.
  row->_descriptionText = W::Label("Description", t, "", TextRole::Body, onCard, left, {30 + 290, 30}, {580, 130},
                                   engine::TextAnchor::MiddleLeft);
  row->_progressGauge = Bar("Gauge", t, left, {30 + 200, -65}, {400, 40});
  row->_progressText = W::Label("Progress", t, "", TextRole::Counter, onCard, left, {440 + 65, -65}, {130, 56});

  // What it pays, over the way to take it, on the right.
  auto* reward = W::Child("Reward", t, right, {-150, 50}, {250, 70});
  row->_rewardGroup = reward;
  row->_rewardImage = W::Picture("Icon", reward->transform(), nullptr, left, {32, 0}, {64, 64});
  row->_rewardAmountText =
      W::Label("Amount", reward->transform(), "", TextRole::Counter, onCard, left, {80 + 80, 0}, {160, 64},
               engine::TextAnchor::MiddleLeft);

  // The claim and the ad button share this spot, so the ad button starts hidden. Their height of
  // 96 reaches from 3 above the card's middle to 93 below it, just under the reward, whose lower
  // edge is at 15 above.
  const Vec2 buttonAt{-150, -45};
  ::UI::UIButton* claim = ClaimButton("ClaimButton", t, right, buttonAt);
  row->_claimButton = claim;
  W::OnClick(claim->gameObject()->GetComponent<engine::Button>(), row, &UIDailyQuestPanel::CompleteButtonClicked);

  // The watch-ad quest's button buys an ad through the shop, in the shop's own look.
  UI_ShopItemButton* look = Shop::Templates::BuyButton(t, right, buttonAt, kButton);
  auto* ad = look->gameObject()->AddComponent<Quests::UI::UI_ShopItemDailyQuestClaim>();
  ad->shopItemButton = look;
  for (OutlinedText* text : {look->costText.get(), look->freeTextMesh.get(), look->ownedTextMesh.get(),
                             look->rewardedTextMesh.get(), look->soldOutTextMesh.get()})
    if (text && text->text) text->text->SetFontSize(kAdLabelSize);
  // The handler holds a Ref and checks it at each press, so a press after the component is gone
  // does nothing.
  engine::Ref<Quests::UI::UI_ShopItemDailyQuestClaim> adRef = ad;
  look->button->onClick.Add([adRef] {
    if (adRef) adRef->OnButtonPressed();
  });
  look->gameObject()->SetActive(false);
  row->_adButton = ad;

  auto* claimed = W::Picture("Claimed", t, Theme::SpriteFor("icon/button-tick"), right, {-150, 0}, {120, 120});
  claimed->gameObject()->SetActive(false);
  row->_claimedIcon = claimed->gameObject();

  // One set of sparks for each currency, all at the centre of the reward group; if the group
  // moves, these offsets must move with it.
  row->_coinsClaimedParticles = Sparks("CoinsClaimed", t, right, {-150, 50}, Theme::Colors::Coins);
  row->_energyClaimedParticles = Sparks("EnergyClaimed", t, right, {-150, 50}, Theme::Colors::Energy);
  row->_diamondsClaimedParticles = Sparks("GemsClaimed", t, right, {-150, 50}, Theme::Colors::Gems);
  return go;
}

// ---------------------------------------------------------------- the all-done box
void BuildBonus(engine::Transform* frame, UIDailyQuestsController* window) {
  // The distance from the window's top edge to the box's centre, negative because y points up:
  // 1620 - 125 - 30 = 1465, which leaves 30 units free under the box.
  const float y = -(kWindow.y - kBonus.y / 2 - 30);
  auto* card = W::PanelAt("AllDone", frame, PanelKind::Card, {0.5f, 1}, {0, y}, kBonus);
  card->SetColor(Theme::Colors::TileEmptyAlt);
  const Surface onCard = Theme::PanelStyleFor(PanelKind::Card).surface;
  engine::Transform* t = card->transform();
  const Vec2 left{0, 0.5f};
  const Vec2 right{1, 0.5f};

  W::Label("Title", t, Tr("DAILY_BONUS"), TextRole::Body, onCard, left, {30 + 300, 60}, {600, 70},
           engine::TextAnchor::MiddleLeft);
  window->_allCompletedProgressBar = Bar("Progress", t, left, {30 + 220, -45}, {440, 50});
  window->_allComepletedProgressText =
      W::Label("Count", t, "", TextRole::Counter, onCard, left, {480 + 70, -45}, {140, 60});

  // The reward and its claim while it waits; a tick and a word once it is taken.
  auto* box = W::Child("RewardBox", t, right, {-150, 0}, {280, 250});
  // RewardBox and RewardClaimed have the same place and size and only the first starts active, so
  // a swap between them takes two switches instead of one for each part.
  window->_allCompletedRewardBox = box;
  window->_allCompletedRewardIcon = W::Picture("Icon", box->transform(), nullptr, {0.5f, 0.5f}, {-75, 60}, {80, 80});
  window->_allCompletedRewardAmount = W::Label("Amount", box->transform(), "", TextRole::Counter, onCard, {0.5f, 0.5f},
                                               {50, 60}, {160, 64}, engine::TextAnchor::MiddleLeft);
  ::UI::UIButton* claim = ClaimButton("ClaimButton", box->transform(), {0.5f, 0.5f}, {0, -55});
  window->_allCompletedClaimButton = claim;
  W::OnClick(claim->gameObject()->GetComponent<engine::Button>(), window,
             &UIDailyQuestsController::ClaimAllDoneRewardButtonClicked);

  auto* taken = W::Child("RewardClaimed", t, right, {-150, 0}, {280, 250});
  W::Picture("Tick", taken->transform(), Theme::SpriteFor("icon/button-tick"), {0.5f, 0.5f}, {0, 65}, {90, 90});
  W::Label("Text", taken->transform(), Tr("DAILY_BONUS_CLAIMED"), TextRole::Body, onCard, {0.5f, 0.5f}, {0, -45},
           {270, 130});
  taken->SetActive(false);
  window->_allCompletedRewardClaimed = taken;

  // These offsets land on the icon inside the box: the box at -150 plus the icon at -75 gives
  // -225, at the same height of 60. The sparks hang on the card and not on the box, so hiding the
  // box does not hide them.
  window->_coinsClaimedParticles = Sparks("CoinsClaimed", t, right, {-225, 60}, Theme::Colors::Coins);
  window->_energyClaimedParticles = Sparks("EnergyClaimed", t, right, {-225, 60}, Theme::Colors::Energy);
  window->_diamondsClaimedParticles = Sparks("GemsClaimed", t, right, {-225, 60}, Theme::Colors::Gems);
}

// ---------------------------------------------------------------- the window
GameObject* BuildWindow(engine::Transform* parent) {
  auto* root = GameObject::Create("UIDailyQuests", parent);
  // A little under the middle, clear of the top bar's buttons.
  engine::RectTransform* frame = W::ModalWindow(root, kWindow, kSortingOrder, {0, -40});
  auto* group = root->AddComponent<engine::CanvasGroup>();
  auto* window = root->AddComponent<UIDailyQuestsController>();
  window->_questPanelTemplate = kQuestRowTemplate;
  // The sizes the rows and the column are built with, passed on for the height of the scrolled
  // content: six rows need 6 * 200 + 5 * 14 = 1270, against 1056 in view.
  window->_rowHeight = kRowHeight;
  window->_rowSpacing = kRowSpacing;
  const Surface onPanel = Theme::PanelStyleFor(PanelKind::Window).surface;
  engine::Transform* t = frame;

  // It fades in when it opens and out as it closes.
  engine::Ref<engine::CanvasGroup> fade = group;
  // The alpha drops to 0 first, so the fade has its full way to go whatever state the window was
  // left in.
  window->_onOpen.Add([fade] {
    if (!fade) return;
    fade->SetAlpha(0);
    engine::tween::DOFade(*fade, 1, 0.15f);
  });
  window->_onClose.Add([fade] {
    if (fade) engine::tween::DOFade(*fade, 0, UIDailyQuestsController::kClosingSeconds);
  });

  W::Picture("Calendar", t, Theme::SpriteFor("icon/button-daily"), {0.5f, 1}, {-390, -90}, {110, 110});
  W::Label("Title", t, Tr("DAILY_QUESTS"), TextRole::Heading, onPanel, {0.5f, 1}, {0, -90}, {640, 100});
  engine::Button* close = W::ThemedButton("CloseButton", t, ButtonKind::Danger, "icon/button-close", "", {1, 1},
                                          {-85, -90}, {120, 120}, kIconFill);
  W::OnClick(close, window, &UIDailyQuestsController::Close);

  // How long the day's quests still run.
  auto* pill = W::PanelAt("Countdown", t, PanelKind::Pill, {0.5f, 1}, {0, -195}, {760, 80});
  const Surface onPill = Theme::PanelStyleFor(PanelKind::Pill).surface;
  W::Picture("Clock", pill->transform(), Theme::SpriteFor("icon/button-clock"), {0.5f, 0.5f}, {-330, 0}, {64, 64});
  // The label is right-aligned and the time left-aligned, so they read as one phrase whatever
  // their lengths: the label ends 115 right of the middle and the time starts at 140.
  W::Label("Label", pill->transform(), Tr("DAILY_NEW_IN"), TextRole::Body, onPill, {0.5f, 0.5f}, {-85, 0}, {400, 70},
           engine::TextAnchor::MiddleRight);
  window->_refreshTimeText =
      W::Label("Time", pill->transform(), "", TextRole::Counter, onPill, {0.5f, 0.5f}, {250, 0}, {220, 70},
               engine::TextAnchor::MiddleLeft);

  // The rows, in a column that scrolls when a day holds more quests than fit.
  const float viewHeight = kVisibleRows * kRowHeight + (kVisibleRows - 1) * kRowSpacing;
  // The view is placed by its centre, -260 - 1056 / 2 = -788, so its top edge stays at kRowsTop
  // when the number of visible rows changes.
  auto* viewport = W::Child("Viewport", t, {0.5f, 1}, {0, kRowsTop - viewHeight / 2}, {kRowWidth, viewHeight});
  viewport->AddComponent<engine::Mask>();
  auto* content = GameObject::Create("Rows", viewport->transform());
  auto* contentRect = W::Rect(content, {0, 1}, {1, 1}, {0, 0}, {0, viewHeight});
  // With the pivot on the top edge, a taller content grows downward and the first row keeps its
  // place.
  contentRect->SetPivot({0.5f, 1});
  auto* column = content->AddComponent<engine::VerticalLayoutGroup>();
  column->spacing = kRowSpacing;
  // Without expansion a short set stays packed at the top at the rows' own height; with it, two
  // rows would be spread over the whole view.
  column->childForceExpandWidth = false;
  column->childForceExpandHeight = false;
  column->childAlignment = engine::TextAnchor::UpperCenter;
  auto* scroll = viewport->AddComponent<engine::ScrollRect>();
  scroll->SetViewport(viewport->GetComponent<engine::RectTransform>());
  scroll->SetContent(contentRect);
  scroll->SetHorizontal(false);
  scroll->SetVertical(true);
  // The controller gets the content, not the viewport: this is the rect that the layout arranges
  // and the scroll moves, so rows must be its children.
  window->_dailyScrollList = contentRect;

  // The box goes into the frame, outside the viewport, so it stays put while the rows scroll.
  BuildBonus(t, window);
  return root;
}

}  // namespace

void RegisterDailyQuestTemplates() {
  auto& templates = engine::Engine::Current().templates;
  // Each key is checked first, so a repeated call leaves the earlier registration as it is.
  if (!templates.Has(::UI::ScreenTemplates::UIDailyQuestsPanel))
    templates.Register(::UI::ScreenTemplates::UIDailyQuestsPanel, BuildWindow);
  if (!templates.Has(kQuestRowTemplate)) templates.Register(kQuestRowTemplate, BuildRow);
}

}  // namespace Quests::Builders
