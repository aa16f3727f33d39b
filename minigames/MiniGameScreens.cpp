/*
 * Maps a mini-game type to its screen's template key and its log name, and tells whether that
 * screen can open. An unknown type gets an empty key, which CanOpen answers with false without
 * asking the template registry.
 */
#include "minigames/MiniGameScreens.h"

#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "screens/ui/ScreenTemplates.h"

namespace Game::MiniGame {

const char* ScreenTemplateOf(MiniGameType type) {
  switch (type) {
    case MiniGameType::BALLOON: return ::UI::ScreenTemplates::BalloonMiniGameManager;
    case MiniGameType::HALLOWEEN: return ::UI::ScreenTemplates::HalloweenMinigame;
  }
  return "";
}

bool CanOpen(MiniGameType type) {
  const std::string key = ScreenTemplateOf(type);
  return !key.empty() && engine::Engine::Current().templates.Has(key);
}

const char* DisplayName(MiniGameType type) {
  switch (type) {
    case MiniGameType::BALLOON: return "balloon game";
    case MiniGameType::HALLOWEEN: return "candy game";
  }
  return "mini-game";
}

}  // namespace Game::MiniGame
