#pragma once
// TutorialControllerSkins: the skins of Mirel and Zaphel. Their button appears on the home
// screen; the hand points at it until the skins window opens, then at the buy button of a free
// skin (the list held still meanwhile), at the button that switches between the two characters
// and at the window's close button.
#include "screens/tutorial/TutorialController.h"

class UI_SkinsPanel;

class TutorialControllerSkins : public TutorialController {
 public:
  TutorialControllerSkins() { _tutorialType = TutorialType::Skins; }

  float _buttonHoleScale = 0.5f;
  float _skinButtonHoleScale = 0.7f;

  void OnTutorialEnd() override;
  void OnSaveLoaded() override;
  engine::Routine CreateTutorial() override;

  // The skins window while it is open (registered with the shop), or none.
  static UI_SkinsPanel* OpenWindow();

 private:
  // Closes the skins window if it is open, its list free to scroll again.
  static void ShutWindow();
  // Ends the tutorial with the window shut, so what the next tutorial points at is not under it.
  void AbandonWithWindowShut(const std::string& why);
};
