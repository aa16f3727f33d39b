/*
 * Turns selections on the grid, clicks on bags and timer events into the one panel the strip
 * shows, and carries out what that panel's buttons ask for. Events arrive through GameAction while
 * the component is enabled; each selection handler records the item or bag, picks a panel by
 * InfoType and fills its texts. The recorded item and bag are the shared state: timer events are
 * matched against them, and selling, trashing and speeding up act on them. While _canChangeInfo is
 * false the selection handlers return at once and the strip keeps what it shows.
 */
#include "screens/infostrip/UIInfo.h"

#include "board/bagbar/UIBag.h"
#include "board/grids/WorldMergingGridController.h"
#include "board/items/ItemManager.h"
#include "board/mergescreen/MergingController.h"
#include "board/tiles/WorldTileManager.h"
#include "core/GameAction.h"
#include "core/Logger.h"
#include "core/audio/AudioController.h"
#include "core/database/GameData.h"
#include "core/database/content/Item.h"
#include "core/database/content/ItemCategory.h"
#include "core/save/UserPreferences.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "progression/GameManager.h"
#include "progression/currencies/CurrencyManager.h"
#include "progression/quests/QuestManager.h"
#include "screens/infostrip/InfoStripLinks.h"
#include "screens/infostrip/InfoStripTexts.h"
#include "screens/infostrip/UIInfo_Variant.h"
#include "screens/ui/BaseButton.h"
#include "screens/iteminfo/ItemInfoManager.h"
#include "screens/tutorial/TutorialManager.h"

namespace UI::Info {

namespace {

constexpr int kItemLevelWithSpacedHeader = 3;

// Null when any link of the chain from the game manager to the grid is missing, so callers test
// the result.
Grids::WorldMergingGridController* WorldGrid() {
  auto* gm = GamePlay::GameManager::Instance.get();
  MergingController* screen = gm ? gm->worldMergingController() : nullptr;
  return screen ? screen->worldMergingGridController() : nullptr;
}

// Null as well for an item that lies on no tile or on a tile of another kind; the tile state is
// then not considered.
Grids::WorldTileManager* WorldTileOf(ItemManager* item) {
  return item ? dynamic_cast<Grids::WorldTileManager*>(item->AttachedTile()) : nullptr;
}

// An item without a category gets -1, which counts as below the spaced-header level.
int LevelOf(const ::Item* item) {
  const ::ItemCategory* category = item ? item->ItemCategory() : nullptr;
  return category ? category->GetLevelOfItem(item) : -1;
}

Currencies::CurrencyManager* Currencies() { return Currencies::CurrencyManager::Instance(); }

}  // namespace

// Without the database both price tables stay null: the sell price then falls back to 0 and the
// speed-up price to the default in SpeedUpCost.
void UIInfo::Awake() {
  Instance = this;
  if (const GameData* data = GameData::Instance(); data && data->DatabaseReferences) {
    _ItemPrices = data->DatabaseReferences->ItemPrices();
    _GeneratorSpeedUpPrices = data->DatabaseReferences->GeneratorSpeedUpPrices();
  }
}

// Puts away all panels at once, without a fade, before the default one fades in, so that no two
// are visible together at the start.
void UIInfo::Start() {
  for (const auto& variant : _UIInfoVariants)
    if (variant) variant->ShowHide(false, true);
  _CurrentVariant = GetVariantByType(InfoType::NO_ITEM_SELECTED);
  SetTexts("", Texts::Localized(selectAnItemInfoKey));
  if (_CurrentVariant) _CurrentVariant->ShowHide(true, false);
  SetEmpty(true);
}

// Each handler added here needs its matching Remove in OnDisable; one left behind would go on
// changing the strip while it is disabled, and would be added a second time on the next enable.
void UIInfo::OnEnable() {
  GameAction::SelectionChangedOnWorldMergingGrid.Add(this, &UIInfo::OnItemSelectedOnWorldMergingGrid);
  GameAction::GeneratorClicked.Add(this, &UIInfo::OnGeneratorClicked);
  GameAction::InfoButtonClicked.Add(this, &UIInfo::OnInfoClicked);
  GameAction::QuestItemsGiving.Add(this, &UIInfo::ResetToDefaultPanel);
  GameAction::DuplicateTimeLeft.Add(this, &UIInfo::UpdateDuplicateTime);
  GameAction::OnDuringCooldown.Add(this, &UIInfo::TryRefreshCooldownPrice);
  GameAction::DuplicateTimeElapased.Add(this, &UIInfo::DuplicateElapased);
  GameAction::TreasureBagClicked.Add(this, &UIInfo::OnTreasureBagClicked);
}

void UIInfo::OnDisable() {
  GameAction::SelectionChangedOnWorldMergingGrid.Remove(this, &UIInfo::OnItemSelectedOnWorldMergingGrid);
  GameAction::GeneratorClicked.Remove(this, &UIInfo::OnGeneratorClicked);
  GameAction::InfoButtonClicked.Remove(this, &UIInfo::OnInfoClicked);
  GameAction::QuestItemsGiving.Remove(this, &UIInfo::ResetToDefaultPanel);
  GameAction::DuplicateTimeLeft.Remove(this, &UIInfo::UpdateDuplicateTime);
  GameAction::OnDuringCooldown.Remove(this, &UIInfo::TryRefreshCooldownPrice);
  GameAction::DuplicateTimeElapased.Remove(this, &UIInfo::DuplicateElapased);
  GameAction::TreasureBagClicked.Remove(this, &UIInfo::OnTreasureBagClicked);
}

void UIInfo::OnDestroy() {
  // Clears the shared reference only if it still points here, so a strip that has since registered
  // itself in Awake is kept.
  if (Instance.get() == this) Instance = engine::Ref<UIInfo>();
}

// The first panel of the given type wins; null entries are skipped, and null comes back when no
// panel has the type.
UIInfo_Variant* UIInfo::GetVariantByType(InfoType type) const {
  for (const auto& variant : _UIInfoVariants)
    if (variant && variant->GetInfoType() == type) return variant.get();
  return nullptr;
}

engine::Button* UIInfo::GetSpeedUpButton() const {
  UIInfo_Variant* current = _CurrentVariant.get();
  return current && current->_RightSpeedUpButton ? current->_RightSpeedUpButton->Button() : nullptr;
}

// The empty state swaps the background and hides the information image; it leaves the panels
// alone.
void UIInfo::SetEmpty(bool empty) {
  if (_bgImage) _bgImage->SetSprite(empty ? _emptyBg : _normalBg);
  if (_InfoImage) _InfoImage->SetEnabled(!empty);
}

// Hides the old panel and selects the new one without showing it, so the caller must follow with
// ShowHide(true). When no panel has the type, the current variant becomes null and the callers'
// null checks skip the rest.
void UIInfo::Switch(InfoType type) {
  if (_CurrentVariant) _CurrentVariant->ShowHide(false, false);
  _CurrentVariant = GetVariantByType(type);
  if (!_CurrentVariant) Logger::LogError(this, "The strip has no panel for what was selected");
}

// Writes to the current panel, so it has to come after the switch; called earlier, the texts would
// land on the panel that is being left.
void UIInfo::SetTexts(const std::string& header, const std::string& body) {
  UIInfo_Variant* current = _CurrentVariant.get();
  if (!current) return;
  if (current->_LeftHeaderText) current->_LeftHeaderText->SetText(header);
  if (current->_LeftInsideText) current->_LeftInsideText->SetText(body);
}

void UIInfo::ShowNoItemSelected() {
  Switch(InfoType::NO_ITEM_SELECTED);
  SetTexts("", Texts::Localized(selectAnItemInfoKey));
  if (_CurrentVariant) _CurrentVariant->ShowHide(true, false);
  SetEmpty(true);
}

// Chooses the panel by the first case that applies: nothing or a locked tile, chest, bomb,
// half-locked tile, duplicate, and last the ordinary item by its chain. The order matters, as a
// half-locked tile wins over a duplicate and both win over the item's level. A null item is a
// valid call and leads to the default panel.
void UIInfo::OnItemSelectedOnWorldMergingGrid(ItemManager* item) {
  if (!_canChangeInfo) return;
  // An item selection drops the bag, as a bag click drops the item, so at most one of the two is
  // remembered.
  _LastUIBag = engine::Ref<UIBag>();
  _LastItemManager = item;
  SetEmpty(false);
  // Undoes the lock that a chest selection puts on this button further down.
  if (_InfoButton) _InfoButton->SetInteractable(true);
  Grids::WorldTileManager* tile = WorldTileOf(item);
  const ::Item* data = item ? item->Item() : nullptr;
  // A locked tile is treated like an empty one, so the strip does not tell what lies on it.
  if (!data || (tile && tile->TileState() == Grids::WorldGridTileState::LOCKED)) {
    ShowNoItemSelected();
    return;
  }
  if (data->Type() == ItemType::CHEST) {
    Switch(InfoType::CHEST);
    if (_CurrentVariant) _CurrentVariant->ShowHide(true, false);
    SetTexts(Texts::OneWordHeader(chestKey), Texts::Localized(openChestKey));
    if (_InfoButton) _InfoButton->SetInteractable(false);
    return;
  }
  if (data->Type() == ItemType::BOMB) {
    Switch(InfoType::BOMB);
    if (_CurrentVariant) _CurrentVariant->ShowHide(true, false);
    // The row of the bomb on show: with two bombs on the board, each names its own defusing item.
    auto row = item->SaveRow();
    // Without a saved bomb the panel has neither a required item nor a description to show, so it
    // is hidden again and the error is logged.
    if (!row || !row->_Bomb_HasBomb) {
      engine::Log::Error("Bomb item selected, but no bomb tile found in save");
      if (_CurrentVariant) _CurrentVariant->ShowHide(false, false);
      return;
    }
    SetTexts(Texts::OneWordHeader(bombHeaderKey), Texts::Localized(bombDescriptionKey));
    if (_CurrentVariant) {
      _CurrentVariant->SetupBombRequiredItem(row->_Bomb_RequiredItem);
      // Comes after ShowHide(true) on purpose of order: this call refreshes the fuse at once and
      // hides the panel if no time is left, which a later show would undo.
      _CurrentVariant->SetupBombItemManager(item);
    }
    return;
  }
  if (tile && tile->TileState() == Grids::WorldGridTileState::HALF_LOCKED) {
    Switch(InfoType::ITEM_HALF_LOCKED);
    SetTexts(Texts::ItemHeader(data, false, lvlKey), Texts::Localized(mergeToCreateKey));
    if (_CurrentVariant) _CurrentVariant->ShowHide(true, false);
    return;
  }
  if (item->IsDuplicate()) {
    Switch(InfoType::DUPLICATE_COOLDOWN);
    if (_CurrentVariant) _CurrentVariant->ShowHide(true, false);
    SetTexts(Texts::OneWordHeader(bubblePopsInKey), Texts::Localized(openTheBubbleKey));
    UIInfo_Variant* current = _CurrentVariant.get();
    if (!current) return;
    current->SetupDuplicateTime(item->GetDuplicateLeftExistTime());
    const ::ItemCategory* category = data->ItemCategory();
    // An item without a category takes the same path as one whose category has no price for its
    // duplicate.
    const auto [found, shopItem] = category ? category->GetDuplicatePrice(data) : std::pair<bool, const ShopItem*>{false, nullptr};
    if (found && shopItem) {
      current->SetupPriceOnDuplicateButton(data);
    } else {
      Logger::LogError(this, "No duplicate price found!");
      // With no price found, the hard-currency button gets -1 as its price and the null item makes
      // the shop button refuse presses.
      current->SetupPriceOnBuyForHardCurrencyButton(-1);
      current->SetupPriceOnDuplicateButton(nullptr);
    }
    return;
  }
  const ::ItemCategory* category = data->ItemCategory();
  // The category's type decides here, not the item's own: items of a currency chain skip the
  // selling panels and go to the currency panel at the end.
  if (!category || category->ItemType() != ItemType::CURRENCY) {
    const int level = LevelOf(data);
    // An item that can still merge gets the compact header below level 3 and the spaced one from
    // level 3 on, so level 2 takes this branch and level 3 the next. A wand is recognised only
    // once it has nothing left to merge into.
    if (data->MergeItem() && level < kItemLevelWithSpacedHeader) {
      Switch(InfoType::LEVEL_BELOW_THREE);
      SetTexts(Texts::ItemHeader(data, false, lvlKey), Texts::Localized(mergeToCreateKey));
      if (_CurrentVariant) _CurrentVariant->ShowHide(true, false);
      return;
    }
    if (data->MergeItem()) {
      Switch(InfoType::LEVEL_MINIMUM_THREE_ITEM);
      SetTexts(Texts::ItemHeader(data, true, lvlKey), Texts::Localized(mergeToCreateKey));
    } else if (data->Type() == ItemType::WAND) {
      Switch(InfoType::FULL_WAND);
      SetTexts(Texts::ItemHeader(data, false, lvlKey), Texts::Localized(wandDescriptionKey));
      if (_CurrentVariant) _CurrentVariant->SetupWandItemManager(item);
    } else {
      Switch(InfoType::FULLY_MERGED_ITEM);
      SetTexts(Texts::ItemHeader(data, false, lvlKey), Texts::Localized(thisItemIsOnMaxLevelKey));
    }
    if (_CurrentVariant) {
      // These three panels share the sell price; without a price table it shows 0.
      _CurrentVariant->SetupPriceOnSellButton(_ItemPrices ? _ItemPrices->GetItemPrice(data) : 0);
      _CurrentVariant->ShowHide(true, false);
    }
    return;
  }
  Switch(InfoType::ITEM_TYPE_CURRENCY);
  SetTexts(Texts::ItemHeader(data, false, lvlKey), Texts::CurrencyBody(data, mergeToNextLevelKey));
  if (_CurrentVariant) _CurrentVariant->ShowHide(true, false);
}

// Starts from a failed lookup at price 100, which stays in force when there is no bag or no price
// table. The lookup depends on the bag item and on the ratio of its cooldown time, so the price
// has to be asked for again as the cooldown runs.
std::pair<bool, int> UIInfo::SpeedUpCost(UIBag* bag) const {
  std::pair<bool, int> price{false, 100};
  if (bag && _GeneratorSpeedUpPrices)
    price = _GeneratorSpeedUpPrices->GetSpeedUpPrice(bag->BagItem(), bag->GetCooldownTimeRatio());
  if (!price.first) Logger::LogError(this, "Price for this bag level could not be obtained");
  // Applied last, so the tutorial's price of 0 also replaces the fallback of 100; the found flag
  // keeps the result of the lookup.
  if (_tutorialActive) price.second = 0;
  return price;
}

// Sets both the number and whether the button can be pressed, from one cost, so the two agree.
// Without a currency manager the button counts as not affordable.
void UIInfo::ShowSpeedUpPrice(UIBag* bag) {
  UIInfo_Variant* current = _CurrentVariant.get();
  if (!current) return;
  const int cost = SpeedUpCost(bag).second;
  auto* currencies = Currencies();
  const bool affordable = currencies && currencies->CanBuyForCurrency(CurrencyType::HARD, cost);
  if (current->_RightSpeedUpButton) current->_RightSpeedUpButton->SetInteractable(affordable);
  current->SetupPriceOnSpeedUpButton(cost);
}

// Shows a bag either as cooling down, with its time and speed-up price, or at rest, with the
// chains it drops. The old panel is hidden first, which also covers a click on the bag already on
// show: its panel is then filled afresh and faded in again.
void UIInfo::OnGeneratorClicked(UIBag* bag) {
  if (!_canChangeInfo) return;
  _LastItemManager = engine::Ref<ItemManager>();
  _LastUIBag = bag;
  if (_CurrentVariant) _CurrentVariant->ShowHide(false, false);
  SetEmpty(false);
  const ::Item* bagItem = bag ? bag->BagItem() : nullptr;
  if (!bagItem) {
    ShowNoItemSelected();
    return;
  }
  if (bag->IsOnCooldown()) {
    TutorialManager* tutorials = TutorialManager::Instance.get();
    // Must be set before ShowSpeedUpPrice below, which reads the flag through SpeedUpCost; set
    // later, the first price shown would not yet be 0 in the tutorial.
    _tutorialActive = tutorials && tutorials->TryStartTutorial(_bagColdownTutorialType);
    _CurrentVariant = GetVariantByType(InfoType::ITEM_GENERATOR_ON_COOLDOWN);
    SetTexts(Texts::BagHeader(bagItem, false, lvlKey), Texts::Localized(waitOrSpeedUpKey));
    if (_CurrentVariant) _CurrentVariant->SetupCooldownLeftTimeText(bag->CooldownCounter());
    ShowSpeedUpPrice(bag);
  } else {
    _CurrentVariant = GetVariantByType(InfoType::ITEM_GENERATOR_INFO);
    SetTexts(Texts::BagHeader(bagItem, true, lvlKey),
             Texts::GeneratorBody(bagItem, createItemFromKey, categoriesKey, andKey));
  }
  if (_CurrentVariant) _CurrentVariant->ShowHide(true, false);
}

// Accepts the tick only when the cooldown panel is on show and the bag is the one last clicked;
// otherwise another bag's cooldown would overwrite the time and price on the strip.
void UIInfo::TryRefreshCooldownPrice(UIBag* bag) {
  UIInfo_Variant* current = _CurrentVariant.get();
  if (!current || current->GetInfoType() != InfoType::ITEM_GENERATOR_ON_COOLDOWN || !bag || bag != _LastUIBag.get())
    return;
  ShowSpeedUpPrice(bag);
  current->SetupCooldownLeftTimeText(bag->CooldownCounter());
}

void UIInfo::OnTreasureBagClicked() {
  if (!_canChangeInfo) return;
  _LastItemManager = engine::Ref<ItemManager>();
  Switch(InfoType::TREASURE_BAG);
  // The link supplies the points and the maximum as a pair, and the body shows them as a fraction,
  // such as 30/100.
  const auto [points, maxPoints] = InfoStripLinks::Current().treasureBagProgress();
  SetTexts(Texts::OneWordHeader(treasureBagTitleKey), Texts::TreasureBagBody(treasureBagDescriptionKey, points, maxPoints));
  if (_CurrentVariant) _CurrentVariant->ShowHide(true, false);
}

// Forgets the item before showing the default panel, so that a late timer event for it no longer
// matches.
void UIInfo::ResetToDefaultPanel() {
  if (!_canChangeInfo) return;
  _LastItemManager = engine::Ref<ItemManager>();
  ShowNoItemSelected();
}

// The remembered item is tried first and the bag is used when there is none. The click sound plays
// even if nothing is selected.
void UIInfo::OnInfoClicked() {
  if (!_canChangeInfo) return;
  auto* info = ItemInfo::ItemInfoManager::Instance();
  if (ItemManager* item = _LastItemManager.get()) {
    if (info) info->ShowInfo(item->Item());
  } else if (UIBag* bag = _LastUIBag.get()) {
    if (info) info->ShowGeneratorInfo(bag->BagItem());
  }
  PlaySound(_ItemInfoBtnClickedSound);
}

// The event names the duplicate it belongs to; times of duplicates other than the selected one are
// ignored.
void UIInfo::UpdateDuplicateTime(float secondsLeft, ItemManager* item) {
  if (!item || item != _LastItemManager.get() || !_CurrentVariant) return;
  _CurrentVariant->SetupDuplicateTime(secondsLeft);
}

// When the selected duplicate expires, the strip returns to its default panel; the end of another
// one leaves the selection alone.
void UIInfo::DuplicateElapased(ItemManager* item) {
  if (item && item == _LastItemManager.get()) ResetToDefaultPanel();
}

// Takes the item off its tile at once but destroys its object only when the shrinking ends. Until
// then the returned pointer is still usable, which OnSellButtonClicked relies on for the price and
// the position. Returns null, with the board unchanged, if the tile no longer holds the selected
// item. The selection itself is not cleared here; the callers do that.
ItemManager* UIInfo::RemoveSelectedItem() {
  ItemManager* selected = _LastItemManager.get();
  Grids::ITileManager* tile = selected ? selected->AttachedTile() : nullptr;
  if (!tile || tile->AttachedItem() != selected) {
    Logger::LogWarning(this, "The selected item is no longer on the board");
    return nullptr;
  }
  ItemManager* item = tile->DisattachItem();
  if (!item) return nullptr;
  item->IsGonnaBeDestroyed = true;
  engine::Ref<engine::GameObject> object(item->gameObject());
  // The callback holds a reference instead of a raw pointer, so if the object is destroyed before
  // the tween ends, nothing is destroyed twice.
  engine::tween::DOScale(*item->transform(), engine::Vec3{0, 0, 0}, ItemManager::kVanishSeconds).OnComplete([object] {
    if (object) engine::Object::Destroy(object.get());
  });
  return item;
}

// Tells the grid that its contents changed; both removal paths call it after the item has left its
// tile.
void UIInfo::AfterItemRemoved() {
  if (auto* grid = WorldGrid()) grid->OnGridChanged();
}

// Removes the item without payment. The quests are checked after the item is off the board, so
// that they no longer count it.
void UIInfo::OnTrashButtonClicked() {
  if (!RemoveSelectedItem()) return;
  AfterItemRemoved();
  OnItemSelectedOnWorldMergingGrid(nullptr);
  if (auto* quests = Quests::QuestManager::Instance()) quests->OnQuestShouldCheck();
}

// Pays the sell price in soft currency, with particles starting where the item lies. The price is
// looked up again here instead of being read from the button, and the item must still exist for
// both the price and the position.
void UIInfo::OnSellButtonClicked() {
  ItemManager* item = RemoveSelectedItem();
  if (!item) return;
  const int price = _ItemPrices ? _ItemPrices->GetItemPrice(item->Item()) : 0;
  if (auto* currencies = Currencies()) currencies->AddCurrencyWithParticle(CurrencyType::SOFT, price, item->transform()->position());
  AfterItemRemoved();
  if (auto* quests = Quests::QuestManager::Instance()) quests->OnQuestShouldCheck();
  OnItemSelectedOnWorldMergingGrid(nullptr);
}

// Works out the price again at the moment of the click, since it may have changed since it was
// last drawn. If the player cannot pay it, the button is disabled and nothing else happens.
void UIInfo::OnSpeedUpButtonClicked() {
  UIBag* bag = _LastUIBag.get();
  UIInfo_Variant* current = _CurrentVariant.get();
  if (!bag) return;
  const int cost = SpeedUpCost(bag).second;
  auto* currencies = Currencies();
  if (!currencies || !currencies->CanBuyForCurrency(CurrencyType::HARD, cost)) {
    if (current && current->_RightSpeedUpButton) current->_RightSpeedUpButton->SetInteractable(false);
    return;
  }
  // Payment comes before the cooldown is cleared, and the save follows both.
  currencies->BuyForCurrency(CurrencyType::HARD, cost, true);
  bag->SpeedupCooldown();
  // The gems were written with the player file; the bag's cleared cooldown goes with them, or a
  // restart would find the bag cooling down again after it was paid for.
  if (auto* prefs = UserPreferences::Instance()) prefs->SavePlayerData();
  // Runs the click handler again so that the panel is chosen from the bag's new state.
  OnGeneratorClicked(bag);
}

void UIInfo::UnlockDuplicate() { UnlockDuplicate(_LastItemManager.get(), WorldTileOf(_LastItemManager.get())); }

// Goes ahead only if the item still lies on the given world tile. A duplicate that has moved or
// gone since the purchase started is left alone with a warning, so whatever now lies on that tile
// is not unlocked in its place.
void UIInfo::UnlockDuplicate(ItemManager* item, engine::Component* tile) {
  auto* worldTile = dynamic_cast<Grids::WorldTileManager*>(tile);
  if (!item || !worldTile || worldTile->AttachedItem() != item) {
    Logger::LogWarning(this, "The duplicate left its tile before its unlock was bought");
    return;
  }
  if (auto* grid = WorldGrid()) grid->UnlockDuplicate(worldTile);
  // Redraws the strip only when this item is still selected; a selection made during the purchase
  // stays on show.
  if (item == _LastItemManager.get()) OnItemSelectedOnWorldMergingGrid(item);
}

void UIInfo::PlaySound(AudioType type) const {
  if (AudioController* audio = AudioController::instance()) audio->UseSound(type);
}

}  // namespace UI::Info
