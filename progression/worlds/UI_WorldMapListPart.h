#pragma once
// UI_WorldMapListPart: one world on the world map: its picture and name, and one of three looks
// (locked, in play with the town's progress, completed with the time it took).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/TimeSpan.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UI_WorldMapList;
namespace Worlds {
class World;
}

struct WorldPresets {
  engine::Ref<engine::GameObject> completedObj;
  engine::Ref<engine::GameObject> lockedObj;
  engine::Ref<engine::GameObject> unlockedObj;

  engine::GameObject* CompletedObj() const { return completedObj.get(); }
  engine::GameObject* LockedObj() const { return lockedObj.get(); }
  engine::GameObject* UnlockedObj() const { return unlockedObj.get(); }
};

struct UnlockedPresetData {
  engine::Ref<engine::Image> fill;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::Text> outline;

  engine::Image* Fill() const { return fill.get(); }
  engine::Text* Text() const { return text.get(); }
  engine::Text* Outline() const { return outline.get(); }
};

class UI_WorldMapListPart : public engine::Component {
 public:
  engine::Ref<engine::Text> worldTitle;
  engine::Ref<engine::Text> timeText;
  engine::Ref<engine::Image> worldImage;
  engine::Ref<engine::GameObject> panelWithTime;
  WorldPresets presets;
  UnlockedPresetData unlockedData;
  engine::Ref<engine::GameObject> btnView;
  std::string worldID;
  engine::Ref<UI_WorldMapList> worldMapList;

  // "{0}d {1}h {2}m": whole days, then the hours and minutes left over.
  static std::string FormatTimeText(engine::TimeSpan span);

  void Initialize(const std::string& title, UI_WorldMapList* ui_WorldMapList, bool isLast);
  void SetWorldImage(engine::SpritePtr sprite);
  void ShowAsLocked();
  void ShowAsUnlocked(int currentValue, int maxValue);
  void ShowAsCompleted();
  // Once network time is valid: how long the world took (up to now while it has no end date).
  void SetTimeText(const Worlds::World& world);
  void OnButtonPressed();
};
