#include "app/DesktopRunner.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "app/GameScenes.h"
#include "app/HeadlessRunner.h"
#include "core/database/ConfigurationDatabase.h"
#include "core/database/Database.h"
#include "core/ui/Theme.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/sdl/SdlMixerBackend.h"
#include "engine/input/Input.h"
#include "engine/input/sdl/SdlInput.h"
#include "engine/render/LayoutCheck.h"
#include "engine/render/LegibilityCheck.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SdlWindow.h"
#include "engine/sdk/LibnotifyNotifier.h"
#include "engine/sdk/LocalNotifications.h"
#include "engine/sdk/UrlOpener.h"

namespace app {

DesktopGame::DesktopGame(engine::Engine& eng) : eng_(eng) {
  engine::SdlWindow::Options options;
  options.width = eng.settings.GetInt("window.width", options.width);
  options.height = eng.settings.GetInt("window.height", options.height);
  options.vsync = eng.app.vSyncCount > 0;
  try {
    options.driver = engine::ParseRenderDriver(eng.settings.GetString("render.driver", "auto"));
  } catch (const std::exception& e) {
    throw StartupError(std::string("the setting \"render.driver\" cannot be used (") + e.what() +
                       "); change it in the settings file or with --set render.driver=...");
  }
  window_ = std::make_unique<engine::SdlWindow>(options);

  const std::filesystem::path content = ConfigurationDatabase::ContentDir();
  renderer_ = std::make_unique<engine::SdlRenderer>(window_->renderer(), content);
  std::vector<std::filesystem::path> fonts;
  if (eng.settings.Has("window.fontDir")) fonts.emplace_back(eng.settings.GetString("window.fontDir"));
  fonts.emplace_back("/usr/share/fonts/truetype/dejavu");
  renderer_->SetFontFolders(std::move(fonts));
  std::map<std::string, std::string> named;
  for (const Theme::FontFile& f : Theme::FontFiles()) {
    if (f.file.empty()) engine::Log::Warning("no font file for '" + f.name + "' (tools/install-deps installs it); DejaVu Sans stands in");
    named[f.name] = f.file;
  }
  renderer_->SetFontFiles(std::move(named));
  renderer_->SetClearColor(Theme::Colors::WindowClear);
  renderer_->SetSpriteResolver([](const std::string& name) -> engine::SpritePtr {
    try {
      return ConfigurationDatabase::Get().database().FindSprite(name);
    } catch (const std::exception&) {
      return nullptr;  // the database's own load reports what is broken
    }
  });
  renderer_->SyncScreenSize();
  pacer_.SetDisplayRate(window_->refreshRate());
  hook_ = eng.AddStageHook(engine::FrameStage::Render, [this] {
    if (pacer_.ShouldPresent(renderer_->Prepare(eng_))) renderer_->Present();
  });

  input_ = std::make_shared<engine::SdlInput>(eng);
  engine::Input::SetProvider(input_);

  std::string why;
  if (auto mixer = engine::SdlMixerBackend::Open(content, why)) {
    engine::AudioOutput::Get().backend = std::move(mixer);
  } else {
    engine::Log::Warning("no sound: " + why);
  }
}

DesktopGame::~DesktopGame() {
  eng_.RemoveStageHook(hook_);
  engine::Input::SetProvider(nullptr);
  // The mixer closes before the window takes SDL down.
  engine::AudioOutput::Get().backend = std::make_shared<engine::RecordingAudioBackend>();
  renderer_.reset();
  window_.reset();
}

void DesktopGame::PumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_WINDOWEVENT) {
      switch (e.window.event) {
        // What was on screen may be gone: the next frame paints whatever it shows.
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: pacer_.RequestRepaint(); break;
        // Another display may refresh at another rate.
        case SDL_WINDOWEVENT_MOVED: pacer_.SetDisplayRate(window_->refreshRate()); break;
        default: break;
      }
    }
    input_->Handle(e);
  }
}

void DesktopGame::WaitForNextFrame(double frameSeconds) {
  pacer_.SetTargetRate(eng_.app.targetFrameRate);
  const engine::InputState& input = engine::Input::State();
  const bool touching = !input.touches().empty() || input.buttonHeld();
  const engine::FramePacer::Wait wait = pacer_.AfterFrame(frameSeconds, touching, eng_.SecondsToNextTimer());
  if (wait.atLeast > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait.atLeast));
  // Whole milliseconds, rounded up: waking early would only come back here.
  const int more = static_cast<int>(std::ceil((wait.atMost - wait.atLeast) * 1000));
  // SDL_WaitEventTimeout leaves the event queued for the next PumpEvents.
  if (more > 0) SDL_WaitEventTimeout(nullptr, more);
}

engine::Picture DesktopGame::Screenshot() {
  engine::Picture picture;
  renderer_->DrawFrame(eng_, &picture);
  return picture;
}

std::vector<engine::LegibilityFinding> DesktopGame::CheckLastFrame() {
  engine::LegibilityOptions options;
  options.minContrast = Theme::kMinContrast;
  options.clear = Theme::Colors::WindowClear;
  options.texel = [this](const engine::Sprite& sprite, float u, float v) { return renderer_->SpriteColorAt(sprite, u, v); };
  std::vector<engine::LegibilityFinding> findings = engine::CheckLegibility(eng_, renderer_->drawList(), options);
  engine::LayoutOptions layout;
  layout.textLines = [this](const engine::Text& text) { return renderer_->TextLinesOf(text); };
  layout.texel = options.texel;
  for (auto& finding : engine::CheckLayout(eng_, renderer_->drawList(), layout)) findings.push_back(std::move(finding));
  return findings;
}

bool DesktopGame::Resize(int width, int height) {
  SDL_SetWindowSize(window_->window(), width, height);
  // The display applies the size in its own time; the renderer's surface follows its events.
  for (int i = 0; i < 2000; ++i) {
    PumpEvents();
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(window_->renderer(), &w, &h) == 0 && w == width && h == height) {
      renderer_->SyncScreenSize();
      return true;
    }
    SDL_Delay(1);
  }
  return false;
}

bool DesktopGame::vsync() const { return window_->vsync(); }

void DesktopGame::Run(double seconds) {
  using clock = std::chrono::steady_clock;
  // At rest a frame comes a quarter second after the last one at most; a longer gap is a
  // stall (a dragged window, a debugger) and counts as one slow frame, not a jump.
  constexpr float kLongestStep = 0.5f;
  const auto start = clock::now();
  auto last = start;
  while (!eng_.app.hasQuit) {
    const auto frameStart = clock::now();
    PumpEvents();
    // SIGTERM or SIGINT: the game quits as when its window is closed.
    if (QuitSignalled() && !eng_.app.quitRequested) eng_.RequestQuit();
    const float dt = std::chrono::duration<float>(frameStart - last).count();
    last = frameStart;
    eng_.Tick(std::min(dt, kLongestStep));
    if (eng_.app.hasQuit) break;
    if (seconds >= 0 && std::chrono::duration<double>(clock::now() - start).count() >= seconds) break;
    WaitForNextFrame(std::chrono::duration<double>(clock::now() - frameStart).count());
  }
}

int RunDesktop(engine::Engine& eng) {
  try {
    ConfigureEngine(eng, false);
  } catch (const StartupError& ex) {
    // A player who started the game from a menu sees no terminal: the window says it instead.
    const std::string text = std::string(ex.what()) + ".";
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Lanternfield cannot start", text.c_str(), nullptr);
    throw;
  }
  std::unique_ptr<DesktopGame> game;
  try {
    game = std::make_unique<DesktopGame>(eng);
  } catch (const engine::WindowError& ex) {
    std::fprintf(stderr, "%s\n", ex.what());
    return 1;
  } catch (const StartupError& ex) {
    const std::string text = std::string(ex.what()) + ".";
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Lanternfield cannot start", text.c_str(), nullptr);
    throw;
  }
  // The player's desktop: links open in the browser, and reminders that fall due while the game
  // runs in the background show as the desktop's own notifications.
  engine::SetUrlOpener(std::make_shared<engine::XdgUrlOpener>());
  if (auto* notifications = dynamic_cast<engine::LinuxNotifications*>(&engine::Notifications()))
    notifications->desktop = std::make_shared<engine::LibnotifyNotifier>(eng.log, "Lanternfield");
  RegisterGameScenes(eng);
  InstallQuitSignals();
  eng.scenes.LoadScene(0);

  game->Run(eng.settings.GetNumber("seconds", -1));
  if (!eng.app.hasQuit) {
    // Time is up: the quit notices still reach the game, as when the window is closed.
    eng.RequestQuit();
    eng.Tick(0);
  }
  FinishRun(eng);
  return eng.app.exitCode;
}

}  // namespace app
