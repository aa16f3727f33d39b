/*
 * Builds the out-of-energy and starter pack popups, and the starter pack's manager and HUD
 * countdown. RegisterOfferTemplates hands the two popup builders to the engine's templates under
 * their keys; each builder makes its window through Popup, adds the popup component, fills its
 * fields with widgets and a catalogue item, and hooks FadeOutAndDestroy to HideEvents. Popup must
 * come before that hook, since it adds the CanvasGroup the fade works on. The starter pack's
 * popup, manager and countdown all look up the same catalogue item.
 */
#include "shop/builders/OfferTemplates.h"

#include <functional>
#include <string>

#include "core/audio/AudioController.h"
#include "core/database/GameData.h"
#include "core/database/content/ShopItemPack.h"
#include "core/database/content/ShopOffer.h"
#include "core/localization/Localization.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "shop/builders/ShopTemplates.h"
#include "shop/builders/ShopWidgets.h"
#include "shop/offers/NoEnergy.h"
#include "shop/offers/StarterPackItem.h"
#include "shop/offers/StarterPackManager.h"
#include "shop/offers/UIStarterPack.h"
#include "shop/offers/UIStarterPackButton.h"
#include "shop/offers/UI_ShopItemNoEnergy.h"

namespace Shop::Builders {

namespace {

using engine::GameObject;
using engine::Vec2;
using Theme::Surface;
using Theme::TextRole;
namespace W = Shop::Builders::Widgets;

// The screen manager's keys of the two popups (kept in step with UI::ScreenTemplates).
constexpr const char* kNoEnergyKey = "NoEnergy";
constexpr const char* kStarterPackKey = "UIStarterPack";
constexpr int kSortingOrder = 60;
constexpr float kFadeSeconds = 0.25f;
constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1};
constexpr const char* kClockIcon = "icon/button-clock";

// The first item with the ID wins, and null entries are skipped. With no game data, no offer or no
// match it logs an error and returns null, which the callers store as it is.
const ShopItem* FindShopItem(const char* id) {
  auto* data = GameData::Instance();
  const ShopOffer* offer = data && data->DatabaseReferences ? data->DatabaseReferences->ShopOffer() : nullptr;
  if (offer)
    for (const ShopItem* item : offer->AllShopItems)
      if (item && item->ID == id) return item;
  engine::Log::Error(std::string("[OfferTemplates]The shop's catalogue has no item \"") + id +
                     "\"; the offer that sells it shows without it");
  return nullptr;
}

void PlaySound(AudioType sound) {
  if (auto* audio = AudioController::instance()) audio->UseSound(sound);
}

// A modal popup at the root: its window panel, a fade for its hide, and the title.
engine::RectTransform* Popup(GameObject* root, Vec2 size, const std::string& titleKey) {
  engine::RectTransform* window = Theme::Widgets::ModalWindow(root, size, kSortingOrder);
  root->AddComponent<engine::CanvasGroup>();
  W::Label("Title", window->transform(), Localization::GetTranslation(titleKey), TextRole::Heading, Surface::Light, kTop,
           {0, -110}, {620, 120});
  return window;
}

// Fades the popup out, then takes it away.
std::function<void()> FadeOutAndDestroy(GameObject* root) {
  // The handler keeps Refs instead of pointers, because the popup can be destroyed by other means
  // before it hides or during the fade; then the remaining steps do nothing.
  engine::Ref<GameObject> ref = root;
  engine::Ref<engine::CanvasGroup> group = root->GetComponent<engine::CanvasGroup>();
  return [ref, group] {
    if (!ref || !group) return;
    // Input goes off first, so no button can be pressed again during the 0.25 seconds of fading.
    group->SetInteractable(false);
    group->SetBlocksRaycasts(false);
    engine::tween::DOFade(*group, 0, kFadeSeconds).OnComplete([ref] {
      if (ref) engine::Object::Destroy(ref.get());
    });
  };
}

engine::Button* CloseButton(engine::Transform* window) {
  return W::ThemedButton("CloseButton", window, Look::kClose, Look::kCloseIcon, "", {1, 1}, {-90, -90}, {130, 130},
                         Look::kButtonIconFill);
}

// ---------------------------------------------------------------- out of energy
UI_ShopItemNoEnergy* RefillCard(const char* name, engine::Transform* window, float x) {
  // The two cards, 400 wide, are placed at x -215 and 215; being 430 apart, they leave 30 between
  // them.
  auto* go = W::Panel(name, window, Look::kCard, kTop, kTop, {x, -830}, {400, 520});
  auto* card = go->AddComponent<UI_ShopItemNoEnergy>();
  // The refill's picture on a tile of its own, as the shop's cards show theirs.
  auto* back = W::Panel("IconBack", go->transform(), Look::kPill, kMiddle, kMiddle, {0, 110}, {280, 240});
  // The tile is decoration and must not take the pointer.
  back->GetComponent<engine::Image>()->SetRaycastTarget(false);
  card->itemBGImage = back->GetComponent<engine::Image>();
  card->itemIconImage = W::Picture("Icon", back->transform(), nullptr, kMiddle, {0, 0}, {200, 200});
  card->amountTextMesh =
      W::Outlined("Amount", go->transform(), TextRole::Counter, Surface::Light, kMiddle, {0, -20}, {360, 80});
  card->shopItemButton = Shop::Templates::BuyButton(go->transform(), kMiddle, {0, -175}, {340, Look::kButtonHeight});
  // OnButtonPressed is named through UI_ShopItem, so the card is passed as that base for both
  // arguments to agree on the type.
  Theme::Widgets::OnClick(card->shopItemButton->button.get(), static_cast<UI_ShopItem*>(card), &UI_ShopItem::OnButtonPressed);
  return card;
}

GameObject* BuildNoEnergy(engine::Transform* parent) {
  auto* root = GameObject::Create("NoEnergy", parent);
  engine::RectTransform* window = Popup(root, {960, 1150}, "NO_ENERGY_TITLE");
  auto* popup = root->AddComponent<NoEnergy>();
  W::Picture("EnergyIcon", window->transform(), Theme::SpriteFor("icon/energy-4"), kTop, {0, -290}, {200, 200});
  W::Label("Text", window->transform(), Localization::GetTranslation("NO_ENERGY_TEXT"), TextRole::Body, Surface::Light, kTop,
           {0, -470}, {840, 120});
  popup->firstBuyShopItem = RefillCard("HardCurrencyRefill", window->transform(), -215);
  popup->secondBuyShopItem = RefillCard("AdRefill", window->transform(), 215);
  popup->secondItem = FindShopItem(kNoEnergySecondItemId);
  Theme::Widgets::OnClick(CloseButton(window->transform()), popup, &NoEnergy::Hide);

  // A bought refill counts as its kind and closes the popup: the player has energy again.
  engine::Ref<NoEnergy> ref = popup;
  // These handlers hold the popup and its cards as Refs, so a purchase that reports after they are
  // gone changes nothing.
  auto closeAfter = [ref] {
    if (ref) ref->Hide();
  };
  engine::Ref<UI_ShopItemNoEnergy> first = popup->firstBuyShopItem, second = popup->secondBuyShopItem;
  popup->firstBuyShopItem->onBuy.Add([first] {
    if (first) first->OnHardCurrencyRefillEnergy();
  });
  popup->firstBuyShopItem->onBuy.Add(closeAfter);
  popup->secondBuyShopItem->onBuy.Add([second] {
    if (second) second->OnAdRefillEnergy();
  });
  popup->secondBuyShopItem->onBuy.Add(closeAfter);

  popup->ShowEvents.Add([] { PlaySound(AudioType::Panel_brak_energii_pojawienie_sie); });
  popup->HideEvents.Add(FadeOutAndDestroy(root));
  return root;
}

// ---------------------------------------------------------------- starter pack
StarterPackItem* PackRow(engine::Transform* row, int index) {
  // The position is left at zero because the row's layout group places the cards.
  auto* go = W::Panel("Item" + std::to_string(index), row, Look::kCard, kMiddle, kMiddle, {0, 0}, {250, 300});
  auto* item = go->AddComponent<StarterPackItem>();
  item->itemIcon = W::Picture("Icon", go->transform(), nullptr, kMiddle, {0, 40}, {170, 170});
  item->text = W::Label("Amount", go->transform(), "", TextRole::Counter, Surface::Light, kMiddle, {0, -100}, {230, 70});
  return item;
}

GameObject* BuildStarterPack(engine::Transform* parent) {
  auto* root = GameObject::Create("UIStarterPack", parent);
  engine::RectTransform* window = Popup(root, {960, 1080}, "STARTER_PACK_TITLE");
  auto* popup = root->AddComponent<UIStarterPack>();
  // The cast gives null when the item is missing or is not a pack; the popup is still built, with
  // three rows.
  popup->shopItemPack = dynamic_cast<const ShopItemPack*>(FindShopItem(kStarterPackId));

  auto* timer = W::Panel("Timer", window->transform(), Look::kPill, kTop, kTop, {0, -240}, {420, 84});
  W::Picture("Clock", timer->transform(), Theme::SpriteFor(kClockIcon), {0, 0.5f}, {48, 0}, {60, 60});
  popup->timeText = W::Label("Time", timer->transform(), "", TextRole::Small, Surface::Dark, kMiddle, {30, 0}, {320, 76});
  W::Label("Text", window->transform(), Localization::GetTranslation("STARTER_PACK_TEXT"), TextRole::Body, Surface::Light,
           kTop, {0, -370}, {840, 110});

  auto* rows = GameObject::Create("Items", window->transform());
  W::Rect(rows, kTop, kTop, {0, -620}, {840, 300});
  auto* layout = rows->AddComponent<engine::HorizontalLayoutGroup>();
  layout->childAlignment = engine::TextAnchor::MiddleCenter;
  layout->spacing = 45;
  // Without forced expansion the cards are not spread over spare room. Three cards of 250 with two
  // gaps of 45 fill the 840 exactly; two take 545 and sit in the middle.
  layout->childForceExpandWidth = false;
  layout->childForceExpandHeight = false;
  // One row for each entry of the pack, so the row at index i can stand for entry i; an empty pack
  // gives no rows, and a null pack gives three.
  const std::size_t count = popup->shopItemPack ? popup->shopItemPack->items().size() : 3;
  for (std::size_t i = 0; i < count; ++i) {
    StarterPackItem* item = PackRow(rows->transform(), static_cast<int>(i));
    item->gameObject()->SetActive(false);  // each row shows once it is set up
    popup->starterPackItems.emplace_back(item);
  }

  popup->button = Shop::Templates::BuyButton(window->transform(), kTop, {0, -930}, {460, 130});
  Theme::Widgets::OnClick(popup->button->button.get(), popup, &UIStarterPack::OnButtonClicked);
  Theme::Widgets::OnClick(CloseButton(window->transform()), popup, &UIStarterPack::Close);
  popup->HideEvents.Add(FadeOutAndDestroy(root));
  return root;
}

// A key that is already taken keeps its builder, so registering again changes nothing and a
// builder registered earlier wins.
void Register(const char* key, std::function<GameObject*(engine::Transform*)> build) {
  auto& templates = engine::Engine::Current().templates;
  if (!templates.Has(key)) templates.Register(key, std::move(build));
}

}  // namespace

void RegisterOfferTemplates() {
  Register(kNoEnergyKey, BuildNoEnergy);
  Register(kStarterPackKey, BuildStarterPack);
}

// Makes a new manager on every call, without looking for an earlier one. Its pack is null when the
// catalogue has no such item or the item is not a pack.
void BuildStarterPackManager() {
  auto* manager = GameObject::Create("StarterPackManager")->AddComponent<StarterPackManager>();
  manager->starterPack = dynamic_cast<const ShopItemPack*>(FindShopItem(kStarterPackId));
  manager->_showStarterPackAfterTutorialCompleted = TutorialType::Merging;
}

void BuildStarterPackCountdown(engine::Button* hudButton) {
  // Without a button there is nothing to hang the countdown on, so nothing is added.
  if (!hudButton) return;
  auto* countdown = hudButton->gameObject()->AddComponent<UIStarterPackButton>();
  countdown->shopItemPack = dynamic_cast<const ShopItemPack*>(FindShopItem(kStarterPackId));
  // A tag to the button's left: the button itself is too narrow for hours, minutes and seconds.
  auto* tag = W::Panel("Countdown", hudButton->transform(), Look::kPill, {0, 0.5f}, {0, 0.5f}, {-170, 0}, {310, 76});
  // The tag only shows the time; with raycasts off its background takes no touches.
  tag->GetComponent<engine::Image>()->SetRaycastTarget(false);
  W::Picture("Clock", tag->transform(), Theme::SpriteFor(kClockIcon), {0, 0.5f}, {36, 0}, {52, 52});
  countdown->timeText = W::Label("Time", tag->transform(), "", TextRole::Small, Surface::Dark, kMiddle, {24, 0}, {250, 70});
}

}  // namespace Shop::Builders
