/*
 * Builds the shop's window, sections, cards and buy button in code and files each builder under a
 * string key in the engine's template store. A builder creates its objects under the given parent,
 * adds the view component and writes the children into that component's fields, so the view gets
 * its parts without searching for them. The window and each section also get a generator with the
 * parent its content goes under. Click handlers hold an engine::Ref to their target and test it
 * before calling. RegisterShopTemplates stores the builders, and nothing is built until a template
 * is used.
 */
#include "shop/builders/ShopTemplates.h"

#include <functional>

#include "core/localization/Localization.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "shop/builders/ShopWidgets.h"
#include "shop/ui/UI_ShopItemDailyDeal.h"
#include "shop/ui/UI_ShopItemFlashSale.h"
#include "shop/ui/UI_ShopItemPack.h"
#include "shop/ui/UI_ShopPack.h"
#include "shop/ui/UI_ShopPanel.h"
#include "shop/ui/UI_ShopSection.h"

namespace Shop::Templates {

namespace {

using engine::GameObject;
using engine::Vec2;
using Theme::Surface;
using Theme::TextRole;
namespace W = Shop::Builders::Widgets;

// The screen manager's key of the shop window (kept in step with UI::ScreenTemplates).
constexpr const char* kWindowKey = "UI_ShopPanel";
// Three cards of 300 and the two gaps of 28 between them: 3 * 300 + 2 * 28 = 956. The pack card
// takes this whole width, so one pack fills the row that three cards would share.
constexpr float kContentWidth = Look::kCardsPerRow * Look::kCardWidth + (Look::kCardsPerRow - 1) * Look::kCardSpacing;

}  // namespace

// ---------------------------------------------------------------- the buy button
UI_ShopItemButton* BuyButton(engine::Transform* parent, Vec2 anchor, Vec2 position, Vec2 size) {
  // The five labels lie on the same spot at the button's full size. This builder does not choose
  // between them; it hands labels, faces and colours to UI_ShopItemButton, which has the whole set
  // to switch between.
  auto* go = GameObject::Create("BuyButton", parent);
  W::Rect(go, anchor, anchor, position, size);
  go->AddComponent<engine::Image>();
  auto* button = go->AddComponent<engine::Button>();
  Theme::StyleButton(button, Look::kBuy);
  auto* look = go->AddComponent<UI_ShopItemButton>();
  look->button = button;
  // Captures by reference, which holds because the lambda is called only while this function runs.
  // Rich text is switched on so that markup in the words is rendered and not shown as characters.
  auto text = [&](const char* name, const std::string& words) {
    auto* t = W::Outlined(name, go->transform(), TextRole::ButtonLabel, Surface::Picture, {0.5f, 0.5f}, {0, 0}, size);
    t->SetTextAndOutline(words);
    t->text->SetSupportRichText(true);
    return engine::Ref<OutlinedText>(t);
  };
  // Cost and Rewarded start empty because their words are not known here. The three fixed words
  // are translated once, at the moment the button is built.
  look->costText = text("Cost", "");
  look->freeTextMesh = text("Free", Localization::GetTranslation("SHOP_FREE"));
  look->ownedTextMesh = text("Owned", Localization::GetTranslation("SHOP_OWNED"));
  look->rewardedTextMesh = text("Rewarded", "");
  look->soldOutTextMesh = text("SoldOut", Localization::GetTranslation("SHOP_SOLD_OUT"));
  look->adIconSprite = Look::kAdIcon;
  look->buttonFace = Look::BuyFace();
  look->rewardedFace = Look::AdFace();
  look->disabledFace = Look::DisabledFace();
  look->disabledButtonTextColor = Look::DisabledText();
  look->disabledButtonTextOutlineColor = engine::Color::Clear();
  const Theme::TextStyle onButton = Theme::TextStyleFor(TextRole::ButtonLabel, Surface::Picture);
  look->canBuyButtonData.color = onButton.color;
  look->canBuyButtonData.outlineColor = onButton.outline;
  // Copied after the colours are set and before the ad's own key is: the ad state shares the
  // colours, while SHOP_WATCH stays out of the plain buy state.
  look->buyRewardedAdButtonData = look->canBuyButtonData;
  look->buyRewardedAdButtonData.localizedText = "SHOP_WATCH";
  return look;
}

namespace {

// Takes the base type, so item cards and pack cards share one wiring. The handler outlives this
// call, so it keeps a Ref by value and not the raw pointer.
void WireBuy(engine::Button* button, UI_ShopItem* card) {
  engine::Ref<UI_ShopItem> target = card;
  button->onClick.Add([target] {
    if (target) target->OnButtonPressed();
  });
}

// ---------------------------------------------------------------- cards
template <class Card>
GameObject* BuildCard(engine::Transform* parent) {
  // One layout serves the item, daily-deal and flash-sale cards; only the component differs. Card
  // therefore needs each field written below and must convert to UI_ShopItem for WireBuy.
  auto* go = W::Panel("ShopCard", parent, Look::kCard, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                      {Look::kCardWidth, Look::kCardHeight});
  auto* card = go->AddComponent<Card>();
  // The card's top edge as seen from its centre, 440 / 2 = 220. Only the amount label needs it,
  // being anchored to the centre; the other pieces hang from an edge or a corner.
  const float top = Look::kCardHeight / 2;
  // Anchored to the middle of the top edge and placed 30 + 190 / 2 = 125 below it. The panel is 40
  // wider and 20 taller than the icon, so it shows as a border around it.
  auto* back = W::Panel("IconBack", go->transform(), Look::kPill, {0.5f, 1}, {0.5f, 1}, {0, -30 - Look::kIconSize / 2},
                        {Look::kIconSize + 40, Look::kIconSize + 20});
  card->itemBGImage = back->GetComponent<engine::Image>();
  card->itemIconImage = W::Picture("Icon", back->transform(), nullptr, {0.5f, 0.5f}, {0, 0}, {Look::kIconSize, Look::kIconSize});
  // 220 - 40 - 190 - 60 = -70, so the amount sits 70 below the card's centre, under the icon. It
  // follows kCardHeight and kIconSize when either changes.
  card->amountTextMesh = W::Outlined("Amount", go->transform(), TextRole::Counter, Surface::Light, {0.5f, 0.5f},
                                     {0, top - 40 - Look::kIconSize - 60}, {Look::kCardWidth - 20, 70});
  // On the card's corner, not past it: the section's view would cut a badge that stands out.
  auto* sale = W::Panel("Sale", go->transform(), Look::kBadge, {1, 1}, {1, 1}, {-58, -54}, {112, 112});
  sale->GetComponent<engine::Image>()->SetColor(Look::SaleBadge());
  card->saleImage = sale->GetComponent<engine::Image>();
  card->saleTextMesh = W::Outlined("SaleText", sale->transform(), TextRole::Small, Surface::Picture, {0.5f, 0.5f}, {0, 0},
                                   {120, 60});
  auto* best = W::Panel("BestValue", go->transform(), Look::kPill, {0, 1}, {0, 1}, {106, -26}, {212, 56});
  card->bestValueImage = best->GetComponent<engine::Image>();
  // The words keep off the pill's round ends.
  W::Label("Text", best->transform(), Localization::GetTranslation("SHOP_BEST"), TextRole::Small, Surface::Dark, {0.5f, 0.5f},
           {0, 0}, {176, 56});
  // Placed 20 + 104 / 2 = 72 above the bottom edge. Its width is 300 - 40 = 260, the same as the
  // separate PriceButton template.
  card->shopItemButton = BuyButton(go->transform(), {0.5f, 0}, {0, 20 + Look::kButtonHeight / 2},
                                   {Look::kCardWidth - 40, Look::kButtonHeight});
  // Has to follow the BuyButton call, as the engine button is reached through the field that call
  // fills.
  WireBuy(card->shopItemButton->button.get(), card);
  card->shouldPlayParticles = true;
  return go;
}

// The common card plus one translation key. The key is stored untranslated, unlike the fixed
// labels that the builders translate themselves.
GameObject* BuildFlashCard(engine::Transform* parent) {
  GameObject* go = BuildCard<UI_ShopItemFlashSale>(parent);
  go->GetComponent<UI_ShopItemFlashSale>()->localizedAmountText = "SHOP_LEFT";
  return go;
}

// One entry of a pack card. The icon's centre is 55 from the left edge and the amount's 55 from
// the right, so each has a 110-wide half of the 220.
GameObject* BuildPackRow(engine::Transform* parent) {
  auto* go = GameObject::Create("PackRow", parent);
  W::Rect(go, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {220, Look::kPackRowHeight});
  auto* row = go->AddComponent<UI_ShopItemPack>();
  row->_icon = W::Picture("Icon", go->transform(), nullptr, {0, 0.5f}, {55, 0}, {100, 100});
  row->_amountText =
      W::Outlined("Amount", go->transform(), TextRole::Counter, Surface::Light, {1, 0.5f}, {-55, 0}, {110, 80});
  return go;
}

// Does not go through BuildCard: a pack shows a line of entries where the other cards show one
// icon and one amount. It still fills the sale and button fields, so WireBuy works on it
// unchanged.
GameObject* BuildPackCard(engine::Transform* parent) {
  auto* go = W::Panel("PackCard", parent, Look::kCard, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                      {kContentWidth, Look::kPackCardHeight});
  auto* card = go->AddComponent<UI_ShopPack>();
  card->_outlinedSectionName = W::Outlined("Name", go->transform(), TextRole::Heading, Surface::Light, {0.5f, 1},
                                           {-50, -60}, {kContentWidth - 440, 90});
  auto* timer = W::Panel("Timer", go->transform(), Look::kPill, {1, 1}, {1, 1}, {-170, -60}, {300, 70});
  W::Picture("Clock", timer->transform(), Theme::SpriteFor(Look::kClockIcon), {0, 0.5f}, {38, 0}, {52, 52});
  card->_timeText = W::Label("Time", timer->transform(), "", TextRole::Small, Surface::Dark, {0.5f, 0.5f}, {26, 0}, {232, 70});
  auto* rows = GameObject::Create("Rows", go->transform());
  auto* rowsRect = W::Rect(rows, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 10}, {kContentWidth - 60, 150});
  // Without forced expansion the rows keep their own size and stay together in the middle. Three
  // of them take 3 * 220 + 2 * 20 = 700 of the 896 units.
  auto* layout = rows->AddComponent<engine::HorizontalLayoutGroup>();
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  layout->spacing = 20;
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  card->_itemsParent = rowsRect;
  // Only the key is handed over, so a row builder must be registered under PackRow by the time the
  // card needs its rows.
  card->_itemPackTemplate = PackRow;
  auto* sale = W::Panel("Sale", go->transform(), Look::kBadge, {0, 1}, {0, 1}, {70, -70}, {120, 120});
  sale->GetComponent<engine::Image>()->SetColor(Look::SaleBadge());
  card->saleImage = sale->GetComponent<engine::Image>();
  card->saleTextMesh = W::Outlined("SaleText", sale->transform(), TextRole::Small, Surface::Picture, {0.5f, 0.5f}, {0, 0},
                                   {120, 60});
  card->shopItemButton = BuyButton(go->transform(), {0.5f, 0}, {0, 30 + Look::kButtonHeight / 2}, {420, Look::kButtonHeight});
  WireBuy(card->shopItemButton->button.get(), card);
  return go;
}

// ---------------------------------------------------------------- section views
template <class View>
View* BuildSection(engine::Transform* parent, const char* name, float header, float cardHeight) {
  // Anchored to both ends of the parent's top edge, so the width comes from the parent and the 0
  // adds nothing to it. The 600 is the height it starts with.
  auto* go = W::Panel(name, parent, Look::kWindow, {0, 1}, {1, 1}, {0, 0}, {0, 600});
  auto* view = go->AddComponent<View>();
  view->rectTransform = go->GetComponent<engine::RectTransform>();
  // The cards start header units down and the view is told 40 more: 110 becomes 150 for a plain
  // section, 250 becomes 290 for the flash sale.
  view->headerHeight = header + 40;
  view->sectionNameText = W::Outlined("Title", go->transform(), TextRole::Heading, Surface::Light, {0, 1}, {330, -60},
                                      {560, 90});
  view->sectionNameText->text->SetAlignment(engine::TextAnchor::MiddleLeft);
  auto* content = GameObject::Create("Content", go->transform());
  auto* contentRect = W::Rect(content, {0.5f, 1}, {0.5f, 1}, {0, -header}, {kContentWidth, cardHeight});
  // With the pivot on the top edge the content hangs from the header, and a change of height moves
  // its lower edge only.
  contentRect->SetPivot({0.5f, 1});
  auto* grid = content->AddComponent<engine::GridLayoutGroup>();
  // The card height also tells the kinds apart: kPackCardHeight gives one column 956 wide, any
  // other height three columns of 300. The exact comparison works because callers pass the
  // constant itself. A new card kind with that same height would be laid out as a pack.
  grid->cellSize = {cardHeight == Look::kPackCardHeight ? kContentWidth : Look::kCardWidth, cardHeight};
  grid->spacing = {Look::kCardSpacing, Look::kCardSpacing};
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = cardHeight == Look::kPackCardHeight ? 1 : Look::kCardsPerRow;
  grid->childAlignment = engine::TextAnchor::UpperCenter;
  view->content = contentRect;
  auto* generator = go->AddComponent<ShopSectionGenerator>();
  generator->itemParent = contentRect;
  view->sectionGenerator = generator;
  return view;
}

// Works for views that have a _timeTextMesh field. The label starts empty and nothing here sets it
// going; the view is only given the text to write to.
template <class View>
void AddCountdown(View* view) {
  auto* timer = W::Panel("Timer", view->transform(), Look::kPill, {1, 1}, {1, 1}, {-190, -60}, {320, 76});
  W::Picture("Clock", timer->transform(), Theme::SpriteFor(Look::kClockIcon), {0, 0.5f}, {40, 0}, {56, 56});
  view->_timeTextMesh =
      W::Label("Time", timer->transform(), "", TextRole::Small, Surface::Dark, {0.5f, 0.5f}, {26, 0}, {250, 76});
}

// The header is 250 where other titled sections use 110, because the two refresh buttons sit under
// the title, 165 below the top. Centres 440 apart and widths of 400 leave a gap of 40 between
// them.
GameObject* BuildFlashSection(engine::Transform* parent) {
  constexpr float kHeader = 250;
  auto* view = BuildSection<UI_ShopSectionFlashSale>(parent, "FlashSale", kHeader, Look::kCardHeight);
  AddCountdown(view);
  // The member pointer lets both buttons share one wiring. The click handler takes target and
  // action by value because it lives on after this function, while the outer lambda may use
  // references.
  auto refresh = [&](const char* name, float x, void (UI_ShopSectionFlashSale::*action)()) {
    auto* look = BuyButton(view->transform(), {0.5f, 1}, {x, -165}, {400, Look::kButtonHeight});
    look->gameObject()->SetName(name);
    engine::Ref<UI_ShopSectionFlashSale> target = view;
    look->button->onClick.Add([target, action] {
      if (target) (target.get()->*action)();
    });
    // Both states get the same words, which replaces the SHOP_WATCH that BuyButton put in the ad
    // state.
    look->canBuyButtonData.localizedText = "SHOP_NEW_SALE";
    look->buyRewardedAdButtonData.localizedText = "SHOP_NEW_SALE";
    return look;
  };
  view->refreshForCurrencyButton = refresh("RefreshForCurrency", -220, &UI_ShopSectionFlashSale::RefreshForCurrency);
  view->refreshForRewardButton = refresh("RefreshForReward", 220, &UI_ShopSectionFlashSale::RefreshForReward);
  return view->gameObject();
}

// ---------------------------------------------------------------- the window
GameObject* BuildWindow(engine::Transform* parent) {
  auto* root = GameObject::Create("UI_ShopPanel", parent);
  W::Rect(root, {0, 0}, {1, 1});
  auto* group = root->AddComponent<engine::CanvasGroup>();
  W::Shade("Shade", root->transform(), Look::Shade());
  auto* panel = root->AddComponent<UI_ShopPanel>();

  // Anchored to all four corners, then inset by the offsets below: 40 at the left, right and
  // bottom, 150 at the top. The window so follows the size of the canvas.
  auto* window = W::Panel("Window", root->transform(), Look::kWindow, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* windowRect = window->GetComponent<engine::RectTransform>();
  windowRect->SetOffsetMin({Look::kWindowMargin, Look::kWindowMargin});
  windowRect->SetOffsetMax({-Look::kWindowMargin, -150});
  panel->shopParent = window;

  W::Picture("ShopIcon", window->transform(), Theme::SpriteFor(Look::kShopIcon), {0.5f, 1}, {-170, -100}, {120, 120});
  W::Label("Title", window->transform(), Localization::GetTranslation("SHOP_TITLE"), TextRole::Title, Surface::Light, {0.5f, 1}, {60, -100}, {420, 150});
  panel->closeButton = W::ThemedButton("CloseButton", window->transform(), Look::kClose, Look::kCloseIcon, "", {1, 1},
                                       {-90, -90}, {130, 130}, Look::kButtonIconFill);
  engine::Ref<UI_ShopPanel> target = panel;
  panel->closeButton->onClick.Add([target] {
    if (target) target->Close();
  });
  // Closing fades the window out, then hides it.
  engine::Ref<engine::CanvasGroup> fade = group;
  engine::Ref<GameObject> rootRef = root;
  panel->playCloseAnimation = [fade, rootRef] {
    if (fade) fade->SetAlpha(1);
    if (rootRef) rootRef->SetActive(false);
  };

  // Leaves the window's top 200 units to the title and the close button. The mask cuts the
  // sections at that line, so scrolled cards do not run over the header.
  auto* viewport = GameObject::Create("Viewport", window->transform());
  auto* viewportRect = W::Rect(viewport, {0, 0}, {1, 1});
  viewportRect->SetOffsetMin({20, 30});
  viewportRect->SetOffsetMax({-20, -Look::kHeaderHeight});
  viewport->AddComponent<engine::Mask>();
  auto* sections = GameObject::Create("Sections", viewport->transform());
  // Takes its width from the viewport and starts with no height. The top pivot keeps the first
  // section in place as the height grows downwards.
  auto* sectionsRect = W::Rect(sections, {0, 1}, {1, 1}, {0, 0}, {0, 0});
  sectionsRect->SetPivot({0.5f, 1});
  auto* scroll = viewport->AddComponent<engine::ScrollRect>();
  scroll->SetViewport(viewportRect);
  scroll->SetContent(sectionsRect);
  scroll->SetHorizontal(false);
  scroll->SetVertical(true);
  auto* generator = root->AddComponent<ShopSectionsGenerator>();
  generator->sectionsParent = sectionsRect;
  panel->shopSectionsGenerator = generator;

  auto* particles = GameObject::Create("BuyParticles", root->transform());
  W::Rect(particles, {0.5f, 0.5f}, {0.5f, 0.5f});
  panel->buyShopItemParticles = particles->AddComponent<engine::ParticleSystem>();
  return root;
}

// A key that is already taken keeps its first builder, so registering the shop's templates twice
// changes nothing. It needs a current engine, whose template store it writes to.
void Register(const char* key, std::function<GameObject*(engine::Transform*)> build) {
  auto& templates = engine::Engine::Current().templates;
  if (!templates.Has(key)) templates.Register(key, std::move(build));
}

}  // namespace

void RegisterShopTemplates() {
  Register(kWindowKey, BuildWindow);
  // The store wants a function from a parent to a GameObject. BuildSection takes more arguments
  // and returns a view, so a lambda adapts it.
  Register(SectionItems, [](engine::Transform* p) {
    return BuildSection<UI_ShopSection>(p, "Section", Look::kSectionTitleHeight, Look::kCardHeight)->gameObject();
  });
  Register(SectionDailyDeal, [](engine::Transform* p) {
    auto* view = BuildSection<UI_ShopSectionDailyDeal>(p, "DailyDeal", Look::kSectionTitleHeight, Look::kCardHeight);
    AddCountdown(view);
    return view->gameObject();
  });
  Register(SectionFlashSale, BuildFlashSection);
  Register(SectionPack, [](engine::Transform* p) {
    // A header of 20 is enough as no title stays, which makes the view's headerHeight 60.
    auto* view = BuildSection<UI_ShopSectionPack>(p, "Packs", 20, Look::kPackCardHeight);
    // The pack card shows its pack's name; a second title above it would only repeat it.
    engine::Object::Destroy(view->sectionNameText->gameObject());
    // Cleared so that the view does not keep pointing at the destroyed title. Code that uses
    // sectionNameText has to expect null in a pack section.
    view->sectionNameText = nullptr;
    return view->gameObject();
  });
  Register(Card, BuildCard<UI_ShopItem>);
  Register(CardDailyDeal, BuildCard<UI_ShopItemDailyDeal>);
  Register(CardFlashSale, BuildFlashCard);
  Register(CardPack, BuildPackCard);
  Register(PackRow, BuildPackRow);
  Register(PriceButton, [](engine::Transform* p) {
    return BuyButton(p, {0.5f, 0.5f}, {0, 0}, {260, Look::kButtonHeight})->gameObject();
  });
}

}  // namespace Shop::Templates
