#pragma once
// UI::Info::UIInfo: the strip under the merge grid that tells what the player selected - an item
// of the grid, a generator bag of the bar or the treasure bag - and acts on it: sells or trashes
// an item, speeds a bag's cooldown up for gems, unlocks a duplicate through the shop. Its
// information button opens the item information popup. The bag-cooldown tutorial freezes it
// through canChangeInfo.
#include <string>
#include <utility>
#include <vector>

#include "core/database/AudioType.h"
#include "core/database/GameEnums.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/assets/Sprite.h"
#include "screens/infostrip/InfoType.h"

class ItemManager;
class ItemPrices;
class GeneratorSpeedUpPrices;
class UIBag;
namespace engine {
class Button;
class Image;
}  // namespace engine

namespace UI::Info {

class UIInfo_Variant;

class UIInfo : public engine::Component {
 public:
  static inline engine::Ref<UIInfo> Instance;

  TutorialType _bagColdownTutorialType = TutorialType::BagColdown;
  engine::Ref<engine::Image> _bgImage, _InfoImage;
  engine::Ref<engine::Button> _InfoButton;
  engine::SpritePtr _normalBg, _emptyBg;
  std::vector<engine::Ref<UIInfo_Variant>> _UIInfoVariants;
  std::string selectAnItemInfoKey = "INFO_SELECT_ITEM", chestKey = "INFO_CHEST", openChestKey = "INFO_OPEN_CHEST",
              bubblePopsInKey = "INFO_BUBBLE_POPS_IN", openTheBubbleKey = "INFO_OPEN_BUBBLE", lvlKey = "LVL",
              mergeToNextLevelKey = "INFO_MERGE_TO_NEXT_LEVEL", mergeToCreateKey = "INFO_MERGE_TO_CREATE",
              createItemFromKey = "INFO_CREATE_ITEM_FROM", categoriesKey = "INFO_CATEGORIES", andKey = "INFO_AND",
              thisItemIsOnMaxLevelKey = "INFO_MAX_LEVEL", waitOrSpeedUpKey = "INFO_WAIT_OR_SPEED_UP",
              wandDescriptionKey = "INFO_WAND", bombHeaderKey = "INFO_BOMB_HEADER", bombDescriptionKey = "INFO_BOMB",
              treasureBagTitleKey = "INFO_TREASURE_BAG_TITLE", treasureBagDescriptionKey = "INFO_TREASURE_BAG";
  AudioType _ItemInfoBtnClickedSound = AudioType::Wszytkie_przyciski;

  bool canChangeInfo() const { return _canChangeInfo; }
  void canChangeInfo(bool value) { _canChangeInfo = value; }
  bool tutorialActive() const { return _tutorialActive; }
  UIInfo_Variant* currentVariant() const { return _CurrentVariant.get(); }
  ItemManager* lastItemManager() const { return _LastItemManager.get(); }
  UIBag* lastUIBag() const { return _LastUIBag.get(); }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  UIInfo_Variant* GetVariantByType(InfoType type) const;
  // The engine button of the current panel's speed-up control, or none.
  engine::Button* GetSpeedUpButton() const;
  void SetEmpty(bool empty);

  void OnItemSelectedOnWorldMergingGrid(ItemManager* item);
  void OnGeneratorClicked(UIBag* bag);
  void OnTreasureBagClicked();
  void ResetToDefaultPanel();
  void OnInfoClicked();
  void UpdateDuplicateTime(float secondsLeft, ItemManager* item);
  void TryRefreshCooldownPrice(UIBag* bag);
  void DuplicateElapased(ItemManager* item);

  void OnTrashButtonClicked();
  void OnSellButtonClicked();
  void OnSpeedUpButtonClicked();
  void UnlockDuplicate();
  // Unlocks the duplicate `item` on `tile`, as they were when its purchase started.
  void UnlockDuplicate(ItemManager* item, engine::Component* tile);

  // A bag's speed-up price now, 0 while the bag-cooldown tutorial runs; (found, price).
  std::pair<bool, int> SpeedUpCost(UIBag* bag) const;

 private:
  void Switch(InfoType type);
  void ShowNoItemSelected();
  void SetTexts(const std::string& header, const std::string& body);
  // Takes the selected item off its tile, shrinks it away and gives back what it was.
  ItemManager* RemoveSelectedItem();
  void AfterItemRemoved();
  void ShowSpeedUpPrice(UIBag* bag);
  void PlaySound(AudioType type) const;

  engine::Ref<UIInfo_Variant> _CurrentVariant;
  engine::Ref<ItemManager> _LastItemManager;
  engine::Ref<UIBag> _LastUIBag;
  const ::ItemPrices* _ItemPrices = nullptr;
  const ::GeneratorSpeedUpPrices* _GeneratorSpeedUpPrices = nullptr;
  bool _tutorialActive = false;
  bool _canChangeInfo = true;
};

}  // namespace UI::Info
