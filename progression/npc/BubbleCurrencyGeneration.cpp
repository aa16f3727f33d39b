/*
 * Runs the fill, ready and payout cycle of one coin bubble on top of the shared NPC save entry.
 * Setup binds the entry and picks the loading or ready look; after that Update adds a second of
 * passed time whenever its timer reaches one second, until the fill time is reached and
 * BecomeReady flips the entry to ready. A tap leads through the time check to Take, which pays,
 * resets the entry and starts the next fill. Counting needs both _generate, set by the pop-up's
 * end or by Take, and _generationAvailable, set once the game manager is initialized.
 */
#include "progression/npc/BubbleCurrencyGeneration.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/GameAction.h"
#include "core/Logger.h"
#include "core/audio/AudioController.h"
#include "core/save/UserPreferences.h"
#include "core/time/DateTimeHelper.h"
#include "core/time/TimeManager.h"
#include "core/ui/Extensions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "progression/GameManager.h"
#include "progression/currencies/CurrencyManager.h"

namespace Town {

namespace {

namespace tw = engine::tween;
constexpr std::int64_t kTicksPerSecond = engine::TimeSpan::TicksPerSecond;

// A missing time manager counts as time that is not valid, so a tap then waits and does not fail.
bool TimeIsValid() { return TimeManager::Instance && TimeManager::Instance->IsValid(); }

void PlaySound(AudioType type) {
  if (AudioController* audio = AudioController::instance()) audio->UseSound(type);
}

void SaveNPC() {
  if (auto* prefs = UserPreferences::Instance()) prefs->SaveNPC();
}

// A saved passed time read for counting: never below zero, and one second more never overflows.
std::int64_t PassedTicks(const NPCSave& save) {
  return std::clamp<std::int64_t>(save._PassedTimeToGenerateCurrencyInTicks, 0,
                                  std::numeric_limits<std::int64_t>::max() - kTicksPerSecond);
}

// The bubble may be destroyed during the wait, hence the Ref and the test after it. Several taps
// can leave several of these routines waiting; the first to resume pays and clears _ReadyToTake,
// and the rest stop at that flag in Take.
engine::Routine TakeWhenTimeIsValid(engine::Ref<BubbleCurrencyGeneration> bubble) {
  co_await engine::WaitUntil([] { return TimeIsValid(); });
  if (bubble) bubble->OnTakeButtonClicked();
}

}  // namespace

void BubbleCurrencyGeneration::Awake() {
  if (!_CanvasGroup) _CanvasGroup = gameObject()->GetComponent<engine::CanvasGroup>();
  GameAction::GameManagerInitialized.Add(this, &BubbleCurrencyGeneration::OnGameManagerInitialized);
  // A town made after the room's set-up (the next world's) never hears that set-up end; it may
  // count from the start.
  if (auto* gm = GamePlay::GameManager::Instance.get(); gm && gm->Initialized()) _generationAvailable = true;
}

// The tweens act on this bubble's own parts, so they end with it, and the event must not keep a
// handler to a destroyed component.
void BubbleCurrencyGeneration::OnDestroy() {
  GameAction::GameManagerInitialized.Remove(this, &BubbleCurrencyGeneration::OnGameManagerInitialized);
  idle.Kill();
  fillTween.Kill();
  fade_.Kill();
  scaleUp_.Kill();
}

void BubbleCurrencyGeneration::OnGameManagerInitialized() { _generationAvailable = true; }

// A non-null result implies a bound save entry, which is why callers read _NPCSave without a test
// of their own once they have an NPC.
const ::NPC* BubbleCurrencyGeneration::BoundNPC() const { return _NPCSave ? _NPCSave->NPC() : nullptr; }

std::pair<bool, double> BubbleCurrencyGeneration::npcMaxTime() const {
  const ::NPC* npc = BoundNPC();
  if (!npc) return {false, -1.0};
  return npc->NPCLevels().GetWholeSecondsOnGeneratingCurrencyOnChoosenLevel(_NPCSave->_Level);
}

// Besides finding the icons, this puts the currency's glyph sheet on both count texts, so calls
// that ignore the result still matter. The pointer refers into _CurrencyIcons and holds as long as
// that vector is unchanged. With no match it returns null and the texts keep their sheet.
const CurrencyIcon* BubbleCurrencyGeneration::ChooseIcons() {
  const ::NPC* npc = BoundNPC();
  if (!npc) return nullptr;
  const CurrencyType type = npc->GeneratedCurrencyType();
  for (const CurrencyIcon& icons : _CurrencyIcons) {
    if (icons.Type() != type) continue;
    // The counts draw the currency's icon as their glyph 0.
    for (const auto& text : {_GenerateCountLoadingText, _GenerateCountReadyText})
      if (text) text->SetSpriteSheet(icons.textIconSprite());
    return &icons;
  }
  return nullptr;
}

// The number is followed by the tag for glyph 0, so a payout of 25 reads as 25 and the currency's
// icon. With no NPC the count is 0.
std::string BubbleCurrencyGeneration::CountText() const {
  const ::NPC* npc = BoundNPC();
  const int count = npc ? npc->NPCLevels().GetCurrencyMaxToGenerateCount(_NPCSave->_Level) : 0;
  return std::to_string(count) + _spriteIconString;
}

void BubbleCurrencyGeneration::ShowLook(bool ready) {
  if (_readyRect) _readyRect->gameObject()->SetActive(ready);
  if (_loadingRect) _loadingRect->gameObject()->SetActive(!ready);
}

engine::RectTransform* BubbleCurrencyGeneration::TakeRect() const {
  return _TakeButton ? _TakeButton->GetComponent<engine::RectTransform>() : nullptr;
}

// A null entry leaves the bubble unbound, and an entry that generates nothing switches the whole
// object off. A ready entry announces itself again here, since its listeners may be new after a
// restart.
void BubbleCurrencyGeneration::Setup(std::shared_ptr<NPCSave> npcSave) {
  _NPCSave = std::move(npcSave);
  if (!_NPCSave) return;
  if (!_NPCSave->_generateCurrency) {
    gameObject()->SetActive(false);
    return;
  }
  const CurrencyIcon* icons = ChooseIcons();
  const auto [found, seconds] = npcMaxTime();
  if (_NPCSave->_ReadyToTake) {
    if (_GenerateCountReadyText) _GenerateCountReadyText->SetText(CountText());
    ShowLook(true);
    CountStep(seconds);
    OnBubbleReady.Invoke();
    GameAction::OnNPCSetupAsReadyToTake.Invoke(BoundNPC(), TakeRect());
    return;
  }
  if (_GenerateCountLoadingText) _GenerateCountLoadingText->SetText(CountText());
  ShowLook(false);
  if (_FillCooldownImage) {
    if (icons && icons->FillSprite()) _FillCooldownImage->SetSprite(icons->FillSprite());
    // This shows the share from the last count, 0 on a new bubble; CountStep below works out the
    // share from the saved time and Update eases the image to it.
    _FillCooldownImage->SetFillAmount(_PercentUntilCooldownEnded);
  }
  StartIdle();
  CountStep(seconds);
}

// Adds one second to the saved passed time and derives the rest from it. With a 60 second fill and
// 14 seconds saved, passed becomes 15, the time left 45 and the share 0.25. A fill time of zero or
// below, such as the -1 of an unknown level, gives a share of 1 and no time left.
void BubbleCurrencyGeneration::CountStep(double fillSeconds) {
  if (!_NPCSave) return;
  _TimePassed = engine::TimeSpan(PassedTicks(*_NPCSave) + kTicksPerSecond);
  // A bubble that filled while the game was away shows no time below zero.
  const double left = std::max(0.0, fillSeconds - _TimePassed.TotalSeconds());
  _TimeLeft = engine::TimeSpan::FromSeconds(std::trunc(left));
  if (_GenerateCountTimeToObtainText) {
    _GenerateCountTimeToObtainText->gameObject()->SetActive(true);
    _GenerateCountTimeToObtainText->SetText(Extensions::GetTimeStringWithLetters(_TimeLeft));
  }
  _NPCSave->_PassedTimeToGenerateCurrencyInTicks = _TimePassed.Ticks();
  _PercentUntilCooldownEnded =
      fillSeconds > 0 ? static_cast<float>(std::min(1.0, _TimePassed.TotalSeconds() / fillSeconds)) : 1.0f;
}

void BubbleCurrencyGeneration::Update() {
  if (!_NPCSave || !_generate || !_generationAvailable) return;
  if (!_NPCSave->_generateCurrency || _NPCSave->_ReadyToTake) return;
  _UpdateTimer += engine::Time::deltaTime();
  // The tween is replaced on each counting frame so that it heads for the latest share; killing
  // the old one first keeps two from driving the same image.
  fillTween.Kill();
  if (_FillCooldownImage)
    fillTween = tw::DOFillAmount(*_FillCooldownImage, _PercentUntilCooldownEnded, _fillTweenTime).SetEase(_fillTweenEase);
  if (_UpdateTimer < 1.0f) return;
  const auto [found, seconds] = npcMaxTime();
  // This test must come before the comparison below: the -1 of a failed lookup is less than any
  // passed time and would turn the bubble ready at once.
  if (!found) {
    const ::NPC* npc = BoundNPC();
    Logger::LogError(this, "Problem with getting times of currency generating to NPC " +
                               (npc ? npc->Name : _NPCSave->_npcID));
    return;
  }
  // The test looks at the time counted by earlier steps. With a 60 second fill, the step that
  // reaches 60 shows a full bar and the next one, a second later, makes the bubble ready.
  if (_TimePassed.TotalSeconds() >= seconds) {
    BecomeReady();
    SaveNPC();  // a full bubble stays full across a restart
  } else {
    // Not written: the game manager works the passed time out again from the saved start of
    // the generation whenever the game starts or comes back.
    CountStep(seconds);
  }
  _UpdateTimer = 0;
}

// The order matters to listeners: OnNPCReadyToTake goes out while readyToTake() is still false,
// whereas OnBubbleReady follows once the flag is set. ChooseIcons comes before the text so that
// the count is drawn with the right glyph.
void BubbleCurrencyGeneration::BecomeReady() {
  ShowLook(true);
  GameAction::OnNPCReadyToTake.Invoke(BoundNPC(), TakeRect());
  ChooseIcons();
  if (_GenerateCountReadyText) _GenerateCountReadyText->SetText(CountText());
  _NPCSave->_ReadyToTake = true;
  OnBubbleReady.Invoke();
  PlaySound(_BubbleFinishFillBarSound);
}

void BubbleCurrencyGeneration::OnTakeButtonClicked() {
  if (TimeIsValid()) {
    Take();
    return;
  }
  // An inactive bubble starts no waiting routine, so such a tap is dropped.
  if (gameObject()->activeInHierarchy()) StartRoutine(TakeWhenTimeIsValid(this));
}

// Needs valid time, which OnTakeButtonClicked checks, because the time manager is used below
// without a test. The _ReadyToTake test makes a payout happen once per full bubble.
void BubbleCurrencyGeneration::Take() {
  ChooseIcons();
  if (!_NPCSave || !_NPCSave->_ReadyToTake) return;
  const ::NPC* npc = BoundNPC();
  const int count = npc ? npc->NPCLevels().GetCurrencyMaxToGenerateCount(_NPCSave->_Level) : 0;
  const CurrencyType type = npc ? npc->GeneratedCurrencyType() : CurrencyType::SOFT;
  if (auto* currencies = Currencies::CurrencyManager::Instance())
    currencies->AddCurrencyWithParticle(type, count, _mainRect ? _mainRect->position() : transform()->position());
  _NPCSave->_ReadyToTake = false;
  _NPCSave->_PassedTimeToGenerateCurrencyInTicks = 0;
  // The passed time is worked out again from this saved start when the game returns, so it has to
  // move to now along with the zeroed counter; an old start would credit the finished fill again.
  _NPCSave->_StartGenerateTime = DateTimeHelper::DateTimeToText(TimeManager::Instance->GetActualTime());
  _NPCSave->_CountOfGeneratedValue = 0;
  if (_GenerateCountLoadingText) _GenerateCountLoadingText->SetText(CountText());
  ShowLook(false);
  if (_FillCooldownImage) _FillCooldownImage->SetFillAmount(0);
  _TimePassed = engine::TimeSpan();
  GameAction::OnNPCTaken.Invoke(npc);
  StartIdle();
  // Saved after the entry's fields are reset, so the file does not hold a bubble that has already
  // paid as still full.
  SaveNPC();
  PlaySound(_BubbleClickCollectSound);
  if (_GenerateCountTimeToObtainText) _GenerateCountTimeToObtainText->gameObject()->SetActive(false);
  _PercentUntilCooldownEnded = 0;
  _generate = true;
}

// The text is built from the entry's level, so the level must be raised before this call.
void BubbleCurrencyGeneration::RefreshOnLevelUp() {
  if (readyToTake() || !_GenerateCountLoadingText) return;
  _GenerateCountLoadingText->SetText(CountText());
}

void BubbleCurrencyGeneration::StartIdle() {
  idle.Kill();
  if (!_mainRect) return;
  idle = tw::DOScale(*_mainRect, _idleScaleTween.scaleAmount, _idleScaleTween.tweenTime)
             .SetEase(_idleScaleTween.tweenEase)
             .SetLoops(-1, engine::LoopType::Yoyo);
}

// Input is switched at once, even while the fade still runs, so a bubble on its way out takes no
// taps. Hiding leaves _generate alone, so a fill already under way goes on counting.
void BubbleCurrencyGeneration::OnShowHide(bool value, bool immediately) {
  if (_CanvasGroup) {
    fade_.Kill();
    if (immediately) {
      _CanvasGroup->SetAlpha(value ? 1.0f : 0.0f);
    } else {
      fade_ = tw::DOFade(*_CanvasGroup, value ? 1.0f : 0.0f, kShowHideTime);
    }
    _CanvasGroup->SetInteractable(value);
    _CanvasGroup->SetBlocksRaycasts(value);
  }
  if (!value) return;
  CountStep(npcMaxTime().second);
  if (readyToTake() || !_mainRect) return;
  // Idle and pop-up both drive the scale of _mainRect, so both are stopped before it is set to
  // zero. The idle loop and the counting begin when the pop-up completes.
  idle.Kill();
  scaleUp_.Kill();
  _mainRect->SetLocalScale({0, 0, 1});
  engine::Ref<BubbleCurrencyGeneration> self(this);
  scaleUp_ = tw::DOScale(*_mainRect, _scaleUpTween.scaleAmount, _scaleUpTween.tweenTime)
                 .SetEase(_scaleUpTween.tweenEase)
                 .SetDelay(_scaleUpTween.delay)
                 .OnComplete([self] {
                   if (!self) return;
                   self->StartIdle();
                   self->_generate = true;
                 });
}

}  // namespace Town
