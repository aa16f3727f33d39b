#pragma once
// The progress of one whim quest as the quest file keeps it, and of each item it asks for.
#include <memory>
#include <string>
#include <vector>

#include "core/save/records/ContentAssetIds.h"
#include "core/save/records/FindById.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// Saved as their numbers.
enum class QuestState : int { PENDING = 0, IN_PROGRESS = 1, READY_TO_COMPLETE = 2, COMPLETED = 3 };

class WhimProgression {
 public:
  WhimProgression() = default;
  WhimProgression(std::string itemId, int quantityInNeed)
      : _ItemID(std::move(itemId)), _QuantityToObtain(quantityInNeed) {}

  // The first item (of the item container, or of `items`) whose ID is _ItemID, or nullptr.
  const ::Item* Item() const { return FindById(ContentAssetsOf<::Item>(), _ItemID); }
  template <AssetList Items>
  auto Item(const Items& items) const {
    return FindById(items, _ItemID);
  }
  template <class ItemT>
  void Item(const ItemT* item) {
    _ItemID = item ? std::string(item->ID) : std::string();
  }
  int QuantityObtained() const { return _QuantityObtained; }
  void QuantityObtained(int value) { _QuantityObtained = value; }
  int QuantityToObtain() const { return _QuantityToObtain; }
  bool Completed() const { return _Completed; }

  template <class V>
  void Fields(V& v) {
    v("_ItemID", _ItemID);
    v("_QuantityObtained", _QuantityObtained);
    v("_QuantityToObtain", _QuantityToObtain);
    v("_Completed", _Completed);
  }

  std::string _ItemID;
  int _QuantityObtained = 0;
  int _QuantityToObtain = 0;
  bool _Completed = false;  // kept in the file; never set
};

class QuestProgress : public std::enable_shared_from_this<QuestProgress> {
 public:
  QuestProgress() = default;
  virtual ~QuestProgress() = default;

  QuestState State() const { return _State; }
  void State(QuestState value) { _State = value; }

  // Puts the quest in progress and announces it (the record must be held by a shared_ptr).
  virtual void OnQuestShouldStart();
  // The quest is paid: completed, and the player file written.
  virtual void OnQuestRewardGained();

  template <class V>
  void Fields(V& v) {
    v("_QuestID", _QuestID);
    v("_Quest", _Quest);
    v("_State", _State);
    v("_IsSettedUp", _IsSettedUp);
  }

  std::string _QuestID;  // the quest asset's object name (not its ID)
  const ::Quest* _Quest = nullptr;  // the quest as last resolved
  QuestState _State = QuestState::PENDING;
  bool _IsSettedUp = false;  // kept in the file; never set
};

class WhimQuestProgress : public QuestProgress {
 public:
  WhimQuestProgress() = default;

  bool IsPinned() const { return _IsPinned; }
  void IsPinned(bool value) { _IsPinned = value; }
  void SetPinned(bool value) { _IsPinned = value; }
  const std::vector<std::shared_ptr<::WhimProgression>>& _WhimProgression() const { return WhimProgression; }
  int WhimCount() const { return static_cast<int>(WhimProgression.size()); }

  template <class V>
  void Fields(V& v) {
    QuestProgress::Fields(v);
    v("_IsPinned", _IsPinned);
    v("WhimProgression", WhimProgression);
  }

  bool _IsPinned = false;
  std::vector<std::shared_ptr<::WhimProgression>> WhimProgression;
  // Live tiles of the world grid that hold the wanted items: rebuilt by every quest check and
  // never saved (they mean nothing after a restart).
  std::vector<engine::Ref<engine::Component>> _TilesThatCanFulfillQuest;
  std::vector<engine::Ref<engine::Component>> _allTilesThatCanFulfillQuest;
};
