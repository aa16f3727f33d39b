/*
 * Points at ready bubbles that lie off the left or right of the screen. Character events keep
 * indicatorsInfo, with one entry for each character whose bubble is ready, while indicatorsData
 * holds the left and right buttons of each character. Update measures the entries' bubbles against
 * the screen's centre and shows or hides the button of the matching side. A character without a
 * row in indicatorsData gets a warning and no entry.
 */
#include "screens/indicators/UIIndictorsSection.h"

#include <algorithm>
#include <cmath>

#include "core/GameAction.h"
#include "core/Logger.h"
#include "core/database/content/NPC.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Screen.h"

namespace UI {

void UIIndictorsSection::Awake() {
  GameAction::OnNPCReadyToTake.Add(this, &UIIndictorsSection::ShowNewIndicator);
  GameAction::OnNPCSetupAsReadyToTake.Add(this, &UIIndictorsSection::ShowNewIndicator);
  GameAction::OnNPCTaken.Add(this, &UIIndictorsSection::RemoveIndicator);
  GameAction::NextWorldUnlocked.Add(this, &UIIndictorsSection::OnNewWorldUnlocked);
  GameAction::OnNewWorldSetuped.Add(this, &UIIndictorsSection::OnNewWorldUnlocked);
}

void UIIndictorsSection::OnDestroy() {
  GameAction::OnNPCReadyToTake.Remove(this, &UIIndictorsSection::ShowNewIndicator);
  GameAction::OnNPCSetupAsReadyToTake.Remove(this, &UIIndictorsSection::ShowNewIndicator);
  GameAction::OnNPCTaken.Remove(this, &UIIndictorsSection::RemoveIndicator);
  GameAction::NextWorldUnlocked.Remove(this, &UIIndictorsSection::OnNewWorldUnlocked);
  GameAction::OnNewWorldSetuped.Remove(this, &UIIndictorsSection::OnNewWorldUnlocked);
}

void UIIndictorsSection::Start() {
  _camera = engine::Camera::main();
  screenPosition = {static_cast<float>(engine::Screen::width() / 2), static_cast<float>(engine::Screen::height() / 2), 0};
}

// Returns null when the character has no row. The pointer leads into indicatorsData itself, so use
// it before that list changes.
IndicatorsData* UIIndictorsSection::RowOf(const NPC* npc) {
  for (IndicatorsData& row : indicatorsData)
    if (row.Npc == npc) return &row;
  return nullptr;
}

void UIIndictorsSection::ShowNewIndicator(const NPC* npc, engine::RectTransform* bubble) {
  IndicatorsData* row = RowOf(npc);
  if (!row) {
    Logger::LogWarning(this, "No screen-edge indicator for " + std::string(npc ? npc->Name : "an unnamed character") +
                                 "; its ready coins are not pointed at");
    return;
  }
  const engine::SpritePtr icon = npc ? npc->Icon() : nullptr;
  // Both sides are prepared, because the side is not known until Update measures where the bubble
  // is.
  if (row->UiIndicatorRight) row->UiIndicatorRight->Initialize(icon, bubble);
  if (row->UiIndicatorLeft) row->UiIndicatorLeft->Initialize(icon, bubble);
  // The same bubble reported again (set up ready, then ready again) stays one entry.
  for (IndicatorInfo& info : indicatorsInfo)
    if (info.Npc == npc) {
      info.Transform = bubble;
      return;
    }
  indicatorsInfo.emplace_back(npc, bubble, nullptr);
}

void UIIndictorsSection::RemoveIndicator(const NPC* npc) {
  auto it = std::find_if(indicatorsInfo.begin(), indicatorsInfo.end(), [npc](const IndicatorInfo& i) { return i.Npc == npc; });
  if (it != indicatorsInfo.end()) indicatorsInfo.erase(it);
  if (IndicatorsData* row = RowOf(npc)) {
    if (row->UiIndicatorRight) row->UiIndicatorRight->Hide();
    if (row->UiIndicatorLeft) row->UiIndicatorLeft->Hide();
  }
}

void UIIndictorsSection::OnNewWorldUnlocked() {
  for (IndicatorsData& row : indicatorsData) {
    if (row.UiIndicatorLeft) row.UiIndicatorLeft->Hide();
    if (row.UiIndicatorRight) row.UiIndicatorRight->Hide();
  }
  // The entries must go along with the hiding: a kept one would still count its button as shown,
  // and Update would skip it until its bubble came back into view.
  indicatorsInfo.clear();
}

float UIIndictorsSection::ScreenX(const engine::RectTransform& bubble) {
  return engine::RectTransformUtility::WorldToScreenPoint(bubble, bubble.position()).x;
}

void UIIndictorsSection::Update() {
  // The centre follows the window: a resized desktop window keeps the sides right.
  screenPosition = {static_cast<float>(engine::Screen::width() / 2), static_cast<float>(engine::Screen::height() / 2), 0};
  const float halfWidth = static_cast<float>(engine::Screen::width() / 2);
  for (std::size_t i = 0; i < indicatorsInfo.size(); ++i) {
    IndicatorInfo& info = indicatorsInfo[i];
    if (!info.Transform) continue;  // the bubble went with its town
    // Positive when the bubble is left of the centre. On a screen 1080 wide the centre is 540: a
    // bubble at -100 gives 640, beyond the half width, and takes the left button; one at 1200
    // gives -660 and takes the right.
    const float d = screenPosition.x - ScreenX(*info.Transform);
    if (std::abs(d) < halfWidth) {
      if (info.Indicator) {
        info.Indicator->Hide();
        // Forgetting the button lets the side be chosen afresh the next time the bubble leaves the
        // screen.
        info.Indicator = nullptr;
      }
      continue;
    }
    if (info.Indicator) continue;
    IndicatorsData* row = RowOf(info.Npc);
    if (!row) continue;
    UIIndicator* side = d > 0 ? row->UiIndicatorLeft.get() : row->UiIndicatorRight.get();
    if (!side) continue;
    side->Show();
    info.Indicator = side;
  }
}

}  // namespace UI
