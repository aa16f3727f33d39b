/*
 * Switches the mark with each furniture availability event; OnDestroy removes the same handler
 * that Start added, so the event never calls a destroyed component.
 */
#include "screens/popups/UIAlertMark.h"

#include "core/GameAction.h"

namespace UI {

void UIAlertMark::Start() { GameAction::OnFurnitureAvailabled.Add(this, &UIAlertMark::SetMarkActivity); }

void UIAlertMark::OnDestroy() { GameAction::OnFurnitureAvailabled.Remove(this, &UIAlertMark::SetMarkActivity); }

void UIAlertMark::SetMarkActivity(bool status) {
  if (mark) mark->SetActive(status);
}

}  // namespace UI
