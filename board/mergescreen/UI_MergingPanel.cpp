#include "board/mergescreen/UI_MergingPanel.h"

#include "core/UI_Actions.h"
#include "core/audio/AudioController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

void UI_MergingPanel::OnEnable() { UI_Actions::ShowTownUI.Add(this, &UI_MergingPanel::Close); }

void UI_MergingPanel::OnDisable() { UI_Actions::ShowTownUI.Remove(this, &UI_MergingPanel::Close); }

void UI_MergingPanel::Close() {
  // Unsubscribed at once: a second request in the same frame must not close it twice.
  UI_Actions::ShowTownUI.Remove(this, &UI_MergingPanel::Close);
  UI_Actions::MergingPanelClosed.Invoke();
  if (auto* audio = AudioController::instance()) audio->UseSound(_BackButtonClickedSound);
  engine::Object::Destroy(gameObject());
}
