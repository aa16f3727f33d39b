/*
 * Keeps the bag bar in step with the slots saved in the player record and tracks which bag is
 * selected. SetupItemBagsSave fills the slots once per player record and then, like a clock jump
 * or a return to the app, goes through ConfigureBags, which hands saved slot i to view i.
 * Selection starts from the views: a click marks one of them, and pointer events set _HasFocus,
 * which Update reads to tell a tap off the bar from a tap on it. OnShouldUpgradeItemBag writes a
 * won bag straight into a saved slot.
 */
#include "board/bagbar/UIBags.h"

#include "board/BoardLinks.h"
#include "board/bagbar/BagBarLinks.h"
#include "core/GameAction.h"
#include "core/Logger.h"
#include "core/database/content/Item.h"
#include "core/save/UserPreferences.h"
#include "core/time/TimeManager.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"

namespace {

PlayerData* Player() {
  if (UserPreferences::applicationIsQuitting()) return nullptr;
  UserPreferences* prefs = UserPreferences::Instance();
  return prefs ? prefs->playerData().get() : nullptr;
}

void SavePlayer() {
  if (UserPreferences::applicationIsQuitting()) return;
  if (UserPreferences* prefs = UserPreferences::Instance()) prefs->SavePlayerData();
}

bool TimeValid() { return !TimeManager::Instance || TimeManager::Instance->IsValid(); }

engine::DateTime Now() {
  return TimeManager::Instance ? TimeManager::Instance->GetActualTime() : engine::DateTime::UtcNow();
}

// Clears the cooldown along with placing the bag, so a merged bag starts ready even if the old one
// was cooling down. The caller has to save.
void FillSlot(PlayerData::UIItemBagSlot& slot, const Item* bag) {
  slot._IsEmpty = false;
  slot.BagItem(bag);
  slot._IsOnCooldown = false;
  slot.Capacity = bag ? bag->BagCapacity() : 0;
  slot._CooldownStartTime = "";
}

}  // namespace

UIBags* UIBags::Find() {
  auto found = engine::FindObjectsOfType<UIBags>();
  return found.empty() ? nullptr : found.front();
}

void UIBags::Update() {
  // Comes before the time check, so a tap off the bar deselects even while the clock is not valid.
  CheckResetSelected();
  if (!TimeValid()) return;
  const engine::DateTime now = Now();
  // Both directions count, because the clock can also be set back: from 12:00:10 to 12:00:04 is 6
  // seconds and re-reads, to 12:00:14 is 4 and does not.
  if ((now - currentDate).TotalSeconds() > kResyncSeconds || (currentDate - now).TotalSeconds() > kResyncSeconds)
    ConfigureBags();
  // Moves on with each valid frame, so slow drift does not add up to a jump, while a spell of
  // invalid time is measured as one gap.
  currentDate = now;
}

void UIBags::OnApplicationPause(bool paused) {
  if (!paused) ConfigureBags();
}

void UIBags::OnApplicationFocus(bool focused) {
  if (focused) ConfigureBags();
}

void UIBags::SetupItemBagsSave() {
  PlayerData* player = Player();
  if (player && !player->_IsUIBagsConfigured) {
    player->_UIBagSaved = std::make_shared<PlayerData::UIBagSave>();
    auto& slots = player->_UIBagSaved->_UIItemBagSlots;
    for (int i = 0; i < 3; ++i) {
      auto slot = std::make_shared<PlayerData::UIItemBagSlot>();
      slot->_IsEmpty = true;
      slots.push_back(slot);
    }
    // The middle slot first, so a single bag sits in the centre of the bar.
    static constexpr int kFillOrder[] = {1, 0, 2};
    const std::vector<const Item*> bags = BagBarLinks::Current().InitialBags();
    for (const Item* bag : bags) {
      // Each bag takes the first free slot in this order: two bags land in slots 1 and 0, and a
      // fourth finds none and is left out.
      for (int index : kFillOrder) {
        if (!slots[index]->_IsEmpty) continue;
        FillSlot(*slots[index], bag);
        break;
      }
    }
    if (!bags.empty()) BoardLinks::Current().TryAddCollectedItem(bags.front());
    // Set before saving, so the flag is stored with the slots; without it the next call would
    // replace them with fresh starting bags.
    player->_IsUIBagsConfigured = true;
    SavePlayer();
  }
  ConfigureBags();
}

void UIBags::ConfigureBags() {
  // The re-read may run after this call has returned, so it holds a checked reference and fetches
  // the player anew.
  engine::Ref<UIBags> self(this);
  auto reread = [self] {
    PlayerData* player = Player();
    if (!self || !player || !player->_UIBagSaved) return;
    const auto& slots = player->_UIBagSaved->_UIItemBagSlots;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      UIBag* view = i < self->UIItemBags.size() ? self->UIItemBags[i].get() : nullptr;
      if (!view) {
        Logger::LogError(self.get(), "No bag to activate!");
        continue;
      }
      if (!slots[i]) continue;
      const float left = UIBag::CooldownLeft(*slots[i]);
      view->SetupBag(slots[i], left);
    }
  };
  if (TimeManager::Instance)
    TimeManager::Instance->DoWithValidTime(reread);
  else
    reread();
}

UIBag* UIBags::GetBag(int index) const {
  return index >= 0 && index < static_cast<int>(UIItemBags.size()) ? UIItemBags[index].get() : nullptr;
}

std::vector<UIBag*> UIBags::GetBags() const {
  std::vector<UIBag*> out;
  for (const auto& bag : UIItemBags) out.push_back(bag.get());
  return out;
}

void UIBags::OnUIBagClicked(UIBag* uiBag) {
  _SelectedBag = uiBag;
  for (const auto& bag : UIItemBags)
    if (bag && bag.get() != uiBag) bag->SetSelected(false);
  if (uiBag) uiBag->SetSelected(true);
}

void UIBags::ResetSelectedUIItemBag() {
  for (const auto& bag : UIItemBags) {
    if (!bag || !bag->IsSelected()) continue;
    bag->SetSelected(false);
    _SelectedBag = nullptr;
    GameAction::GeneratorUnclicked.Invoke();
    return;
  }
}

void UIBags::CheckResetSelected() {
  const bool anySelected = _SelectedBag && _SelectedBag->IsSelected();
  if (engine::Input::GetMouseButtonUp(0) && !_HasFocus && anySelected) ResetSelectedUIItemBag();
  if (engine::Input::touchCount() > 0) {
    const engine::Touch touch = engine::Input::GetTouch(0);
    // A new touch starts as off the bar; if it is on it, PointerEnterRoutine sets the flag a frame
    // later, and the release then keeps the selection.
    if (touch.phase == engine::TouchPhase::Began) _HasFocus = false;
    if (touch.phase == engine::TouchPhase::Ended && !_HasFocus && _SelectedBag && _SelectedBag->IsSelected())
      ResetSelectedUIItemBag();
  }
}

UIBag* UIBags::ViewOf(const std::shared_ptr<PlayerData::UIItemBagSlot>& slot) const {
  // Compares slot objects, not their contents, as two slots may hold the same bag.
  for (const auto& bag : UIItemBags)
    if (bag && bag->_AttachedUIItemBagSlot == slot) return bag.get();
  return nullptr;
}

std::tuple<UIBagUpgradeResult, UIBag*, bool> UIBags::OnShouldUpgradeItemBag(const Item* itemBagWhichIsGivenToMakeUpgrade) {
  PlayerData* player = Player();
  if (player && player->_UIBagSaved) {
    const auto& slots = player->_UIBagSaved->_UIItemBagSlots;
    // A bag at the end of its chain has nothing to upgrade to: it takes a free slot like any
    // other bag, so no slot is ever left holding no bag.
    const Item* upgrade = itemBagWhichIsGivenToMakeUpgrade ? itemBagWhichIsGivenToMakeUpgrade->MergeItem() : nullptr;
    if (upgrade) {
      // Merging is tried before free slots: with slots holding A, nothing and B, another A that
      // can still merge upgrades slot 0, while a C goes to slot 1.
      for (const auto& slot : slots) {
        if (!slot || slot->_IsEmpty || slot->BagItem() != itemBagWhichIsGivenToMakeUpgrade) continue;
        FillSlot(*slot, upgrade);
        SavePlayer();
        return {UIBagUpgradeResult::MERGED, ViewOf(slot), false};
      }
    }
    if (itemBagWhichIsGivenToMakeUpgrade) {
      for (const auto& slot : slots) {
        if (!slot || !slot->_IsEmpty) continue;
        FillSlot(*slot, itemBagWhichIsGivenToMakeUpgrade);
        SavePlayer();
        return {UIBagUpgradeResult::FILLED_EMPTY, ViewOf(slot), true};
      }
    }
  }
  Logger::LogError(this, "Bag empty slot not found!");
  return {UIBagUpgradeResult::FAIL, nullptr, false};
}

void UIBags::OnPointerEnter(engine::PointerEventData&) { StartRoutine(PointerEnterRoutine()); }

void UIBags::OnPointerExit(engine::PointerEventData&) {
  // A lifted finger leaves whatever it was on; that is the end of a tap on the bar, not a move
  // off it, and must not deselect the bag it just tapped.
  if (engine::Input::touchCount() > 0) {
    const engine::TouchPhase phase = engine::Input::GetTouch(0).phase;
    if (phase == engine::TouchPhase::Ended || phase == engine::TouchPhase::Canceled) return;
  }
  _HasFocus = false;
}

engine::Routine UIBags::PointerEnterRoutine() {
  // Waits out the frame in which CheckResetSelected clears the flag for a new touch; set at once,
  // it could be wiped.
  co_await engine::NextFrame();
  _HasFocus = true;
}
