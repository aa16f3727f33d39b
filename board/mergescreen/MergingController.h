/*
 * Keeps references to the screen's parts as public fields and offers read access to them through
 * getters. Setup works directly on the two canvases, the grid and the bag bar, while the backpack,
 * the treasure bag and the quest features are driven through MergeScreenLinks, even where a field
 * for them exists here. Awake has to come before Start, because it registers this root that the
 * linked features may ask for.
 */
#pragma once
// MergingController: the root of the merge screen, through which the game reaches the world grid,
// the bag bar and the screen's buttons. It wires the screen's parts together when it starts.
#include <string>

#include "board/backpack/BackpackManager.h"
#include "board/treasurebag/TreasureBagManager.h"
#include "core/database/AudioType.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Grids {
class WorldMergingGridController;
}
namespace engine {
class Button;
class Canvas;
}  // namespace engine
class UIBags;
class UI_MergingPanel;

class MergingController : public engine::Component {
 public:
  // Applied to _bgCanvas alone, once its override sorting is switched on.
  std::string _bgCanvasSortingLayer;
  engine::Ref<UI_MergingPanel> _mergingPanel;
  engine::Ref<Grids::WorldMergingGridController> _worldMergingGridController;
  engine::Ref<UIBags> _uIBags;
  // Setup and ShowBackpack do not read this field; they go through the backpack links, so
  // replacing it does not change what they call.
  engine::Ref<BackpackManager> _backpackManager;
  engine::Ref<TreasureBagManager> _treasureBagManager;
  engine::Ref<engine::Canvas> _mainCanvas;
  engine::Ref<engine::Canvas> _bgCanvas;
  engine::Ref<engine::Button> _backToTownButton;
  engine::Ref<engine::Button> _infoButton;
  engine::Ref<engine::Button> _backPackButton;
  engine::Ref<engine::Button> _treasureBagButton;
  engine::Ref<engine::Button> _questListButton;
  engine::Ref<engine::Button> _uIReceivedItemsButton;
  // The quest giver and its speech bubble, built by the quests above the board.
  engine::Ref<engine::Component> _whimSpeechBubble;
  // Held as the base component type, so a user that needs the concrete class has to convert it.
  engine::Ref<engine::Component> _questGivingInMergingMenu;
  AudioType _showQuestListSound{};
  AudioType _showBackpackSound{};

  // Each getter gives null when its part is not wired, so callers check before use.
  Grids::WorldMergingGridController* worldMergingGridController() const { return _worldMergingGridController.get(); }
  UIBags* uIBags() const { return _uIBags.get(); }
  BackpackManager* backpackManager() const { return _backpackManager.get(); }
  TreasureBagManager* treasureBagManager() const { return _treasureBagManager.get(); }
  engine::Button* backToTownButton() const { return _backToTownButton.get(); }
  engine::Button* infoButton() const { return _infoButton.get(); }
  engine::Button* backPackButton() const { return _backPackButton.get(); }
  engine::Button* treasureBagButton() const { return _treasureBagButton.get(); }
  engine::Button* questListButton() const { return _questListButton.get(); }
  engine::Button* uIReceivedItemsButton() const { return _uIReceivedItemsButton.get(); }
  engine::Component* whimSpeechBubble() const { return _whimSpeechBubble.get(); }
  engine::Component* questGivingInMergingMenu() const { return _questGivingInMergingMenu.get(); }

  void Awake() override;
  void Start() override;

  void Setup();
  void ShowQuestList();
  void ShowBackpack(bool show);
  void HandleTreasureBagClick();
};
