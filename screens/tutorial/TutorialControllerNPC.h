#pragma once
// TutorialControllerNPC: the characters in the town and the coins they earn. The town scrolls to
// one character and shows its characters; the bubble of that character is highlighted while it
// fills, the hand points at it once it is full until the player takes the coins, and the
// character then goes up a level, which a card explains.
#include <string>

#include "screens/tutorial/TutorialController.h"

class NPC;
namespace Town {
class NPCInTown;
}

class TutorialControllerNPC : public TutorialController {
 public:
  TutorialControllerNPC() {
    _tutorialType = TutorialType::NPC;
    _onSaveLoadStartDelay = 1;
  }

  float _startDelay = 1;
  float _bubbleShowDelay = 1;
  float _clickHoleScale = 0.5f;
  std::string _npcPanelInfoTittle;
  std::string _npcPanelInfoContent;
  std::string _tutorialInfoPanelTemplate;
  const ::NPC* _npcToGet = nullptr;

  void OnSaveLoaded() override;
  engine::Routine CreateTutorial() override;

  // The open town's character of `npc`, or none.
  static Town::NPCInTown* TownCharacter(const ::NPC* npc);

 private:
  // Ends the tutorial with the town's background free to scroll again.
  void Abandon(const std::string& why);

  bool scrolled_ = false;
};
