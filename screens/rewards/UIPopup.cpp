/*
 * Runs a reward popup from its set-up to its destruction, with _Type choosing between two paths. A
 * setup call fills in texts and pictures and fades the popup in, and the first press starts the
 * closing. On the quest path the bag's picture is moved under the slot's icon and tweened to its
 * centre, after which OnFlightEnded reports the arrival and closes the popup. On the level path
 * the reward items are told to close, a fade-out ends in Close, and a tutorial may be offered. The
 * flags flying_ and landed_, with the reference flown_, make the landing happen once, however the
 * flight ends.
 */
#include "screens/rewards/UIPopup.h"

#include "board/bagbar/UIBag.h"
#include "core/GameAction.h"
#include "core/Logger.h"
#include "core/audio/AudioController.h"
#include "core/database/DataContainer.h"
#include "core/database/EnumNames.h"
#include "core/database/content/BagLevel.h"
#include "core/database/content/Item.h"
#include "core/database/content/PlayerLevels.h"
#include "core/localization/Localization.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/ContentAssetIds.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/collection/CollectionRecord.h"
#include "screens/rewards/UIPopupPlayerLevelUp_RewardItem.h"
#include "screens/tutorial/TutorialManager.h"

namespace UI {

namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr const char* kPopupLayer = "Popup";

void Play(AudioType sound) {
  if (auto* audio = AudioController::instance()) audio->UseSound(sound);
}

// The translation, or nothing for a key that has no text.
std::string TextOf(const std::string& key) {
  if (key.empty()) return {};
  const std::string text = Localization::GetTranslation(key);
  // A key without text comes back as a sentence with this prefix, so the wording must stay
  // identical to what Localization returns.
  return text.starts_with("CANT FIND TRANSLATION FOR KEY: ") ? std::string{} : text;
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
  if (go) go.get()->SetActive(shown);
}

}  // namespace

void UIPopup::Awake() {
  _CanvasGroup = GetComponent<engine::CanvasGroup>();
  // Both the fades and the starting alpha act on this group, so one is added when the template has
  // none.
  if (!_CanvasGroup) _CanvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
}

void UIPopup::Start() { ShowEvents.Invoke(); }

// flown_ reads as empty once the picture is destroyed, which is what reveals a lost flight. A
// popup that landed at once never set flown_, but landed_ is already true then and keeps this test
// from firing.
void UIPopup::Update() {
  // The slot can go before the picture lands (the merge screen closed mid-flight): the picture
  // goes with it and its tween never ends, so the popup ends the flight itself.
  if (flying_ && !landed_ && !flown_) OnFlightEnded();
}

void UIPopup::FadeTo(float alpha) {
  if (_CanvasGroup) engine::tween::DOFade(*_CanvasGroup, alpha, kFadeSeconds);
}

void UIPopup::ParentPopup() {
  auto* rect = GetComponent<engine::RectTransform>();
  if (!rect) return;
  rect->SetLocalScale({1, 1, 1});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
}

void UIPopup::Close() { engine::Object::Destroy(gameObject()); }

std::string UIPopup::LevelText(int level) { return std::to_string(level); }

void UIPopup::SetupQuestRewardType(const Item* itemToGive, std::pair<UIBag*, bool> uiBagData,
                                   std::function<void(UIBag*)> onPopupQuestItemRewardMoved) {
  // _Type must be set before this call; on a level-up popup it does nothing.
  if (_Type != PopupType::QUEST_REWARD) return;
  auto [bag, isNew] = uiBagData;
  _AssociatedUIBag = bag;
  _OnPopupQuestItemRewardMoveEnded = std::move(onPopupQuestItemRewardMoved);
  // Without a bag there is no target, and closing later takes the immediate landing.
  _RewardTargetRectToMove = bag ? bag->BagIconImageRect() : nullptr;

  if (_HeaderDescriptionText) _HeaderDescriptionText->SetText(itemToGive ? Localization::GetTranslation(itemToGive->Name) : "");
  ParentPopup();
  // Alpha goes to 0 first so that the fade starts from invisible.
  if (_CanvasGroup) _CanvasGroup->SetAlpha(0);
  FadeTo(1);

  // An upgrade shows the bigger bag the slot holds now; a bag at the end of its chain has no
  // bigger one and shows itself.
  const Item* shown = itemToGive;
  if (isNew) {
    if (_DescriptionInsideText) _DescriptionInsideText->SetText(TextOf(youGotNewGenerator));
    SetShown(_UpgradeImage, false);
  } else {
    if (_DescriptionInsideText) _DescriptionInsideText->SetText(TextOf(youGotUpgradeKey));
    if (itemToGive && itemToGive->MergeItem()) {
      // Example: for an upgrade given bag A whose MergeItem is B, B's icon is shown and B is
      // offered to the collection record. If A has no MergeItem, A's icon is shown and nothing is
      // recorded here.
      shown = itemToGive->MergeItem();
      Collection::CollectionRecord::TryAddItem(shown);
    }
  }
  if (_ItemImage) _ItemImage->SetSprite(shown ? shown->Icon() : nullptr);
  Play(_UnlockedNewGeneratorSound);
}

void UIPopup::SetupLevelRewardType(const std::vector<Rewards::Reward>& rewards,
                                   const PlayerLevelParameters* nextLevelParamters) {
  if (_Type != PopupType::PLAYER_GET_LEVEL) return;
  // The number comes from the save, not from the parameters passed in, so the save must already
  // hold the new level. Without preferences it reads 1.
  const int level = UserPreferences::Instance() ? UserPreferences::Instance()->playerData()->_Level : 1;
  if (_LevelText) _LevelText->SetText(LevelText(level));

  // Items from an earlier setup are destroyed first, so calling this again does not pile them up.
  for (auto& item : _UIPopupPlayerLevelUp_RewardItems)
    if (item) engine::Object::Destroy(item->gameObject());
  _UIPopupPlayerLevelUp_RewardItems.clear();

  // Makes one reward item under _ParentForRewards, or under the popup itself if that is unset. The
  // item is also put in the list, through which the closing step reaches it; null means that
  // nothing could be made and the caller skips it.
  auto create = [this]() -> UIPopupPlayerLevelUp_RewardItem* {
    auto& templates = engine::Engine::Current().templates;
    if (_UIPopupPlayerRewardItem_Template.empty() || !templates.Has(_UIPopupPlayerRewardItem_Template)) {
      Logger::LogError(this, "No reward item template \"" + _UIPopupPlayerRewardItem_Template + "\" is registered");
      return nullptr;
    }
    engine::GameObject* go =
        engine::Instantiate(_UIPopupPlayerRewardItem_Template, _ParentForRewards ? _ParentForRewards->transform() : transform());
    auto* item = go ? go->GetComponent<UIPopupPlayerLevelUp_RewardItem>() : nullptr;
    if (item) _UIPopupPlayerLevelUp_RewardItems.push_back(item);
    return item;
  };
  for (const Rewards::Reward& reward : rewards) {
    const Item* item = reward.ItemToGive();
    // Only chests get an item; another reward is logged and passed over without stopping the loop.
    // Chest, currency, chest gives two items.
    if (reward.Type() != Rewards::RewardType::ITEM || !item || item->Type() != ItemType::CHEST) {
      Logger::LogError(this, "Different types of reward than RewardType.ITEM ItemType.CHEST is not managed by script!");
      continue;
    }
    if (auto* shown = create()) shown->SetupChestReward(reward, item);
  }
  if (nextLevelParamters && nextLevelParamters->IsLevelingUpNPC())
    if (auto* shown = create()) shown->SetupNPCReward(nextLevelParamters->NPCToLevelUp());

  if (_CanvasGroup) _CanvasGroup->SetAlpha(0);
  FadeTo(1);
  ParentPopup();
}

void UIPopup::OnPointerDown(engine::PointerEventData&) {
  // Closing is one-way: the state is not set back to NONE, so further presses are ignored and
  // cannot start a second flight or fade.
  if (_PopupState != PopupState::NONE) return;
  if (_Type == PopupType::PLAYER_GET_LEVEL)
    OnLevelUpPopupClosing();
  else
    OnQuestRewardPopupClosing(_AssociatedUIBag.get());
  _PopupState = PopupState::CLOSING;
}

void UIPopup::OnQuestRewardPopupClosing(UIBag*) {
  flying_ = true;
  engine::RectTransform* target = _RewardTargetRectToMove.get();
  auto* picture = _ItemImage ? _ItemImage->GetComponent<engine::RectTransform>() : nullptr;
  if (!target || !picture) {
    // Nowhere to fly to: the bag is in its slot already, so the popup lands at once.
    OnFlightEnded();
    return;
  }
  engine::GameObject* go = picture->gameObject();
  auto* canvas = go->GetComponent<engine::Canvas>();
  // The picture gets its own canvas with override sorting so that it stays on the popup layer
  // after it moves under the slot.
  if (!canvas) canvas = go->AddComponent<engine::Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingLayerName(kPopupLayer);

  picture->SetParent(target, true);
  // Read after the parent change, which kept the world position, so this is the same spot in the
  // slot's coordinates. The new anchors and pivot could shift the picture, hence the position is
  // put back afterwards.
  const engine::Vec3 at = picture->localPosition();
  picture->SetAnchorMin({0.5f, 0.5f});
  picture->SetAnchorMax({0.5f, 0.5f});
  picture->SetPivot({0.5f, 0.5f});
  picture->SetSizeDelta({target->rect().width, target->rect().height});
  picture->SetLocalScale({1, 1, 1});
  picture->SetLocalPosition({at.x, at.y, 0});
  // The picture is no longer a child of the popup and would not be destroyed with it, so this
  // reference is kept for the landing and for the check in Update.
  flown_ = go;

  const float seconds = _DataContainer ? _DataContainer->Items_GeneratorMoveTime() : 1.0f;
  engine::Ref<UIPopup> self(this);
  // With anchors and pivot both at the middle, {0, 0} is the centre of the slot's icon.
  engine::tween::DOAnchorPos(*picture, {0, 0}, seconds).OnComplete([self] {
    if (self) self->OnFlightEnded();
  });
  // The popup only turns invisible here. It must stay alive until the tween completes, because the
  // landing is its own method.
  FadeTo(0);
  SetShown(_showFx ? engine::Ref<engine::GameObject>(_showFx->gameObject()) : nullptr, false);
}

void UIPopup::OnFlightEnded() {
  // The tween, Update and the no-target case can all lead here; the first to arrive does the work.
  if (landed_) return;
  landed_ = true;
  // A slot that went away mid-flight has nothing left to show the bag in: its bag is saved and
  // shows the next time the bar is built.
  UIBag* bag = _AssociatedUIBag.get();
  if (bag) {
    const Item* saved = bag->_AttachedUIItemBagSlot ? bag->_AttachedUIItemBagSlot->BagItem() : nullptr;
    const bool firstLevel = saved && saved->BagLevel() && saved->BagLevel()->Level() == 1;
    // The sound follows the bag now in the slot: level 1 plays the empty-slot sound, while a
    // higher level, or no readable level, plays the merge sound.
    Play(firstLevel ? _SetupGeneratorOnEmptySlotSound : _MergeGeneratorsSound);
    // The caller's callback runs before the NewBagAdded event, so listeners see the slot after the
    // callback has dealt with it.
    if (_OnPopupQuestItemRewardMoveEnded) _OnPopupQuestItemRewardMoveEnded(bag);
    GameAction::NewBagAdded.Invoke(bag);
    Logger::LogInfo(this, "The bag " + (saved ? saved->ID : std::string("(none)")) + " landed in its slot");
  }
  if (flown_) engine::Object::Destroy(flown_.get());
  Close();
}

void UIPopup::OnLevelUpPopupClosing() {
  GameAction::OnLevelUpPopupShowHide.Invoke(false);
  // The items are told before the fade starts, while they still exist.
  for (auto& item : _UIPopupPlayerLevelUp_RewardItems)
    if (item) item->OnPopupClosing();
  engine::Ref<UIPopup> self(this);
  if (_CanvasGroup)
    engine::tween::DOFade(*_CanvasGroup, 0, kFadeSeconds).OnComplete([self] {
      if (self) self->Close();
    });
  else
    Close();
  _PopupState = PopupState::CLOSING;
  SetShown(_showFx ? engine::Ref<engine::GameObject>(_showFx->gameObject()) : nullptr, false);

  const auto* prefs = UserPreferences::Instance();
  const auto* tutorials = prefs ? prefs->tutorialSaveData().get() : nullptr;
  const std::string name = EnumName(_showTutorialOnLevelUpPopUpType);
  // Tutorials switched off count as completed: nothing is offered, nor missed in the log.
  const bool done = tutorials && tutorials->TutorialIsCompleted(name);
  // Without tutorial save data nothing counts as completed, so the tutorial is still offered.
  if (!done) {
    if (TutorialManager* manager = TutorialManager::Instance.get())
      manager->TryStartTutorial(_showTutorialOnLevelUpPopUpType);
    else
      Logger::LogWarning(this, "No tutorial manager to offer the " + name + " tutorial");
  }
}

}  // namespace UI
