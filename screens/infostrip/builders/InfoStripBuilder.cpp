/*
 * Turns a table of panel types into the information strip's child panels. Each row names a type
 * and a set of extras, and BuildPanel makes the header and body every panel has, then the buttons
 * and clocks its bits ask for, wiring each click to the new UIInfo_Variant. The panels lie on top
 * of each other, each filling the strip, and UIInfo receives them in table order. The merge
 * screen's information button is moved in last, if there is one.
 */
#include "screens/infostrip/builders/InfoStripBuilder.h"

#include <string>
#include <type_traits>

#include "board/mergescreen/MergingController.h"
#include "core/localization/Localization.h"
#include "core/ui/Theme.h"
#include "core/ui/ThemeWidgets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/infostrip/UIInfo.h"
#include "screens/infostrip/UIInfo_Variant.h"
#include "screens/ui/BaseButton.h"
#include "shop/builders/ShopTemplates.h"
#include "shop/ui/UI_ShopItemButton.h"

namespace UI::Info::Builders {

namespace {

using engine::Vec2;
using Theme::Surface;
using Theme::TextRole;
namespace W = Theme::Widgets;

constexpr Vec2 kCenter{0.5f, 0.5f};
// Positions from the strip's centre (it is 700 x 180): the texts left of the action button.
constexpr Vec2 kInfoButtonPosition{-275, 0};
constexpr Vec2 kInfoButtonSize{120, 120};
// The texts run from -22 - 188 = -210 to 166, between the information button ending at -215 and
// the action button starting at 190, so moving one of the three means checking the other two.
constexpr float kTextX = -22;
constexpr float kTextWidth = 376;
constexpr Vec2 kActionPosition{264, -18};
constexpr Vec2 kActionSize{148, 118};
// The action button's top edge is at -18 + 59 = 41 and this box runs from 40 to 84, so it sits
// right above the button and inside the strip's half height of 90.
constexpr Vec2 kTimerPosition{264, 62};
constexpr Vec2 kTimerBox{170, 44};
constexpr Theme::Widgets::IconFill kActionIconFill{0.62f, 0.5f};

// What a panel carries besides its header and body.
enum Extra : unsigned {
  // Each extra is its own bit so that a row can combine them. CooldownTimer, DuplicateTimer and
  // WandClock are drawn in the same box, so a row should carry at most one of those three.
  None = 0,
  Sell = 1u << 0,
  Trash = 1u << 1,
  SpeedUp = 1u << 2,
  DuplicateUnlock = 1u << 3,
  CooldownTimer = 1u << 4,
  DuplicateTimer = 1u << 5,
  BombClock = 1u << 6,
  WandClock = 1u << 7,
};

struct PanelSpec {
  InfoType type;
  unsigned extras;
};

// A selection type gets a panel only through a row here.
constexpr PanelSpec kPanels[] = {
    {InfoType::NO_ITEM_SELECTED, None},
    {InfoType::LEVEL_BELOW_THREE, Trash},
    {InfoType::LEVEL_MINIMUM_THREE_ITEM, Sell},
    {InfoType::FULLY_MERGED_ITEM, Sell},
    {InfoType::FULL_WAND, Sell | WandClock},
    {InfoType::ITEM_GENERATOR_INFO, None},
    {InfoType::ITEM_GENERATOR_ON_COOLDOWN, SpeedUp | CooldownTimer},
    {InfoType::ITEM_TYPE_CURRENCY, None},
    {InfoType::DUPLICATE_COOLDOWN, DuplicateUnlock | DuplicateTimer},
    {InfoType::CHEST, None},
    {InfoType::ITEM_HALF_LOCKED, None},
    {InfoType::BOMB, BombClock},
    {InfoType::TREASURE_BAG, None},
};

engine::Text* Text(const char* name, engine::Transform* parent, TextRole role, Vec2 position, Vec2 box,
                   engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft) {
  engine::Text* text = W::Label(name, parent, "", role, Surface::Light, kCenter, position, box, alignment);
  text->SetSupportRichText(true);
  return text;
}

// An action button with its icon and the price (or nothing) under it.
template <class T>
T* ActionButton(const char* name, engine::Transform* parent, Theme::ButtonKind kind, const char* icon, bool priced) {
  engine::Button* button =
      W::ThemedButton(name, parent, kind, icon, priced ? "0" : "", kCenter, kActionPosition, kActionSize, kActionIconFill);
  T* widget = button->gameObject()->template AddComponent<T>();
  // A widget not derived from TextButton skips this branch at compile time, so T needs no _Text
  // member. The label is looked up by its child name, and without such a child _Text stays unset.
  if constexpr (std::is_base_of_v<TextButton, T>) {
    if (engine::Transform* label = button->transform()->Find("Label"))
      widget->_Text = label->gameObject()->template GetComponent<engine::Text>();
  }
  return widget;
}

UIInfo_Variant* BuildPanel(const PanelSpec& spec, engine::Transform* strip) {
  auto* go = engine::GameObject::Create("Info_" + std::to_string(static_cast<int>(spec.type)), strip);
  W::Rect(go, {0, 0}, {1, 1});
  // The variant's CanvasGroup reference is private and can't be set from here, so the group is put
  // on the object before the variant is added.
  go->AddComponent<engine::CanvasGroup>();
  auto* variant = go->AddComponent<UIInfo_Variant>();
  variant->_InfoType = spec.type;
  engine::Transform* panel = go->transform();
  // The three timers are not counted because their rows also have an action. A row with a timer
  // alone would get the wide texts, which reach x 316 and run under the timer box starting at 179.
  const bool hasAction = spec.extras & (Sell | Trash | SpeedUp | DuplicateUnlock | BombClock);
  const float width = hasAction ? kTextWidth : kTextWidth + 150;
  // Half of the extra width goes into the centre to keep the left edge fixed: 526 wide gives x =
  // -22 + 75 = 53, and 53 - 263 is again -210.
  const float x = kTextX + (width - kTextWidth) / 2;
  variant->_LeftHeaderText = Text("Header", panel, TextRole::Body, {x, 46}, {width, 56});
  variant->_LeftInsideText = Text("Body", panel, TextRole::Small, {x, -28}, {width, 100});
  variant->_LeftInsideText->SetColor(Theme::Colors::TextMutedOnLight);

  if (spec.extras & Sell) {
    variant->_RightSellButton = ActionButton<TextWithIconButton>("SellButton", panel, Theme::ButtonKind::Primary,
                                                                 "icon/extra-currency-coins", true);
    W::OnClick(variant->_RightSellButton->Button(), variant, &UIInfo_Variant::OnSellButtonClicked);
  }
  if (spec.extras & Trash) {
    variant->_RightTrashButton = ActionButton<BaseButton>("TrashButton", panel, Theme::ButtonKind::Danger,
                                                          "icon/button-trash", false);
    W::OnClick(variant->_RightTrashButton->Button(), variant, &UIInfo_Variant::OnTrashButtonClicked);
  }
  if (spec.extras & SpeedUp) {
    variant->_RightSpeedUpButton = ActionButton<TextWithIconButton>("SpeedUpButton", panel, Theme::ButtonKind::Secondary,
                                                                    "icon/extra-currency-gems", true);
    W::OnClick(variant->_RightSpeedUpButton->Button(), variant, &UIInfo_Variant::OnSpeedUpButtonClicked);
  }
  if (spec.extras & DuplicateUnlock) {
    variant->_shopItemButton = Shop::Templates::BuyButton(panel, kCenter, kActionPosition, kActionSize);
    W::OnClick(variant->_shopItemButton->BuyButton(), variant, &UIInfo_Variant::OnDuplicateBuy);
  }
  if (spec.extras & CooldownTimer)
    variant->_cooldownLeftTimeText =
        Text("CooldownTime", panel, TextRole::Small, kTimerPosition, kTimerBox, engine::TextAnchor::MiddleCenter);
  if (spec.extras & DuplicateTimer)
    variant->_timerText = Text("DuplicateTime", panel, TextRole::Small, kTimerPosition, kTimerBox, engine::TextAnchor::MiddleCenter);
  if (spec.extras & WandClock)
    variant->_wandTimeText = Text("WandTime", panel, TextRole::Small, kTimerPosition, kTimerBox, engine::TextAnchor::MiddleCenter);
  if (spec.extras & BombClock) {
    // The item that defuses the bomb, with the fuse's time under it.
    auto* pad = engine::GameObject::Create("RequiredItemPad", panel);
    // The pad covers y -43 to 67 and the time below it -88 to -48, so together they fill the place
    // other panels give to the action button and timer.
    W::Rect(pad, kCenter, kCenter, {264, 12}, {110, 110});
    Theme::Panel(pad, Theme::PanelKind::Card)->SetColor(Theme::Colors::TileEmpty);
    variant->_bombRequiredItemImage = W::Picture("RequiredItem", pad->transform(), nullptr, kCenter, {0, 0}, {96, 96});
    variant->_bombTimeText =
        Text("BombTime", panel, TextRole::Small, {264, -68}, {170, 40}, engine::TextAnchor::MiddleCenter);
  }
  variant->_wandTimeReadyTextLocalizedString = engine::LocalizedString(Localization::DefaultTable, "INFO_WAND_READY");
  return variant;
}

}  // namespace

// Returns null without a parent. A null root, or one without an information button, still gives a
// complete strip, only without that button.
UIInfo* BuildInfoStrip(MergingController* root, engine::Transform* parent) {
  if (!parent) return nullptr;
  engine::GameObject* go = parent->gameObject();
  engine::Image* background = Theme::Panel(go, Theme::PanelKind::Window);
  background->SetRaycastTarget(true);
  auto* strip = go->AddComponent<UIInfo>();
  strip->_bgImage = background;
  // Read after Theme::Panel has styled the object, so the window look is what gets remembered as
  // the normal background.
  strip->_normalBg = background->sprite();
  strip->_emptyBg = Theme::SpriteFor(Theme::Sprites::Card);
  for (const PanelSpec& spec : kPanels) strip->_UIInfoVariants.emplace_back(BuildPanel(spec, go->transform()));

  // The merge screen's information button sits at the strip's left end and opens what it shows.
  if (engine::Button* info = root ? root->infoButton() : nullptr) {
    // Reparented before W::Rect, since the anchors and position set there are relative to the
    // parent.
    info->transform()->SetParent(go->transform(), false);
    W::Rect(info->gameObject(), kCenter, kCenter, kInfoButtonPosition, kInfoButtonSize);
    strip->_InfoButton = info;
    if (engine::Transform* icon = info->transform()->Find("Icon")) strip->_InfoImage = icon->gameObject()->GetComponent<engine::Image>();
    W::OnClick(info, strip, &UIInfo::OnInfoClicked);
  }
  return strip;
}

}  // namespace UI::Info::Builders
