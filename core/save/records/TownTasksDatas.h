#pragma once
// Furniture bought per world ("/townTasks.dat"), one entry per world of the worlds container, tied
// to its world by the world's furnishing id and, for new worlds, by position.
#include <memory>
#include <string>
#include <vector>

#include "core/save/records/ContentAssetIds.h"
#include "core/save/records/FindById.h"

struct TownTaskSave {
  std::string _TownFurnishingID;
  bool _IsAllCompleted = false;
  std::vector<std::string> _AcquiredTownFurnishingObjectsID;
  std::vector<std::string> _InprogressTownFurnishingObjectsID;

  const std::string& TownFurnishingID() const { return _TownFurnishingID; }
  void TownFurnishingID(std::string value) { _TownFurnishingID = std::move(value); }

  // The furniture bought / on offer, resolved against the current world's furnishing set
  // (`furnishing`, may be null: then both lists are empty). An id is looked up among the set's
  // objects first, then in the unlock lists of those objects; an id found nowhere is skipped.
  template <class Furnishing>
  auto AcquiredTownFurnishingObjects(const Furnishing* furnishing) const {
    return Resolve(furnishing, _AcquiredTownFurnishingObjectsID);
  }
  template <class Furnishing>
  auto InprogressTownFurnishingObjects(const Furnishing* furnishing) const {
    return Resolve(furnishing, _InprogressTownFurnishingObjectsID);
  }

  template <class V>
  void Fields(V& v) {
    v("_TownFurnishingID", _TownFurnishingID);
    v("_IsAllCompleted", _IsAllCompleted);
    v("_AcquiredTownFurnishingObjectsID", _AcquiredTownFurnishingObjectsID);
    v("_InprogressTownFurnishingObjectsID", _InprogressTownFurnishingObjectsID);
  }

 private:
  template <class Furnishing>
  static auto Resolve(const Furnishing* furnishing, const std::vector<std::string>& ids) {
    using Obj = decltype(FindById(furnishing->TownFurnishingObjects, std::string()));
    std::vector<Obj> out;
    if (!furnishing) return out;
    for (const auto& id : ids) {
      Obj found = FindById(furnishing->TownFurnishingObjects, id);
      if (!found) {
        for (const auto& entry : furnishing->TownFurnishingObjects) {
          const auto* owner = records_detail::AssetPointer(entry);
          if (!owner) continue;
          found = FindById(owner->townFurnishingObjectsToUnlockAfterBuy, id);
          if (found) break;
        }
      }
      if (found) out.push_back(found);
    }
    return out;
  }
};

struct TownTasksData {
  bool _IsConfigured = false;
  std::shared_ptr<TownTaskSave> _TownTaskSave = std::make_shared<TownTaskSave>();

  template <class V>
  void Fields(V& v) {
    v("_IsConfigured", _IsConfigured);
    v("_TownTaskSave", _TownTaskSave);
  }
};

struct TownTasksDatas {
  std::vector<std::shared_ptr<TownTasksData>> Datas;

  // The entry of the world whose furnishing id is `townFurnisingId` (the current world's), or null.
  std::shared_ptr<TownTasksData> GetCurrentTownTasksData(const std::string& townFurnisingId) const;
  // The entry after the current one, or null.
  std::shared_ptr<TownTasksData> GetNextTownTaskData(const std::string& townFurnisingId) const;

  // One new entry per world (of the worlds container, or of `worlds`), in order, tied by the
  // world's townFurnisingId. Writes nothing.
  void Setup() { Setup(ContentAssetsOf<Worlds::World>()); }
  template <class WorldList>
  void Setup(const WorldList& worlds) {
    for (const auto& entry : worlds) {
      const auto* world = records_detail::AssetPointer(entry);
      Datas.push_back(NewEntry(world ? std::string(world->townFurnisingId) : std::string()));
    }
  }

  // Worlds added at the end of the container by an update get their entries; entries are matched
  // to worlds by position alone and existing ones are left alone. Writes nothing.
  void ValidateDatas() { ValidateDatas(ContentAssetsOf<Worlds::World>()); }
  template <class WorldList>
  void ValidateDatas(const WorldList& worlds) {
    std::size_t position = 0;
    for (const auto& entry : worlds) {
      if (position++ < Datas.size()) continue;
      const auto* world = records_detail::AssetPointer(entry);
      Datas.push_back(NewEntry(world ? std::string(world->townFurnisingId) : std::string()));
    }
  }

  template <class V>
  void Fields(V& v) {
    v("Datas", Datas);
  }

 private:
  static std::shared_ptr<TownTasksData> NewEntry(const std::string& townFurnisingId);
};
