/*
 * Runs a bag slot from tap to drop to cooldown. Taps are queued, and Update starts the front one
 * when currentAction is free; HandleTap then selects the bag, drops an item or reports why it
 * can't, and a routine frees the queue after a short pause. The last charge starts a cooldown
 * whose flag and start time live in the attached slot record, while _CooldownCounter counts it
 * down here frame by frame. SetupBag must attach a record before Update does anything, and Refresh
 * re-reads that record against the game clock.
 */
#include "board/bagbar/UIBag.h"

#include "board/BoardLinks.h"
#include "board/bagbar/BagBarLinks.h"
#include "board/bagbar/UIBagTimer.h"
#include "board/bagbar/UIBags.h"
#include "board/generator/ItemGenerator.h"
#include "board/grids/WorldMergingGridController.h"
#include "board/tiles/IWorldGrid.h"
#include "core/GameAction.h"
#include "core/Logger.h"
#include "core/audio/AudioController.h"
#include "core/database/DataContainer.h"
#include "core/database/EnumNames.h"
#include "core/database/TutorialType.h"
#include "core/database/content/Item.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/ContentAssetIds.h"
#include "core/save/records/TutorialSaveData.h"
#include "core/time/DateTimeHelper.h"
#include "core/time/StoredTime.h"
#include "core/time/TimeManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

void PlaySound(AudioType type) {
  if (AudioController* audio = AudioController::instance()) audio->UseSound(type);
}

void SavePlayer() {
  if (UserPreferences::applicationIsQuitting()) return;
  if (UserPreferences* prefs = UserPreferences::Instance()) prefs->SavePlayerData();
}

engine::DateTime Now() {
  return TimeManager::Instance ? TimeManager::Instance->GetActualTime() : engine::DateTime::UtcNow();
}

// Without a time manager (a bare merge screen) the step runs at once.
void WithValidTime(std::function<void()> action) {
  if (TimeManager::Instance)
    TimeManager::Instance->DoWithValidTime(std::move(action));
  else
    action();
}

bool TutorialCompleted(TutorialType type, bool tutorialsOn) {
  // Quitting, or having no tutorial data, counts as completed, so a bag that runs out then cools
  // down in the normal way.
  if (UserPreferences::applicationIsQuitting()) return true;
  UserPreferences* prefs = UserPreferences::Instance();
  if (!prefs || !prefs->tutorialSaveData()) return true;
  return prefs->tutorialSaveData()->TutorialIsCompleted(EnumName(type), tutorialsOn);
}

}  // namespace

engine::RectTransform* UIBag::BagIconImageRect() const {
  return _BagIconImage ? _BagIconImage->GetComponent<engine::RectTransform>() : nullptr;
}

engine::RectTransform* UIBag::Rect() const { return GetComponent<engine::RectTransform>(); }

const DataContainer& UIBag::Tuning() const { return _DataContainer ? *_DataContainer : LoadedTuning(); }

void UIBag::Awake() {
  if (!_UIBagTimer) _UIBagTimer = GetComponentInChildren<Bag::UI::UIBagTimer>(true);
  if (!_UI_ItemBags) _UI_ItemBags = UIBags::Find();
}

void UIBag::Start() {
  if (_UIBagTimer) {
    _UIBagTimer->OnShouldHideTimer();
    _UIBagTimer->OnClockHide.Add(this, &UIBag::OnClockHide);
  }
  GameAction::CurrencyUIShouldRefresh.Add(this, &UIBag::CheckButtonInteractable);
}

void UIBag::OnDestroy() {
  if (_UIBagTimer) _UIBagTimer->OnClockHide.Remove(this, &UIBag::OnClockHide);
  GameAction::CurrencyUIShouldRefresh.Remove(this, &UIBag::CheckButtonInteractable);
}

void UIBag::Update() {
  if (!_AttachedUIItemBagSlot) return;
  // The cooldown goes before the queue, so a tap handled in the frame the cooldown ends can
  // already use the refilled charges.
  ManageCooldown();
  ManageQueue();
}

int UIBag::CooldownSeconds(const Item* bag) { return bag ? bag->BagCooldownTime().GetWholeSeconds() : 0; }

// Works from the start time in the record, not from _CooldownCounter, so it needs no running slot.
// It may clear the record's cooldown flag, so call it before reading that flag.
float UIBag::CooldownLeft(PlayerData::UIItemBagSlot& slot) {
  if (!slot._IsOnCooldown) return 0;
  const engine::DateTime now = Now();
  const engine::DateTime started = StoredTime::Settle(slot._CooldownStartTime, now);
  const float left = static_cast<float>(StoredTime::RemainingSeconds(started, CooldownSeconds(slot.BagItem()), now));
  if (left <= 0) {
    slot._IsOnCooldown = false;
    SavePlayer();
    return 0;
  }
  return left;
}

void UIBag::TriggerBagClickedEvent() {
  // The tap being handled stays at the front until its pause is over, so it counts towards the 16.
  if (queue.size() >= kMaxQueuedTaps) return;
  queue.emplace_back([this] { OnBagClicked(); });
}

void UIBag::ManageQueue() {
  if (queue.empty() || currentAction) return;
  currentAction = true;
  // A copy, because HandleTap may clear the queue, which would destroy the function while it is
  // still running.
  auto action = queue.front();
  action();
}

void UIBag::OnBagClicked() {
  // The time manager may run the step later, so the bag is checked again before it is used.
  engine::Ref<UIBag> self(this);
  WithValidTime([self] {
    if (self) self->HandleTap();
  });
}

bool UIBag::CanDrop() const {
  ItemGenerator* generator = ItemGenerator::applicationIsQuitting() ? nullptr : ItemGenerator::Instance();
  return generator && generator->CanDropFromBag(_BagItem, this);
}

void UIBag::HandleTap() {
  // A slot switched off since these taps were queued (a tutorial's step ended, a window came
  // up) takes none of them: a fast tapper gets no more items, and spends no more energy, than
  // the slot allowed while it was on.
  if (_button && !_button->IsInteractable()) {
    // This exit starts no routine, so it has to release currentAction itself; otherwise
    // ManageQueue would stay blocked.
    queue.clear();
    currentAction = false;
    return;
  }
  BagBarLinks& links = BagBarLinks::Current();
  if (auto* world = dynamic_cast<Grids::WorldMergingGridController*>(BoardLinks::Current().worldGrid()))
    world->CancelTileSelect();
  Grids::IWorldGrid* grid = BoardLinks::Current().worldGrid();
  // The order of the checks decides what the player is told: a cooling bag with no energy left
  // shows the out-of-charges text, not the energy panel. An unselected bag is only selected, even
  // while it cools. An empty slot does nothing, but its tap still takes up the pause below.
  if (IsSlotEmpty()) {
  } else if (!_IsSelected) {
    if (_UI_ItemBags) _UI_ItemBags->OnUIBagClicked(this);
    GameAction::GeneratorClicked.Invoke(this);
  } else if (IsOnCooldown()) {
    OnOutOfCharges();
  } else if (links.EnergyBalance() < 1) {
    OnOutOfEnergy();
  } else if (!grid || !grid->IsEmptySpaceOnGrid()) {
    OnBoardIsFull();
  } else if (!CanDrop()) {
    // Broken drop tables must not cost energy or a charge for nothing.
    Logger::LogError(this, "The bag " + _BagItem->ID + " has nothing to drop");
  } else {
    // The shrink and return take 0.2 seconds while taps may come every 0.1, so the flag keeps a
    // second tween from starting at a half-shrunk size and returning to it.
    if (!_duringAnim && _BagIconImage) {
      _duringAnim = true;
      engine::Ref<UIBag> self(this);
      engine::tween::DOScale(*_BagIconImage->transform(), 0.3f, 0.1f)
          .SetEase(engine::Ease::Linear)
          .SetLoops(2, engine::LoopType::Yoyo)
          .OnComplete([self] {
            if (self) self->_duringAnim = false;
          });
    }
    links.ConsumeEnergy(1);
    GameAction::GenerateItemFromBag.Invoke(_BagItem, this);
    GameAction::GeneratorClicked.Invoke(this);
    PlaySound(_DropGeneratorSound);
    // With a capacity of 3 the count goes 2, 1, 0, and the third drop starts the cooldown.
    _BagCapacity -= 1;
    if (_BagCapacity <= 0) {
      if (TutorialCompleted(Tuning().tutorialTypeToEnableCooldownTutorial(), Tuning().showTutorial())) {
        // Set before the call below, which saves the player; the other way round, the save would
        // hold the cooldown flag with an old start time.
        _AttachedUIItemBagSlot->_CooldownStartTime = DateTimeHelper::DateTimeToText(Now());
        OnBagShouldBeSetupOnCooldown(static_cast<float>(CooldownSeconds(_BagItem)));
        links.GeneratorDepleted(_BagItem->name());
      } else {
        // Until the tutorial is completed one charge is put back, so the bag keeps dropping and
        // doesn't cool down.
        _BagCapacity = 1;
      }
    }
  }
  // Every branch above ends here, even those that dropped nothing, because this routine is what
  // removes the tap and lets the next one start.
  StartRoutine(RemoveActionFromQueueRoutine());
}

engine::Routine UIBag::RemoveActionFromQueueRoutine() {
  co_await engine::WaitForSeconds(kTapSpacingSeconds);
  // The queue may have been cleared during the wait, so it is checked before the pop.
  if (!queue.empty()) queue.pop_front();
  currentAction = false;
}

void UIBag::ManageCooldown() {
  if (!IsOnCooldown()) return;
  _CooldownCounter -= engine::Time::deltaTime();
  if (_CooldownCounter <= 0) {
    _AttachedUIItemBagSlot->_IsOnCooldown = false;
    SavePlayer();
    // The refill here comes from the item, while SetupBag and SpeedupCooldown take the capacity
    // from the slot record.
    _BagCapacity = _BagItem ? _BagItem->BagCapacity() : 0;
    FadeIcon(1.0f);
  }
  // Also raised in the frame the cooldown ends, when listeners already find IsOnCooldown false.
  GameAction::OnDuringCooldown.Invoke(this);
}

void UIBag::FadeIcon(float alpha) {
  if (_BagIconCanvasGroup) engine::tween::DOFade(*_BagIconCanvasGroup, alpha, Tuning().UIBagFadeDown_Duration());
}

// Serves both a fresh cooldown, with the full time, and one resumed by SetupBag, with the time
// left.
void UIBag::OnBagShouldBeSetupOnCooldown(float cooldownLeftTime) {
  if (_AttachedUIItemBagSlot) _AttachedUIItemBagSlot->_IsOnCooldown = true;
  SavePlayer();
  _CooldownCounter = cooldownLeftTime;
  FadeIcon(Tuning().UIBagFadeDown_Value());
  StartRoutine(WaitAndInvokeGeneratorClick());
}

engine::Routine UIBag::WaitAndInvokeGeneratorClick() {
  // SetupBag switches the cooldown image off after starting this routine; waiting a frame lets
  // ShowClock switch it on afterwards.
  co_await engine::NextFrame();
  ShowClock();
  GameAction::GeneratorClicked.Invoke(this);
}

float UIBag::GetCooldownTimeRatio() const {
  const int seconds = CooldownSeconds(_BagItem);
  // A bag without a cooldown has nothing left to run.
  if (seconds <= 0) return 0;
  // The part still to run: 15 seconds left of 60 gives 0.25.
  return _CooldownCounter / static_cast<float>(seconds);
}

void UIBag::ShowClock() {
  if (_UIBagTimer) _UIBagTimer->OnShouldShowAndRunTimer(_CooldownCounter, GetCooldownTimeRatio());
  if (_BagIconCooldownImage) _BagIconCooldownImage->gameObject()->SetActive(true);
}

void UIBag::OnClockHide() {
  if (_BagIconCooldownImage) _BagIconCooldownImage->gameObject()->SetActive(false);
}

void UIBag::SpeedupCooldown() {
  // Called directly because stopping the timer below doesn't raise its OnClockHide event, and the
  // cooldown image would stay on.
  OnClockHide();
  if (_UIBagTimer) _UIBagTimer->OnShouldHideTimer();
  _CooldownCounter = 0;
  if (_AttachedUIItemBagSlot) {
    _BagCapacity = _AttachedUIItemBagSlot->Capacity;
    // With the flag off, ManageCooldown returns at once, so the refill and the fade back are done
    // here instead.
    _AttachedUIItemBagSlot->_IsOnCooldown = false;
  }
  FadeIcon(1.0f);
  if (_BagItem) BagBarLinks::Current().GeneratorRefilledDepleted(_BagItem->name());
}

// The record must not be null. It is shared, not copied, so cooldown changes made here reach its
// other holders. A filled slot gets its full capacity back, and cooldownLeftTime counts only if
// the record is on cooldown.
void UIBag::SetupBag(std::shared_ptr<PlayerData::UIItemBagSlot> uiItemBagSlot, float cooldownLeftTime) {
  _AttachedUIItemBagSlot = std::move(uiItemBagSlot);
  PlayerData::UIItemBagSlot& slot = *_AttachedUIItemBagSlot;
  if (slot._IsEmpty) {
    _BagItem = nullptr;
    if (_BagIconImage) _BagIconImage->gameObject()->SetActive(false);
    if (NoItemIconText) NoItemIconText->gameObject()->SetActive(false);
  } else {
    _BagItem = slot.BagItem();
    _BagCapacity = slot.Capacity;
    if (slot._IsOnCooldown) {
      OnBagShouldBeSetupOnCooldown(cooldownLeftTime);
    } else {
      if (_UIBagTimer) _UIBagTimer->OnShouldHideTimer();
      FadeIcon(1.0f);
    }
    if (_BagIconImage) _BagIconImage->gameObject()->SetActive(true);
    if (_BagIconCooldownImage) _BagIconCooldownImage->gameObject()->SetActive(false);
    engine::SpritePtr icon = _BagItem ? _BagItem->Icon() : nullptr;
    // A missing icon falls back to the placeholder sprite with the bag's name written over it, so
    // the slot can still be told apart.
    if (!icon) {
      icon = _NoIcanBagItemSprite;
      if (NoItemIconText) {
        NoItemIconText->gameObject()->SetActive(true);
        NoItemIconText->SetText(_BagItem ? _BagItem->name() : std::string());
      }
      Logger::LogError(this, "No icon associated to bag item");
    } else if (NoItemIconText) {
      NoItemIconText->gameObject()->SetActive(false);
    }
    if (_BagIconImage) _BagIconImage->SetSprite(icon);
    if (_BagIconCooldownImage) _BagIconCooldownImage->SetSprite(icon);
  }
  // Outside the branches above, so an empty slot shows its pad too.
  if (_BagPadIconImage) {
    _BagPadIconImage->gameObject()->SetActive(true);
    _BagPadIconImage->SetSprite(BagBarLinks::Current().BagPadIcon());
  }
}

void UIBag::Refresh(bool withPadAnimation) {
  engine::Ref<UIBag> self(this);
  WithValidTime([self, withPadAnimation] {
    if (!self || !self->_AttachedUIItemBagSlot) return;
    // Must come before SetupBag: it clears an expired cooldown, and SetupBag then sets the bag up
    // as ready instead of cooling.
    const float left = CooldownLeft(*self->_AttachedUIItemBagSlot);
    if (withPadAnimation && self->_BagPadIconImage) {
      engine::Image& pad = *self->_BagPadIconImage;
      pad.gameObject()->SetActive(true);
      engine::Color c = pad.color();
      c.a = 0;
      pad.SetColor(c);
      engine::tween::DOFade(pad, 1.0f, 0.1f);
    }
    self->SetupBag(self->_AttachedUIItemBagSlot, left);
  });
}

// Setting the value it already has does nothing, so the sound and the tweens run only on a real
// change.
void UIBag::SetSelected(bool value) {
  if (value) {
    if (_IsSelected) return;
    if (!duringUpAnim && _BagIconImage) {
      duringUpAnim = true;
      engine::Ref<UIBag> self(this);
      engine::Transform& icon = *_BagIconImage->transform();
      // A relative hop of 0.03 up and back; duringUpAnim keeps a quick reselect from starting a
      // second one in mid-air and shifting the icon's resting place.
      engine::tween::DOMove(icon, {0, 0.03f, 0}, 0.1f)
          .SetRelative()
          .SetEase(engine::Ease::Linear)
          .SetLoops(2, engine::LoopType::Yoyo)
          .OnComplete([self] {
            if (self) self->duringUpAnim = false;
          });
    }
    if (_BagPadIconImage) engine::tween::DOScale(*_BagPadIconImage->transform(), 0.7f, 0.1f);
    _IsSelected = true;
    PlaySound(_SelectGeneratorSound);
  } else if (_IsSelected) {
    _IsSelected = false;
    if (_BagPadIconImage) engine::tween::DOScale(*_BagPadIconImage->transform(), 1.0f, 0.1f).SetEase(engine::Ease::Linear);
  }
}

void UIBag::ShowMovingText(const std::string& key) {
  // An unset or unregistered template shows no text, and the tap carries on as usual.
  if (key.empty() || !engine::Engine::Current().templates.Has(key)) return;
  engine::Instantiate(key, transform());
}

void UIBag::OnOutOfCharges() { ShowMovingText(_MovingTextOutOfChargesTemplate); }
void UIBag::OnBoardIsFull() { ShowMovingText(_MovingBoardIsFullTemplate); }
void UIBag::OnLuckyDrop() { ShowMovingText(_MovingTextLuckyTemplate); }

void UIBag::OnOutOfEnergy() {
  GameAction::OnNoEnergy.Invoke();
  PlaySound(_ShowEnergyPanel);
}
