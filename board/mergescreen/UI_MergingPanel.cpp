/*
 * Raises the show event on Start and the hide event on request, and closes the panel by destroying
 * its game object, listening for ShowTownUI only while enabled.
 */
#include "board/mergescreen/UI_MergingPanel.h"

#include "core/UI_Actions.h"
#include "core/audio/AudioController.h"
#include "engine/core/GameObject.h"

void UI_MergingPanel::OnEnable() { UI_Actions::ShowTownUI.Add(this, &UI_MergingPanel::Close); }

void UI_MergingPanel::OnDisable() { UI_Actions::ShowTownUI.Remove(this, &UI_MergingPanel::Close); }

void UI_MergingPanel::Start() { ShowEvents.Invoke(); }

void UI_MergingPanel::Hide() { HideEvents.Invoke(); }

void UI_MergingPanel::Close() {
  // Listeners run before Destroy, while the panel still stands.
  UI_Actions::MergingPanelClosed.Invoke();
  if (AudioController* audio = AudioController::instance()) audio->UseSound(_BackButtonClickedSound);
  engine::Object::Destroy(gameObject());
}
