#pragma once
// TutorialControllerMerging: the first tutorial, on the merge screen. A welcome card, then the
// hand shows the generator slot, the drag of two equal items onto each other and the hand-in at
// the character's speech bubble, three times over; all of it with the real board and quests.
#include <string>
#include <utility>

#include "engine/core/Math.h"
#include "screens/tutorial/TutorialController.h"

class Item;
class ItemManager;
class MergingController;
namespace Grids {
class WorldTileManager;
}

class TutorialControllerMerging : public TutorialController {
 public:
  TutorialControllerMerging() { _onSaveLoadStartDelay = 1; }

  engine::Ref<MergingController> mergingController;
  std::string _tutorialWelcomePanelTemplate;
  std::string _tutoriaGeneartorPanelTemplate;
  float _showDelay = 1;
  float _showPanelClickDelay = 1;
  int _bagIndex = 1;
  float _bagHoleScale = 0.5f;
  float _mergeHoleScale = 0.5f;
  float _giveButtonHoleScale = 0.5f;
  engine::Vec3 _generatorPanelOffset{};
  const Item* _firstGeneratorItem = nullptr;
  const Item* _secondGeneratorItem = nullptr;
  const Item* _thirdGeneratorItem = nullptr;
  const Item* _secondPhaseGeneratorItem = nullptr;
  // What the words under the board say at each step (localisation keys): the three rounds of
  // drops, a merge, a hand-in.
  std::string _generatorTextKey, _generatorAgainTextKey, _generatorLastTextKey, _mergeTextKey, _giveTextKey;
  const Item* _wantedItem = nullptr;
  bool itemsMerged = false;

  void OnEnable() override;
  void OnDisable() override;
  void OnSaveLoaded() override {}
  engine::Routine CreateTutorial() override;

  engine::Routine ShowTileMerge(const Item* mergeItem, std::function<void()> endAction);
  std::pair<Grids::WorldTileManager*, Grids::WorldTileManager*> GetTileManagers(const Item* wantedItem) const;
  void ItemsMerged(ItemManager* result);

 private:
  engine::Routine Give();
  engine::Routine Generate(UIBag* slot, const Item* item, int count, const std::string& wordsKey);
  // The step's words in their panel over the information strip, under the board and above the
  // bag bar, where the hand never points; none for an empty key.
  void ShowWords(const std::string& key);
  void HideWords();

  engine::Ref<UIBag> slot_;
  engine::Ref<TutorialInfoPanel> words_;
};
