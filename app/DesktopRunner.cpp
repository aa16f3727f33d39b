#include "app/DesktopRunner.h"

#include <SDL.h>

#include <chrono>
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
  hook_ = eng.AddStageHook(engine::FrameStage::Render, [this] { renderer_->DrawFrame(eng_); });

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
  while (SDL_PollEvent(&e)) input_->Handle(e);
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
  return engine::CheckLegibility(eng_, renderer_->drawList(), options);
}

bool DesktopGame::vsync() const { return window_->vsync(); }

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
  }
  // The player's desktop: links open in the browser, and reminders that fall due while the game
  // runs in the background show as the desktop's own notifications.
  engine::SetUrlOpener(std::make_shared<engine::XdgUrlOpener>());
  if (auto* notifications = dynamic_cast<engine::LinuxNotifications*>(&engine::Notifications()))
    notifications->desktop = std::make_shared<engine::LibnotifyNotifier>(eng.log, "Lanternfield");
  RegisterGameScenes(eng);
  InstallQuitSignals();
  eng.scenes.LoadScene(0);

  using clock = std::chrono::steady_clock;
  const double seconds = eng.settings.GetNumber("seconds", -1);
  const auto start = clock::now();
  auto last = start;
  while (!eng.app.hasQuit) {
    const auto frameStart = clock::now();
    game->PumpEvents();
    if (QuitSignalled() && !eng.app.quitRequested) eng.RequestQuit();
    // A long stall (a dragged window, a debugger) counts as one slow frame, not a jump.
    float dt = std::chrono::duration<float>(frameStart - last).count();
    last = frameStart;
    eng.Tick(std::min(dt, 0.25f));
    if (seconds >= 0 && std::chrono::duration<double>(clock::now() - start).count() >= seconds) eng.RequestQuit();
    // Sleep out the rest of the frame: presenting may already have waited for the display,
    // and an idle game must not spin a core either way.
    const int rate = eng.app.targetFrameRate > 0 ? eng.app.targetFrameRate : 60;
    const auto due = frameStart + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / rate));
    std::this_thread::sleep_until(due);
  }
  FinishRun(eng);
  return eng.app.exitCode;
}

}  // namespace app
