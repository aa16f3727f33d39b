/*
 * Checks the frame loop and the services beside it: stage order, scaled time, random numbers,
 * settings and the log. The order test lets a component and stage hooks write to one shared
 * journal, then compares the lines of a single step. The other tests do not depend on one another
 * and build their own engine or objects.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "tests/engine/core/Probe.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using testsupport::Journal;
using testsupport::TestEngine;

namespace {
struct Stages : Component {
  Journal* j = nullptr;
  void Start() override {
    StartRoutine(EveryFrame());
    StartRoutine(AtEnd());
    InvokeRepeating([this] { j->Add("invoke"); }, 0, 1.0f / 120.0f);
    Destroy(GameObject::Create("doomed"));
  }
  void Update() override { j->Add("update"); }
  void LateUpdate() override { j->Add("late"); }
  Routine EveryFrame() {
    while (true) {
      co_await NextFrame();
      j->Add("routine");
    }
  }
  Routine AtEnd() {
    while (true) {
      co_await WaitForEndOfFrame();
      j->Add("end of frame");
      // Resumes in the next frame without logging, then waits for that frame's end again, so it
      // writes one line a frame.
      co_await NextFrame();
    }
  }
};
}  // namespace

TEST(FrameOrder, StagesRunInTheFixedOrder) {
  Journal j;  // outlives the engine, whose teardown still reports
  TestEngine t;
  auto* s = GameObject::Create("s")->AddComponent<Stages>();
  s->j = &j;
  t->AddStageHook(FrameStage::Input, [&] { j.Add("input"); });
  t->AddStageHook(FrameStage::Tweens, [&] { j.Add("tweens"); });
  t->AddStageHook(FrameStage::Render, [&] { j.Add("render"); });
  t.Step();  // Start runs here; the routines begin waiting
  // Drops what the first step wrote, so the comparison covers one frame in which the routines were
  // already waiting.
  j.lines.clear();
  t.Step();
  EXPECT_EQ(j.lines, (std::vector<std::string>{"input", "update", "invoke", "routine", "tweens",
                                               "late", "end of frame", "render"}));
}

TEST(FrameOrder, TimeAdvancesScaledAndUnscaled) {
  TestEngine t;
  t->time.timeScale = 2;
  t.Step(0.25f);
  // A step of 0.25 s at scale 2 gives 0.5 s of game time; the unscaled and real-time clocks keep
  // 0.25.
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.5f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.25f);
  EXPECT_DOUBLE_EQ(Time::time(), 0.5);
  EXPECT_DOUBLE_EQ(Time::unscaledTime(), 0.25);
  EXPECT_EQ(Time::frameCount(), 1);
  EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 0.25);
  Time::SetTimeScale(-1);
  // A negative scale is clamped to 0: game time can stop but not run backwards.
  EXPECT_EQ(Time::timeScale(), 0);
}

TEST(Random, RangesFollowTheirEndRules) {
  TestEngine t;
  Random& r = t->random;
  bool sawLow = false, sawHighInt = false;
  for (int i = 0; i < 2000; ++i) {
    // The integer range leaves its upper end out, so 0, 1 and 2 can come; the float range below
    // may return its upper end.
    int v = r.Range(0, 3);
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 3);
    sawLow |= v == 0;
    sawHighInt |= v == 2;
    float f = r.Range(1.0f, 2.0f);
    EXPECT_GE(f, 1.0f);
    EXPECT_LE(f, 2.0f);
  }
  EXPECT_TRUE(sawLow && sawHighInt);
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
  for (int i = 0; i < 100; ++i) {
    int v = r.Range(5, 2);  // reversed: above 2, at most 5
    EXPECT_GT(v, 2);
    EXPECT_LE(v, 5);
  }
}

TEST(Random, SeedRepeatsAndGuidsAreVersionFour) {
  Random a(42), b(42);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
  std::string g = a.NewGuid();
  ASSERT_EQ(g.size(), 36u);
  EXPECT_EQ(g[8], '-');
  // Character 14 follows the groups of 8 and 4 digits and their two dashes, and holds the GUID's
  // version.
  EXPECT_EQ(g[14], '4');
  EXPECT_NE(g, a.NewGuid());
}

TEST(Settings, CommandLineWinsOverTheFileAndBadFlagsAreRejected) {
  TestEngine t;
  auto file = t.dataDir() / "settings.json";
  {
    std::ofstream out(file);
    // The nested object is read back by the dotted name save.key; a name already written with a
    // dot works too.
    out << R"({"save": {"key": "fromfile"}, "time.ntpHost": "a:1", "seconds": 3})";
  }
  Settings s;
  std::string f = file.string();
  const char* argv[] = {"lf", "--settings", f.c_str(), "--ntp-host", "127.0.0.1:5000", "--headless",
                        "--set", "audio.volume=0.5", "--set", "name=plain text"};
  // The count has to match the ten entries of argv. The host given there replaces the file's a:1,
  // while seconds, not given, keeps the file's 3.
  s.ParseCommandLine(10, argv);
  EXPECT_EQ(s.GetString("save.key"), "fromfile");
  EXPECT_EQ(s.GetString("time.ntpHost"), "127.0.0.1:5000");
  EXPECT_TRUE(s.GetBool("headless"));
  EXPECT_DOUBLE_EQ(s.GetNumber("audio.volume"), 0.5);
  EXPECT_EQ(s.GetString("name"), "plain text");
  EXPECT_EQ(s.GetInt("seconds"), 3);
  EXPECT_EQ(s.GetString("missing", "def"), "def");

  struct Bad {
    std::vector<const char*> args;
    const char* fragment;
  };
  // Each row must throw invalid_argument with its fragment in the message; a parse that returns
  // normally is itself a failure.
  for (const Bad& bad : std::vector<Bad>{{{"lf", "--bogus"}, "unknown option '--bogus'"},
                                         {{"lf", "--seconds"}, "needs a value"},
                                         {{"lf", "--seconds", "x"}, "needs a number"},
                                         {{"lf", "--log-level", "loud"}, "unknown log level"},
                                         {{"lf", "--set", "novalue"}, "KEY=VALUE"}}) {
    Settings s2;
    try {
      s2.ParseCommandLine(static_cast<int>(bad.args.size()), bad.args.data());
      ADD_FAILURE() << "accepted " << bad.args[1];
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(bad.fragment), std::string::npos) << e.what();
    }
  }
  Settings s3;
  EXPECT_THROW(s3.LoadFile((t.dataDir() / "none.json").string()), std::runtime_error);
}

TEST(Log, LevelsFilterAndCaptureSeesLines) {
  TestEngine t;
  Log::Info("hello");
  t->log.SetMinLevel(LogLevel::Warning);
  Log::Info("hidden");
  Log::Warning("careful");
  Log::Error("bad");
  // Logged before the minimum level was raised, so it is still captured.
  EXPECT_TRUE(t.log().Contains(LogLevel::Info, "hello"));
  EXPECT_FALSE(t.log().Contains("hidden"));
  EXPECT_TRUE(t.log().Contains(LogLevel::Warning, "careful"));
  EXPECT_TRUE(t.log().Contains(LogLevel::Error, "bad"));
}
