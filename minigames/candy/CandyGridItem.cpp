/*
 * Takes a candy from covered to collected. Its definition gives it size and pictures, each broken
 * pumpkin strikes a tile from its list, and an emptied list frees it. Freeing marks the bag slot,
 * writes the progress and hands the trip to the bag over to a flying copy. The slot must be linked
 * before that, as both the saving and the flight use it.
 */
#include "minigames/candy/CandyGridItem.h"

#include <algorithm>

#include "core/Logger.h"
#include "core/database/content/HalloweenItem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/text/Format.h"
#include "minigames/candy/AnimatedCandy.h"
#include "minigames/candy/BagSlot.h"
#include "minigames/candy/CandyGame.h"
#include "minigames/candy/CandyGrid.h"
#include "minigames/candy/HalloweenMinigame.h"

namespace Game::MiniGame::Halloween {

void CandyGridItem::SetItemData(const HalloweenItem* definition) {
  itemData = definition;
  if (!definition) return;
  Size(definition->size);
  if (!rectTransform) rectTransform = GetComponent<engine::RectTransform>();
  // The tile size comes from the grid, so the grid must be set before this call. On 100-unit tiles
  // a 2 x 1 candy becomes 200 x 100.
  if (rectTransform && grid) {
    const Vector2Int size = Size();
    rectTransform->SetSizeDelta({grid->tileSize.x * static_cast<float>(size.x), grid->tileSize.y * static_cast<float>(size.y)});
  }
  if (!image) image = GetComponent<engine::Image>();
  if (image) image->SetSprite(definition->image);
  bagSlotData.lockedSlotImage = definition->lockedSlotImage;
  bagSlotData.unlockedSlotImage = definition->unlockedSlotImage;
  if (bagSlot) bagSlot->SetSlotData(bagSlotData);
}

void CandyGridItem::OnObstructorRemoved(Vector2Int tile) {
  if (freed_) return;
  // Removes by value, so a tile this candy does not cover leaves its list as it was.
  _obstructedPositions.erase(std::remove(_obstructedPositions.begin(), _obstructedPositions.end(), tile),
                             _obstructedPositions.end());
  // A candy whose list was empty already is freed by the next pumpkin broken anywhere.
  if (!_obstructedPositions.empty()) return;
  Free();
}

void CandyGridItem::Free() {
  // Set before the saving below: Candies() skips freed candies, so the record written there no
  // longer lists this one.
  freed_ = true;
  HalloweenMinigame* screen = HalloweenMinigame::Instance.get();
  if (bagSlot) {
    bagSlot->candyInSlot = true;
  } else {
    Logger::LogWarning(this, "A candy was freed without a bag slot to fly to; it leaves the board");
  }
  // The whole board as it stands now, this candy gone and its slot filled, with the hammers.
  if (screen) {
    screen->SaveProgress();
  } else if (HalloweenMiniGameSave* record = CandyGame::Record(); record && bagSlot) {
    // Without the screen only this one slot can be brought up to date in the record. Its order
    // serves as the index into the saved slots, hence the range check.
    const int order = bagSlot->slotData.order;
    if (order >= 0 && order < static_cast<int>(record->savedCandySlots.size()) && record->savedCandySlots[order])
      record->savedCandySlots[static_cast<std::size_t>(order)]->unlocked = true;
    else
      Logger::LogWarning(this, engine::Format("The record has no bag slot {0}; the candy's slot is not saved", order));
    CandyGame::SaveRecord();
  }

  engine::GameObject* flying = nullptr;
  if (!_animatedCandyObject.empty() && engine::Engine::Current().templates.Has(_animatedCandyObject))
    flying = engine::Instantiate(_animatedCandyObject, nullptr);
  auto* candy = flying ? flying->GetComponent<AnimatedCandy>() : nullptr;
  if (candy) {
    candy->bagSlot = bagSlot;
    // An anchored x of 0 or less, or a missing rectangle, counts as the left side.
    const bool fromLeft = !rectTransform || rectTransform->anchoredPosition().x <= 0;
    candy->fromRight = !fromLeft;
    if (screen) candy->candyTarget = fromLeft ? screen->candyTargetLeft : screen->candyTargetRight;
    auto* rect = flying->GetComponent<engine::RectTransform>();
    Grid* owner = grid.get();
    if (rect && owner && owner->transform()->parent()) {
      // Just below the candy grid until it rises over the board.
      rect->SetParent(owner->transform()->parent(), false);
      rect->SetSiblingIndex(owner->transform()->GetSiblingIndex());
    }
    if (rect && rectTransform) {
      // Placed after the change of parent, so the copy starts exactly where the candy lies
      // whichever parent it was given.
      rect->SetPosition(rectTransform->position());
      rect->SetSizeDelta(rectTransform->sizeDelta());
    }
    if (candy->image && itemData) {
      candy->image->SetSprite(itemData->image);
      candy->image->SetNativeSize();
    }
    candy->item = itemData;
  } else if (flying) {
    engine::Object::Destroy(flying);
  }
  if (!candy) {
    // Without its flight the candy lands at once, so the level can still finish.
    Logger::LogError(this, "The flying candy's template \"" + _animatedCandyObject +
                               "\" is missing; the candy goes straight into its slot");
    if (bagSlot) bagSlot->UnlockCandy(itemData);
  }
  // Comes last because the copy takes its position, size and picture from this candy.
  engine::Object::Destroy(gameObject());
}

}  // namespace Game::MiniGame::Halloween
