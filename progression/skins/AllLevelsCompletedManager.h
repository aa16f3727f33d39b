#pragma once
// AllLevelsCompletedManager: the bonus skin earned after the last world. Once the last town is
// built the world's extra quests pay STARS towards the bonus skin; this manager shows that
// progress in the town, opens the all-worlds-completed and bonus-skin popups, and grants the
// skin once the progress is full.
#include <string>

#include "core/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class NPCSkins;

class AllLevelsCompletedManager : public Singleton<AllLevelsCompletedManager> {
 public:
  // Template keys of the two popups; without a template the popup is missing and the log says so.
  std::string _allLevelsCompletedPopUpTemplate = "UI_AllLevelsCompletedPopUp";
  std::string _bonusSkinPopUp = "UI_BonusSkinPopUp";
  // The town's progress widget; set by the town's builder (none: nothing to show).
  engine::Ref<engine::GameObject> _skinProgressPanel;
  engine::Ref<engine::Text> _progressTextMesh;
  engine::Ref<engine::Image> _progressFillImage;
  // The skin whose ownership ends the cycle (each world's bonusSkin is what is granted); none:
  // the first bonus skin the content ships.
  const NPCSkins* extraSkin = nullptr;
  const NPCSkins* ExtraSkin() const;

  // The widget shows exactly while the extra quests are open.
  void ShowSkinProgress();
  void UpdateProgressButton();
  // STARS balance against the STARS the current world's extra quests pay, in percent. A world
  // whose extra quests pay no STARS counts as complete, so the skin can still be collected.
  float GetSkinProgressPercent() const;
  bool SkinReadyToCollect() const { return GetSkinProgressPercent() >= 100.0f; }
  void ShowSkinPopUp();
  void ShowAllWorldsCompletedPopUp();
  // Ends the extra quests, hides the widget and owns the current world's bonus skin.
  const NPCSkins* UnlockExtraSkin();
  bool IsPlayerContainsExtraSkin() const;

 private:
  void Create(const std::string& key, const char* what);
};
