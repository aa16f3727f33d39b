#pragma once
// Game::MiniGame::Halloween::HalloweenMinigame: the candy game's screen. Each level hides its
// candies under a cover of pumpkins; a tap breaks one for a hammer, a candy whose last pumpkin
// goes flies into its slot of the bag, and a full bag finishes the level: its level of the pass
// is completed and its popup offers the rewards, then the next level loads. After the last
// level the endless board of 7 x 7 pumpkins stays for good, and its taps cost nothing.
//
// The screen keeps the game in the candy record: it writes the whole board (slots, candies,
// pumpkins and the hammers with them) when a level or a fresh endless board is built, when a
// candy is freed, when a claim is made or a hammer won, when it closes and when the application
// loses focus. A game killed at any moment comes back as it was at the last of these writes.
#include <map>
#include <string>
#include <vector>

#include "core/database/AudioType.h"
#include "core/database/content/HalloweenLevel.h"
#include "core/save/records/HalloweenMiniGameSave.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class NPC;
class HalloweenMiniGameSettings;

namespace Quests {
class UINPC;
}

namespace Game::MiniGame::Halloween {

class AnimatedCandy;
class BagSlot;
class CandyGrid;
class CandyGridItem;
class ObstructorsGrid;
namespace BattlePass {
class UI_ShopItem_RV_Halloween_Hammer;
}

class HalloweenMinigame : public engine::Component {
 public:
  static constexpr int kEndlessSize = 7;

  // The open candy screen; none once it is gone.
  static inline engine::Ref<HalloweenMinigame> Instance;

  engine::Ref<CandyGrid> _candyGrid;
  engine::Ref<ObstructorsGrid> _pumpkinGrid;
  engine::Ref<engine::RectTransform> candySlotsContainer;
  std::string _candySlotTemplate;
  std::string _candyTemplate;
  std::string _battlePassPanel;
  std::string _battlePassLevelUpPopup;
  std::string _tutorialPopup;
  engine::Ref<BattlePass::UI_ShopItem_RV_Halloween_Hammer> _rvHammerGet;
  engine::Ref<Quests::UINPC> mirelNPC, zaphelNPC;
  AudioType _HappySound = AudioType::Wszytkie_przyciski;
  engine::Ref<engine::Text> _levelText;
  engine::Ref<engine::GameObject> _levelTextInf;
  engine::Ref<engine::Text> _progressShadowText, _progressColorText;
  engine::Ref<engine::Image> _progressBar;
  engine::Ref<engine::Text> _hammerCountText;
  engine::Ref<engine::GameObject> _hammerCountInf;
  engine::Ref<engine::GameObject> _infinitePumpkin, _infiniteCandies;
  float _levelUpPopupDelay = 0.5f;
  engine::Ref<engine::RectTransform> candyTargetLeft, candyTargetRight, candyTargetTop;
  std::string _levelLocalizedString = "CANDY_LEVEL";
  std::string _infProgressLocalizedString = "CANDY_ENDLESS";
  // Where the screen's popups are made: under the screen, so they go with it.
  engine::Ref<engine::Transform> popupParent;

  engine::Ref<Quests::UINPC> _currentNPC;
  engine::Ref<engine::Canvas> _canvas;
  std::map<int, engine::Ref<BagSlot>> bagSlotsDict;
  std::vector<engine::Ref<AnimatedCandy>> animatingCandies;
  const HalloweenLevel* _currentLevel = nullptr;
  bool paused = false;
  int currentLevelProgress = 0;
  int currentLevelTarget = 0;
  bool pumpkinMode = false;

  void Awake() override;
  // The creation step: analytics, the pass's entries, the level the record names (or the first,
  // or the endless board), the tutorial on a first play, the music and the hammer button.
  void Start() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override { _applicationIsQuitting = true; }

  // Builds `level` afresh and writes the record.
  void LoadLevel(const HalloweenLevel* level);
  // Rebuilds `_currentLevel` as the record left it, or finishes it when every slot is filled.
  void LoadLevelFromSave();
  void SetupUI();
  engine::Routine SetupNPC(const NPC* npc);
  // A flown candy landed in its slot.
  void OnCandyUnlocked();
  // A tap broke a pumpkin.
  void OnHammerUsed();
  void StartLoadNextLevel();
  // Writes the whole board and the hammers into the record and the record to its file. A candy
  // freed this frame no longer counts as on the board.
  void SaveProgress();
  void CloseMinigame();
  void OpenBattlePass();
  void OpenTutorial();
  void PlayButtonSound();
  // The hammer button's ad was watched: one hammer more, written at once.
  void OnRVHammerBought();

  bool IsLoadingNextLevel() const { return loadingNextLevel_; }

 private:
  void LoadPumpkinLevel();
  engine::Routine FinishLevel();
  engine::Routine LoadNextLevelRoutine();
  // A bag slot for `data`, named, parented and stored under its order.
  BagSlot* CreateSlot(const HalloweenLevel::BagSlot& data);
  void OrderSlots();
  void PlaceCandies(const HalloweenLevel& level, const std::vector<std::string>* onlyThese);
  void ClearBoard();
  void ShowHammers();
  void RefreshProgress(int filled, int total);
  engine::GameObject* CreatePopup(const std::string& key, const char* what);
  // The pass's entries, one per pass level: made on a first opening, added for pass levels the
  // record does not have yet.
  void EnsurePassEntries();
  const NPC* RandomMainCharacter() const;
  static const HalloweenLevel* FindLevel(const std::string& id);

  // The candy record, or an empty stand-in where the game room has none.
  HalloweenMiniGameSave& Record();

  bool _applicationIsQuitting = false;
  bool finishing_ = false;
  bool loadingNextLevel_ = false;
  HalloweenMiniGameSave noRecord_;
};

}  // namespace Game::MiniGame::Halloween
