// lanternfield-tutorial-bot: the headless game of lanternfield-headless (the same options, the
// same frames of 1/120 s, the same clocks that follow game time), played by the player bot
// instead of a script of touches. From wherever the saves leave a player it follows every
// tutorial's hand and closes the popups on the way until each tutorial of the game's chain is
// completed, then quits as the game does, with its saves on the disk.
//
// It says in the log what it plays ("[Bot] Backpack: gesture 1 (hand tap 540 226) played"), so
// a test watching a run of it knows which tutorial the game is in. With --record FILE it writes
// what it did as a script of touches for lanternfield-headless --input (tools/record-tutorials
// does that for tools/examples/tutorials.input).
//
// Exit codes: 0 once every tutorial of the chain is completed and saved; 1 when the bot got stuck
// (the log says where) or the game failed; 2 when an option is wrong, as the game's.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "app/GameScenes.h"
#include "app/HeadlessRunner.h"
#include "core/database/EnumNames.h"
#include "core/save/SaveCommits.h"
#include "core/scenes/LoadingController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "progression/GameManager.h"
#include "screens/tutorial/TutorialController.h"
#include "tests/support/bot/PlayerBot.h"
#include "tests/support/bot/TutorialRun.h"

namespace {

using namespace testsupport::bot;

constexpr float kStep = 1.0f / 120.0f;
// Game time a run may take at most: the whole chain takes a few minutes.
constexpr double kMaxSeconds = 900;
// A recorded script starts each gesture this much later than the bot made it, and ends this long
// after the last one: a run of the script never touches before the game is ready for it.
constexpr double kScriptSlack = 0.5;
constexpr double kScriptTail = 3.0;
// A gesture that comes this long after the one before it waited on the game's own time (a coin
// bubble that fills): the game checks such timers once a second, so a run of the script may see
// it ready up to a second later than the bot did. That gesture and all after it start this much
// later again.
constexpr double kWaitGap = 3.0;
constexpr double kWaitSlack = 1.5;

// The tutorial the game runs now, or the empty text between two of them.
std::string RunningTutorial() {
  for (const TutorialController* script : engine::FindObjectsOfType<TutorialController>())
    if (script->IsRunning()) return EnumName(script->tutorialType());
  return "";
}

// One gesture of the bot, with the tutorial it was made in.
struct Played {
  Gesture gesture;
  std::string tutorial;
};

// The scripted finger of the headless game, which says in the log what it played.
class LoggingFinger final : public Finger {
 public:
  LoggingFinger(engine::Engine& eng, std::string freezeIn)
      : eng_(eng), finger_([&eng] { eng.Tick(kStep); }), freezeIn_(std::move(freezeIn)) {}

  // The bot whose gestures these are: it notes each one just before the finger makes it.
  void Follow(const PlayerBot& bot) { bot_ = &bot; }
  void Tap(engine::Vec2 at) override {
    Begin();
    finger_.Tap(at);
    Done();
  }
  void Drag(engine::Vec2 from, engine::Vec2 to) override {
    Begin();
    finger_.Drag(from, to);
    Done();
  }
  void Frames(int n) override { finger_.Frames(n); }
  bool Screenshot(const std::string&) override { return false; }
  bool Quit() const { return eng_.app.hasQuit || app::QuitSignalled(); }

  const std::vector<Played>& played() const { return played_; }

 private:
  void Begin() {
    havePending_ = bot_ && !bot_->gestures().empty();
    if (havePending_) pending_ = {bot_->gestures().back(), RunningTutorial()};
  }
  void Done() {
    if (!havePending_) return;
    havePending_ = false;
    played_.push_back(pending_);
    const Gesture& g = pending_.gesture;
    const std::string tutorial = pending_.tutorial.empty() ? "no tutorial" : pending_.tutorial;
    char what[160];
    if (g.drag)
      std::snprintf(what, sizeof what, "%s drag %.0f %.0f %.0f %.0f", g.why.c_str(), g.from.x, g.from.y, g.to.x, g.to.y);
    else
      std::snprintf(what, sizeof what, "%s tap %.0f %.0f", g.why.c_str(), g.from.x, g.from.y);
    const int n = ++count_[pending_.tutorial];
    engine::Log::Info("[Bot] " + tutorial + ": gesture " + std::to_string(n) + " (" + what + ") played");
    if (n == 1 && !freezeIn_.empty() && pending_.tutorial == freezeIn_) Freeze();
  }
  // The game stands still in the middle of the tutorial until the process is killed (or asked
  // to quit, which ends it without another frame).
  void Freeze() {
    finger_.Frames(60);
    engine::Log::Info("[Bot] Frozen in " + freezeIn_ + " after its first gesture");
    while (!app::QuitSignalled()) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::_Exit(1);
  }

  engine::Engine& eng_;
  ScriptedFinger finger_;
  const PlayerBot* bot_ = nullptr;
  std::string freezeIn_;
  Played pending_;
  bool havePending_ = false;
  std::vector<Played> played_;
  std::map<std::string, int> count_;
};

// The bot's gestures as a script for lanternfield-headless --input, a comment at the start of
// each tutorial.
bool WriteScript(const std::string& path, const std::vector<Played>& played, double quitAt) {
  std::ofstream out(path);
  out << "# Every tutorial of a new game in order, played by tapping and dragging where the hand\n"
         "# points and by closing the popups on the way. Recorded from the player bot by\n"
         "# tools/record-tutorials; record it again when the tutorials change. Screen pixels of the\n"
         "# 1080 x 1920 reference phone, y upwards; seconds of game time.\n";
  std::string tutorial = "-";
  char line[160];
  double shift = 0;
  double previous = -1;
  for (const Played& p : played) {
    if (p.tutorial != tutorial && !p.tutorial.empty()) {
      tutorial = p.tutorial;
      out << "# " << tutorial << "\n";
    }
    const Gesture& g = p.gesture;
    if (previous >= 0 && g.time - previous > kWaitGap) shift += kWaitSlack;
    previous = g.time;
    const double at = g.time + kScriptSlack + shift;
    // Each line says what the bot made the gesture for: the hand, a popup, or its own play
    // where the tutorial lets the player play (a bag, a merge, a hand-in).
    if (g.drag)
      std::snprintf(line, sizeof line, "%-7.2f drag  %4.0f %4.0f  %4.0f %4.0f  10  # %s\n", at, g.from.x, g.from.y,
                    g.to.x, g.to.y, g.why.c_str());
    else
      std::snprintf(line, sizeof line, "%-7.2f tap   %4.0f %4.0f                # %s\n", at, g.from.x, g.from.y,
                    g.why.c_str());
    out << line;
  }
  std::snprintf(line, sizeof line, "%-7.2f quit\n", quitAt + shift);
  out << line;
  return static_cast<bool>(out.flush());
}

bool RoomSetUp() {
  auto* gm = GamePlay::GameManager::Instance.get();
  auto* loading = engine::FindObjectOfType<Game::LoadingController>();
  return gm && gm->Initialized() && loading && !loading->IsShowing();
}

int Run(engine::Engine& eng, const std::string& record, const std::string& freezeIn) {
  eng.settings.Set("headless", true);
  app::ConfigureEngine(eng, true);
  app::RegisterGameScenes(eng);
  app::InstallQuitSignals();
  eng.scenes.LoadScene(0);
  LoggingFinger finger(eng, freezeIn);
  for (int i = 0; i < 4000 && !RoomSetUp() && !finger.Quit(); ++i) eng.Tick(kStep);
  if (!RoomSetUp()) {
    engine::Log::Error("[Bot] The game room was not set up within 4000 frames");
    return 1;
  }
  std::string chain;
  for (const std::string& name : TutorialsOfTheGame()) chain += (chain.empty() ? "" : ", ") + name;
  engine::Log::Info("[Bot] The tutorials of the game: " + chain);
  PlayerBot bot(eng, finger);
  finger.Follow(bot);
  const bool done = bot.Play([&finger] { return finger.Quit() || AllTutorialsCompleted(); }, kMaxSeconds);
  int code = 0;
  if (!done || !AllTutorialsCompleted()) {
    engine::Log::Error("[Bot] The tutorials were not played to their end: " +
                       (bot.failure().empty() ? std::string("the game quit") : bot.failure()));
    code = 1;
  } else {
    // The last completion's saves reach the disk before the game quits.
    for (int i = 0; i < 1200 && SaveCommits::Get().state()->held != 0; ++i) eng.Tick(kStep);
    engine::Log::Info("[Bot] Every tutorial is completed after " + std::to_string(eng.time.unscaledTime) + " s");
    if (!record.empty()) {
      const double quitAt = eng.time.unscaledTime + kScriptTail;
      if (!WriteScript(record, finger.played(), quitAt)) {
        engine::Log::Error("[Bot] Cannot write " + record);
        code = 1;
      } else {
        engine::Log::Info("[Bot] Wrote " + std::to_string(finger.played().size()) + " gestures to " + record);
      }
    }
  }
  eng.RequestQuit();
  eng.Tick(kStep);
  app::FinishRun(eng);
  return code == 0 ? eng.app.exitCode : code;
}

}  // namespace

int main(int argc, char** argv) {
  // --record FILE and --freeze-in TUTORIAL are the bot's; every other option is the game's.
  std::string record, freezeIn;
  std::vector<const char*> args{argv[0]};
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--record" || a == "--freeze-in") {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "option %s needs a value\n", a.c_str());
        return engine::kExitBadConfiguration;
      }
      (a == "--record" ? record : freezeIn) = argv[++i];
    } else {
      args.push_back(argv[i]);
    }
  }
  engine::Engine eng;
  try {
    eng.settings.ParseCommandLine(static_cast<int>(args.size()), args.data());
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "%s\n%s", ex.what(), engine::Settings::Usage().c_str());
    return engine::kExitBadConfiguration;
  }
  try {
    return Run(eng, record, freezeIn);
  } catch (const app::StartupError& ex) {
    std::fprintf(stderr, "ERROR %s\n", ex.what());
    return engine::kExitBadConfiguration;
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "ERROR %s\n", ex.what());
    return 1;
  }
}
