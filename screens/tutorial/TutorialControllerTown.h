#pragma once
// TutorialControllerTown: building the town. A card explains it; the hand leads from the merge
// screen back to the town, to the town-build button and to the first piece of furniture the
// player's stars can buy, which the player then really buys.
#include <string>

#include "screens/tutorial/TutorialController.h"

class TutorialControllerTown : public TutorialController {
 public:
  TutorialControllerTown() { _tutorialType = TutorialType::TownBuild; }

  std::string _townBuildPanelInfoTittle;
  std::string _townBuildPanelInfoContent;
  std::string _tutorialInfoPanelTemplate;
  float _buttonHoleScale = 0.5f;
  float _afterMergingPanelCloseDelay = 0.5f;

  void OnSaveLoaded() override;
  engine::Routine CreateTutorial() override;
};
