#pragma once
// MergingController: the root of the merge screen. It wires the screen's parts together when the
// screen starts and is the one place through which the game reaches the world grid, the bag bar
// and the screen's buttons.
#include <string>

#include "core/database/AudioType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace Grids {
class WorldMergingGridController;
}
class UI_MergingPanel;

class MergingController : public engine::Component {
 public:
  std::string _bgCanvasSortingLayer = "Background";
  engine::Ref<engine::Component> _tutorialController;  // an ITutorialStarter
  engine::Ref<UI_MergingPanel> _mergingPanel;
  engine::Ref<Grids::WorldMergingGridController> _worldMergingGridController;
  engine::Ref<engine::Component> _whimSpeechBubble;
  engine::Ref<engine::Component> _questGivingInMergingMenu;  // an IQuestGiver
  engine::Ref<engine::Component> _uIBags;                    // an IBagBar
  std::string _uIQuestListTemplate = "UIQuestList";
  engine::Ref<engine::Component> _backpackManager;     // an IBackpackManager
  engine::Ref<engine::Component> _treasureBagManager;  // an ITreasureBagManager
  engine::Ref<engine::Canvas> _mainCanvas;
  engine::Ref<engine::Canvas> _bgCanvas;
  engine::Ref<engine::Button> _backToTownButton;
  engine::Ref<engine::Button> _infoButton;
  engine::Ref<engine::Button> _backPackButton;
  engine::Ref<engine::Button> _treasureBagButton;
  engine::Ref<engine::Button> _questListButton;
  engine::Ref<engine::Button> _uIReceivedItemsButton;
  AudioType _showQuestListSound = AudioType::Wcisniecie_przycisku_PLAY;
  AudioType _showBackpackSound = AudioType::Przycisk_plecaka;

  Grids::WorldMergingGridController* worldMergingGridController() const { return _worldMergingGridController.get(); }
  engine::Component* whimSpeechBubble() const { return _whimSpeechBubble.get(); }
  engine::Component* questGivingInMergingMenu() const { return _questGivingInMergingMenu.get(); }
  engine::Component* uIBags() const { return _uIBags.get(); }
  engine::Button* backToTownButton() const { return _backToTownButton.get(); }
  engine::Button* infoButton() const { return _infoButton.get(); }
  engine::Button* backPackButton() const { return _backPackButton.get(); }
  engine::Button* treasureBagButton() const { return _treasureBagButton.get(); }
  engine::Button* questListButton() const { return _questListButton.get(); }
  engine::Button* uIReceivedItemsButton() const { return _uIReceivedItemsButton.get(); }

  void Awake() override;
  void Start() override;

  void Setup();
  void ShowQuestList();
  void ShowBackpack(bool show);
  void HandleTreasureBagClick();
};
