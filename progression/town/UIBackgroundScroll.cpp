#include "progression/town/UIBackgroundScroll.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "core/GameAction.h"
#include "core/Logger.h"
#include "core/audio/AudioController.h"
#include "core/database/GameData.h"
#include "core/database/content/WorldWhimQuest.h"
#include "core/database/content/Containers.h"
#include "core/save/UserPreferences.h"
#include "core/save/records/PlayerData.h"
#include "core/save/records/QuestData.h"
#include "core/ui/ScrollRectExtensions.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "progression/GameManager.h"
#include "progression/currencies/StarsBalance.h"
#include "progression/levels/UILevel.h"
#include "progression/npc/NPCInTown.h"
#include "progression/quests/QuestManager.h"
#include "progression/skins/AllLevelsCompletedManager.h"
#include "progression/town/FurnitureInTown.h"
#include "progression/town/TownGlobalManager.h"

namespace Background {

namespace {

const DataContainer* Tuning() {
  const GameData* data = GameData::Instance();
  return data && data->DatabaseReferences ? data->DatabaseReferences->DataContainer() : nullptr;
}

}  // namespace

// Keeps input off while it lives. It lives in the reveal's routine, so input comes back when
// the routine ends, is stopped, dies with its object or throws - a reveal can never leave the
// player without a working screen.
class UIBackgroundScroll::InputOffWhileRevealing {
 public:
  explicit InputOffWhileRevealing(UIBackgroundScroll& owner) : owner_(&owner), events_(owner.eventSystem) {
    ++owner.reveals_;
    if (events_) events_->SetEnabled(false);
  }
  ~InputOffWhileRevealing() {
    const bool last = !owner_ || --owner_->reveals_ <= 0;
    if (last && events_) events_->SetEnabled(true);
  }
  InputOffWhileRevealing(const InputOffWhileRevealing&) = delete;
  InputOffWhileRevealing& operator=(const InputOffWhileRevealing&) = delete;

 private:
  engine::Ref<UIBackgroundScroll> owner_;
  engine::Ref<engine::EventSystem> events_;
};

void UIBackgroundScroll::Awake() {
  Instance = this;
  if (!eventSystem) eventSystem = engine::EventSystem::current();
  GameAction::OnFurnitureShown.Add(this, &UIBackgroundScroll::OnFurnitureShown);
  GameAction::OnIndicatorClicked.Add(this, &UIBackgroundScroll::OnIndicatorClicked);
  GameAction::ScrollBgToRect.Add(this, &UIBackgroundScroll::OnScrollBgToRect);
}

void UIBackgroundScroll::Start() {
  // The builder wires the scroll view after creating this component, so it is listened to here.
  if (scrollRect) scrollToken_ = scrollRect->onValueChanged.Add([this](engine::Vec2 v) { OnScrollChanged(v); });
}

void UIBackgroundScroll::OnDestroy() {
  GameAction::OnFurnitureShown.Remove(this, &UIBackgroundScroll::OnFurnitureShown);
  GameAction::OnIndicatorClicked.Remove(this, &UIBackgroundScroll::OnIndicatorClicked);
  GameAction::ScrollBgToRect.Remove(this, &UIBackgroundScroll::OnScrollBgToRect);
  if (scrollRect) scrollRect->onValueChanged.Remove(scrollToken_);
  if (Instance.get() == this) Instance = nullptr;
}

float UIBackgroundScroll::CalculateBackgroundMaxXPosition(bool isFirstWorld) {
  const float width = static_cast<float>(engine::Screen::width());
  const float height = static_cast<float>(engine::Screen::height());
  const float ratio = height > 0 ? width / height : 1.0f;
  return (1.0f - ratio) / valueRatioStep * valueStep +
         static_cast<float>(isFirstWorld ? firstWorldBaseValue : restWorldBaseValue);
}

void UIBackgroundScroll::Init(const Worlds::World* world) {
  const bool isFirst = world && world == firstWorld;
  if (rectTransform) {
    const engine::Vec2 size = rectTransform->sizeDelta();
    rectTransform->SetSizeDelta({isFirst ? firstWorldWidth : restWorldWidth, size.y});
  }
  backgroundMaxXPosition = CalculateBackgroundMaxXPosition(isFirst);
  ClampToLimit();
}

void UIBackgroundScroll::SetActiveScroll(bool active) {
  if (scrollRect) scrollRect->SetEnabled(active);
}

void UIBackgroundScroll::OnScrollChanged(engine::Vec2) { ClampToLimit(); }

float UIBackgroundScroll::ScrollLimit() const {
  float limit = backgroundMaxXPosition;
  if (!rectTransform) return std::max(0.0f, limit);
  // What the window shows of the view, in the view's units (in a wide window, more than the
  // phone's width).
  float seen = 0;
  if (scrollRect)
    if (auto* view = scrollRect->transform()->As<engine::RectTransform>()) seen = view->rect().width;
  if (const engine::Canvas* canvas = GetComponentInParent<engine::Canvas>())
    if (const engine::Canvas* root = const_cast<engine::Canvas*>(canvas)->rootCanvas(); root && root->scaleFactor() > 0)
      seen = std::max(seen, static_cast<float>(engine::Screen::width()) / root->scaleFactor());
  const float townEnds = (rectTransform->sizeDelta().x - seen) / 2;
  return std::max(0.0f, std::min(limit, townEnds));
}

void UIBackgroundScroll::ClampToLimit() {
  if (!rectTransform) return;
  const float limit = ScrollLimit();
  const engine::Vec3 at = rectTransform->localPosition();
  if (std::fabs(at.x) <= limit) return;
  rectTransform->SetLocalPosition({std::copysign(limit, at.x), at.y, 0});
}

namespace {

// A rectangle's left and right ends along the background (its local x).
std::pair<float, float> Span(const engine::RectTransform& background, engine::RectTransform& rect) {
  const auto corners = rect.GetWorldCorners();
  float left = 1e30f, right = -1e30f;
  for (const engine::Vec3& corner : corners) {
    const float x = background.InverseTransformPoint(corner).x;
    left = std::min(left, x);
    right = std::max(right, x);
  }
  return {left, right};
}

}  // namespace

float UIBackgroundScroll::RevealPosition(Town::FurnitureInTown& piece) const {
  const float limit = ScrollLimit();
  auto* pieceRect = piece.transform()->As<engine::RectTransform>();
  if (!rectTransform || !pieceRect) return rectTransform ? rectTransform->anchoredPosition().x : 0;
  auto* view = scrollRect ? scrollRect->transform()->As<engine::RectTransform>() : nullptr;
  const float width = view ? view->rect().width : 1080;
  // The part of the view the player sees free: right of the feature buttons.
  const float freeLeft = -width / 2 + leftInset, freeRight = width / 2;
  const float free = freeRight - freeLeft;
  const auto [pieceLeft, pieceRight] = Span(*rectTransform, *pieceRect);
  // The characters of this town, nearest to the piece first.
  const float middle = (pieceLeft + pieceRight) / 2;
  std::vector<std::pair<float, float>> characters;
  for (Town::NPCInTown* character : GetComponentsInChildren<Town::NPCInTown>())
    if (character->IsSettedUp() && character->skeletonRectTransform())
      characters.push_back(Span(*rectTransform, *character->skeletonRectTransform()));
  std::sort(characters.begin(), characters.end(), [middle](const auto& a, const auto& b) {
    return std::fabs((a.first + a.second) / 2 - middle) < std::fabs((b.first + b.second) / 2 - middle);
  });
  // The piece with its `count` nearest characters, when they fit the free part: where the view
  // goes, with no other character cut at the view's edge (one out of view, or in it whole) unless
  // `cutsAllowed`, or none.
  auto frame = [&](std::size_t count, bool cutsAllowed) -> std::optional<float> {
    float left = pieceLeft, right = pieceRight;
    for (std::size_t i = 0; i < count; ++i) {
      left = std::min(left, characters[i].first);
      right = std::max(right, characters[i].second);
    }
    if (right - left > free + 0.5f) return std::nullopt;
    auto fits = [&](float x) {
      return left + x >= freeLeft - 0.5f && right + x <= freeRight + 0.5f && std::fabs(x) <= limit + 0.5f;
    };
    auto cuts = [&](float x) {
      for (std::size_t i = count; i < characters.size(); ++i) {
        const auto [l, r] = characters[i];
        const bool seen = r + x > -width / 2 && l + x < width / 2;
        const bool whole = l + x >= -width / 2 && r + x <= width / 2;
        if (seen && !whole) return true;
      }
      return false;
    };
    const float centred = std::clamp((freeLeft + freeRight) / 2 - (left + right) / 2, -limit, limit);
    std::vector<float> candidates{centred};
    for (std::size_t i = count; i < characters.size(); ++i) {
      candidates.push_back(-width / 2 - characters[i].second);  // just past the left edge
      candidates.push_back(width / 2 - characters[i].first);    // just past the right edge
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [centred](float a, float b) { return std::fabs(a - centred) < std::fabs(b - centred); });
    for (float x : candidates)
      if (fits(x) && (cutsAllowed || !cuts(x))) return x;
    return std::nullopt;
  };
  float x = std::clamp((freeLeft + freeRight) / 2 - middle, -limit, limit);
  // The most characters a clean frame holds; characters standing close together overlap, so
  // when every frame with one of them cuts another, the piece with the most that fit is shown
  // rather than the piece alone; the piece alone, clean, only when no character fits beside it.
  std::optional<float> found;
  for (std::size_t count = characters.size(); count > 0 && !found; --count) found = frame(count, false);
  for (std::size_t count = characters.size(); count > 0 && !found; --count) found = frame(count, true);
  if (!found) found = frame(0, false);
  if (found) x = *found;
  // The piece itself always stays whole in view.
  x = std::clamp(x, freeLeft - pieceLeft, std::max(freeLeft - pieceLeft, freeRight - pieceRight));
  return x;
}

void UIBackgroundScroll::ScrollToRect(engine::RectTransform* target, std::function<void()> done) {
  if (!scrollRect || !rectTransform || !target) {
    if (done) done();
    return;
  }
  const float x = ScrollRectExtensions::GetSnapAnchoredPos(*scrollRect, *target).x;
  auto move = engine::tween::DOAnchorPos(*rectTransform, {x, rectTransform->anchoredPosition().y}, moveDuration);
  move.SetEase(moveEase);
  if (done) move.OnComplete(std::move(done));
}

void UIBackgroundScroll::OnIndicatorClicked(engine::RectTransform* target) { ScrollToRect(target); }

void UIBackgroundScroll::OnScrollBgToRect(engine::RectTransform* target, std::function<void()> done) {
  ScrollToRect(target, std::move(done));
}

void UIBackgroundScroll::OnFurnitureShown(Town::FurnitureInTown* piece) {
  if (!piece) return;
  StartRoutine(Reveal(piece));
}

engine::Routine UIBackgroundScroll::Reveal(engine::Ref<Town::FurnitureInTown> piece) {
  if (!eventSystem) eventSystem = engine::EventSystem::current();
  InputOffWhileRevealing inputOff(*this);

  // The view travels to the piece; a piece without a place to travel to is revealed where the
  // view is.
  engine::RectTransform* snap = piece ? piece->snapPoint() : nullptr;
  if (snap && scrollRect && rectTransform) {
    auto move = engine::tween::DOAnchorPos(*rectTransform, {RevealPosition(*piece), rectTransform->anchoredPosition().y},
                                           moveDuration);
    move.SetEase(moveEase);
    // The journey takes moveDuration; the tween is not held across the wait, so a background
    // taken down on the way leaves nothing behind.
    co_await engine::WaitForSeconds(moveDuration);
  } else {
    Logger::LogWarning(this, "The bought furniture has no snap point; revealing it without scrolling");
  }

  if (AudioController* audio = AudioController::instance()) audio->UseSound(showNewFurnitureSound);
  co_await engine::WaitForSeconds(furnitureShowDelay);
  if (piece) {
    ShowPiece(*piece);
  } else {
    Logger::LogError(this, "The bought furniture left the town before its reveal");
  }

  const DataContainer* tuning = Tuning();
  const float levelUpDelay = tuning ? tuning->LevelUpDelay() : 1.0f;
  if (Level::UILevel::instance && Level::UILevel::instance->CanLevelUp()) {
    co_await engine::WaitForSeconds(levelUpDelay);
    GameAction::TryLevelUp.Invoke();
  }
  auto* game = GamePlay::GameManager::Instance.get();
  if (game && game->CanShowNewWorld()) {
    co_await engine::WaitForSeconds(levelUpDelay);
    if (auto* still = GamePlay::GameManager::Instance.get()) still->TryShowNewWorld();
  } else {
    StartExtraQuests();
  }
  co_await engine::WaitForSeconds(kInputBackDelay);
}

void UIBackgroundScroll::ShowPiece(Town::FurnitureInTown& piece) {
  piece.Turn(Town::FurnitureInTownState::AFTER, false);
  auto& templates = engine::Engine::Current().templates;
  if (furnitureUnlockFxTemplate.empty() || !templates.Has(furnitureUnlockFxTemplate)) return;
  std::vector<engine::CanvasGroup*> looks{piece.afterCanvasGroup()};
  for (const auto& extra : piece.afterExtraCanvasGroup()) looks.push_back(extra.get());
  engine::Transform* under = rectTransform ? rectTransform->transform() : transform();
  for (engine::CanvasGroup* look : looks) {
    if (!look) continue;
    for (engine::Image* image : look->GetComponentsInChildren<engine::Image>(true)) {
      engine::GameObject* fx = engine::Instantiate(furnitureUnlockFxTemplate, image->transform()->position(), under);
      if (fx) fx->transform()->SetEulerAngles({});
    }
  }
}

void UIBackgroundScroll::StartExtraQuests() {
  auto* prefs = UserPreferences::Instance();
  if (!prefs || !prefs->playerData() || !prefs->playerData()->_AllFurnituresBuild) return;
  const Worlds::World* world = Town::TownGlobalManager::CurrentWorld();
  const GameData* data = GameData::Instance();
  const auto* container = data && data->DatabaseReferences ? data->DatabaseReferences->WorldWhimQuestContainer() : nullptr;
  const WorldWhimQuest* quests = container ? container->ForWorld(world) : nullptr;
  if (!quests || quests->ExtraWhimQuestsWithMainNPC().empty()) return;
  auto* skins = AllLevelsCompletedManager::Instance();
  if (skins && !skins->IsPlayerContainsExtraSkin()) {
    QuestData& record = *prefs->questData();
    if (record._WhimQuestProgressSaved) {
      record._WhimQuestProgressSaved->_WhimQuestsInProgress.clear();
      record._WhimQuestProgressSaved->_IsQuestsCompleted = false;
    }
    record._IsWhimQuestProgressSaveConfigured = false;
    record._canDoExtraWorldQuests = true;
    Currencies::SetStars(*prefs->playerData(), 0);
    prefs->SavePlayerData();
    prefs->SaveQuests();
    if (auto* manager = Quests::QuestManager::Instance()) manager->InitWorldQuests();
  }
  if (skins) skins->ShowAllWorldsCompletedPopUp();
}

}  // namespace Background
