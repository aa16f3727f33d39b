#pragma once
// The builders of the start-up scenes, registered in build order: the first scene (the
// launcher), "SceneManagement", "LoadingScene" and "GameRoom". The game room's content belongs to
// later libraries, which hand in a builder for it.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {
class CanvasScaler;
}

namespace Game::Scenes {
class GameRoomScene;
}

namespace Game::SceneBuilders {

using GameRoomContent = std::function<void(engine::Scene&, Game::Scenes::GameRoomScene&)>;
// Builds the objects of the network time sources, in the order in which they are asked.
using TimeSourceObjects = std::function<std::vector<engine::GameObject*>()>;

struct StartupWiring {
  GameRoomContent gameRoomContent;
  // Default: an NTP server, our own time endpoint (when its address is set) and the public
  // world-time service.
  TimeSourceObjects timeSources;
};

std::vector<engine::GameObject*> BuildNetworkTimeSources();

// The reference resolution of every canvas (a portrait phone).
inline constexpr float kReferenceWidth = 1080;
inline constexpr float kReferenceHeight = 1920;
// The scaler every root canvas carries: it scales the reference phone to the window, between
// its width and its height.
engine::CanvasScaler* AddPhoneCanvasScaler(engine::GameObject* canvasObject);

void RegisterStartupScenes(engine::SceneManager& scenes, StartupWiring wiring);

}  // namespace Game::SceneBuilders
