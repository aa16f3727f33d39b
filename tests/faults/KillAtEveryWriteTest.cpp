// The README's examples killed (SIGKILL) in the middle of their saves, one run per chosen disk
// step, the way a power cut or an impatient player would. After each kill the save folder is
// started again as the game starts it (what a killed commit left is finished or undone before
// anything is read) and must hold records that agree:
//  - the state is one the game committed in an uninterrupted run of the same example: nothing
//    half of an action - stars paid for a quest the quest file does not record, a sold item still
//    on the grid with its coins paid, a bought piece missing from the town;
//  - the stars equal what the completed quests of the world paid less what its town spent;
//  - a finished tutorial comes with all fourteen files;
//  - nothing was set aside as damaged and nothing of the interrupted commit is left behind.
// The shim tests/faultshim/KillAtDiskStep.cpp counts the steps and kills the game; an
// uninterrupted run first lists the steps and keeps a copy of the folder after every commit.
// Every step of a commit that spans several files is a candidate; the kills are sampled from them
// (and a few from the rest) so that the whole test stays within a few minutes.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/save/SaveData.h"
#include "engine/io/FileCommit.h"
#include "tests/support/GameProcess.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestPeers.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Example {
  const char* name;
  double seconds;
  int kills;                // how many runs are killed
  const char* contentTool;  // the tool that writes the content copy the example plays, or nullptr
};

std::ostream& operator<<(std::ostream& out, const Example& e) { return out << e.name; }

// Every example the README lists, at the length it gives. The actions that span several records
// are killed most often; the rest still show that no step of theirs leaves records apart.
const Example kExamples[] = {
    {"quest", 14, 12, nullptr},                  // a hand-in: stars, quest and grid
    {"quest-reward", 27, 10, nullptr},           // a hand-in paying a bag into the bar
    {"town", 22, 12, nullptr},                   // a purchase: stars and the town
    {"strip", 12, 10, nullptr},                  // a sale: coins and the grid
    {"world", 32, 12, "one-piece-town"},         // a world change, from its prize to the backpack's sale
    {"tutorial", 60, 6, nullptr},                // the tutorial's end: all fourteen files
    {"tutorials", 600, 4, nullptr},              // every tutorial's end (the script quits by itself)
    {"merge-two-flowers", 12, 4, nullptr},       // a merge
    {"first-bag", 14, 4, nullptr},               // a bag's drops: energy, grid and spawner
    {"shop", 14, 4, nullptr},                    // a purchase for coins and an ad's reward
    {"collection", 14, 4, nullptr},              // a collection gift: the book and the coins
    {"coins", 26, 4, nullptr},                   // a coin bubble: the player and the NPC
    {"backpack", 14, 4, nullptr},                // items into and out of the backpack
    {"skins", 10, 4, nullptr},                   // a skin bought: the player and the skins
    {"wheel", 19, 4, "free-spin-content"},       // a free spin won in the treasure bag, then its prize
    {"energy-offer", 19, 4, "short-energy"},     // the out-of-energy offers
    {"daily", 14, 4, nullptr},                   // a daily quest claimed: its coins and the dailies
};

struct DiskStep {
  long n = 0;
  std::string op, name;
};

std::vector<DiskStep> ReadTrace(const fs::path& file) {
  std::vector<DiskStep> steps;
  std::ifstream in(file);
  for (DiskStep s; in >> s.n >> s.op >> s.name;) steps.push_back(s);
  return steps;
}

// The steps of the commits that span several files: from their first temporary file to the
// removal of their journal.
std::set<long> MultiFileCommitSteps(const std::vector<DiskStep>& steps) {
  std::set<long> out;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].op != "create" || steps[i].name.rfind(std::string(engine::io::kJournalName) + ".tmp-", 0) != 0) continue;
    std::size_t first = i;
    while (first > 0 && (steps[first - 1].op == "create" || steps[first - 1].op == "write" ||
                         (steps[first - 1].op == "flush" && steps[first - 1].name != ".")))
      --first;
    std::size_t last = i;
    while (last + 1 < steps.size() && !(steps[last].op == "remove" && steps[last].name == engine::io::kJournalName))
      ++last;
    for (std::size_t k = first; k <= last; ++k) out.insert(steps[k].n);
  }
  return out;
}

// `count` values spread evenly over `from`.
std::vector<long> Spread(const std::vector<long>& from, std::size_t count) {
  std::vector<long> out;
  if (from.empty() || count == 0) return out;
  count = std::min(count, from.size());
  for (std::size_t i = 0; i < count; ++i) out.push_back(from[(i * from.size() + from.size() / (2 * count)) / count]);
  return out;
}

const std::vector<std::string> kFiles = {
    "/userPreferences.dat", "/tutorial.dat",  "/gridsData.dat",          "/quest.dat",     "/npc.dat",
    "/townTasks.dat",       "/spawner.dat",   "/collectedItemData.dat",  "/skinsData.dat", "/shopData.dat",
    "/wheelOfFortuneData.dat", "/dailyQuests.dat", "/miniGames.dat", "/halloween.dat"};

// Drops what time alone changes: stamps and what runs on them (energy, bag cooldowns).
void DropTheClocksWork(json& j) {
  if (j.is_array()) {
    for (auto& e : j) DropTheClocksWork(e);
    return;
  }
  if (!j.is_object()) return;
  for (auto it = j.begin(); it != j.end();) {
    const std::string& key = it.key();
    if (key.find("Time") != std::string::npos || key.find("Date") != std::string::npos ||
        key.find("Ticks") != std::string::npos || key == "_IsOnCooldown") {
      it = j.erase(it);
      continue;
    }
    DropTheClocksWork(it.value());
    ++it;
  }
}

// What the save folder means to the player, as the game reads it at start-up; also notes what
// the start-up found wrong.
struct Started {
  std::string meaning;
  json player, quests, town, tutorial;
  std::vector<std::string> problems;
  std::set<std::string> present;
};

Started StartFrom(const fs::path& folder) {
  Started s;
  testsupport::TestEngine t;
  t->app.persistentDataPath = folder.string();
  SaveData data(std::string(SaveData::DESKey), [] { return false; });
  for (const auto& f : kFiles)
    if (fs::exists(folder.string() + f)) s.present.insert(f);
  for (const auto& line : t.log().Lines())
    if (line.level == engine::LogLevel::Error) s.problems.push_back(line.text);
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (name.find(".corrupt-") != std::string::npos || name.find(".tmp") != std::string::npos ||
        name == engine::io::kJournalName)
      s.problems.push_back("left in the folder: " + name);
  }
  s.player = engine::io::ToJson(*data.playerData());
  for (auto& currency : s.player["_Currency"])
    if (currency["_Type"] == 2) currency["_Count"] = 0;  // energy refills with time
  s.quests = engine::io::ToJson(*data.questData());
  s.town = engine::io::ToJson(*data.townTasksData());
  s.tutorial = engine::io::ToJson(*data.tutorialSaveData());
  json all = json::array({s.player, s.tutorial, engine::io::ToJson(*data.gridsData()), s.quests, s.town,
                          engine::io::ToJson(*data.spawnerData()), engine::io::ToJson(*data.collectedItemData()),
                          engine::io::ToJson(*data.skinsData())});
  DropTheClocksWork(all);
  s.meaning = all.dump();
  return s;
}

// The content as far as the stars' account needs it.
struct Ledger {
  std::map<std::string, std::pair<std::string, std::string>> worlds;  // name -> (ID, furnishing id)
  std::map<std::string, std::pair<std::string, int>> quests;          // ID -> (world ID, stars)
  std::map<std::string, int> prices;                                  // furniture ID -> stars

  explicit Ledger(const fs::path& content) {
    auto items = [&](const char* file) {
      std::ifstream in(content / "database" / file);
      return json::parse(in)["Items"];
    };
    for (const auto& w : items("worlds.json"))
      worlds[w["Name"]] = {w["ID"].get<std::string>(), w.value("townFurnisingId", std::string())};
    for (const auto& q : items("quests.json")) {
      int stars = 0;
      for (const auto& r : q.value("_Rewards", json::array()))
        if (r.value("_Type", "") == "CURRENCY" && r.value("_Currency", "") == "currency-stars")
          stars += r.value("_CurrencyValue", 0);
      quests[q["ID"]] = {q.value("_AssociatedWorld", std::string()), stars};
    }
    for (const auto& o : items("townFurnishingObjects.json")) prices[o["ID"]] = o.value("_StarsCountToObtain", 0);
  }

  // "" when the stars agree with the world's quests and town; else what is wrong.
  std::string Check(const Started& s) const {
    int stars = 0;
    bool hasStars = false;
    for (const auto& c : s.player["_Currency"])
      if (c["_Type"] == 3) {
        stars = c["_Count"];
        hasStars = true;
      }
    if (!hasStars) return "";
    const auto world = worlds.find(s.player["_worldName"].get<std::string>());
    if (world == worlds.end()) return "";
    int paid = 0, spent = 0;
    for (const auto& id : s.quests["_WhimQuestProgressSaved"]["CompletedQuestsID"]) {
      auto q = quests.find(id.get<std::string>());
      if (q != quests.end() && q->second.first == world->second.first) paid += q->second.second;
    }
    for (const auto& entry : s.town["Datas"]) {
      const auto& save = entry["_TownTaskSave"];
      if (save["_TownFurnishingID"] != world->second.second) continue;
      for (const auto& id : save["_AcquiredTownFurnishingObjectsID"]) {
        auto p = prices.find(id.get<std::string>());
        if (p != prices.end()) spent += p->second;
      }
    }
    if (stars == paid - spent) return "";
    return "the player has " + std::to_string(stars) + " stars, the quests paid " + std::to_string(paid) +
           " and the town spent " + std::to_string(spent);
  }
};

class KillAtEveryWrite : public ::testing::TestWithParam<Example> {
 protected:
  testpeers::LocalNtpServer ntp;
  testpeers::TempDir work;
  fs::path content = testpeers::ProjectRoot() / "content";
  std::string contentOption;

  void SetUp() override {
    if (!testpeers::LocalNtpServer::Available()) GTEST_SKIP() << "chronyd is not installed (tools/install-deps)";
    std::string why;
    ASSERT_TRUE(ntp.Start(why)) << why;
    if (GetParam().contentTool) {
      content = work.path() / "content";
      std::string output;
      ASSERT_EQ(testpeers::RunCommand("python3 " + (testpeers::ProjectRoot() / "tools" / GetParam().contentTool).string() +
                                          " " + content.string() + " 2>&1",
                                      output),
                0)
          << output;
      contentOption = "content.dir=" + content.string();
    }
  }

  // The example as the README runs it, on `data`; its own options, then the test's.
  std::vector<std::string> Args(const fs::path& data, double seconds, bool withInput = true) {
    const fs::path input = testpeers::ProjectRoot() / "tools" / "examples" / (std::string(GetParam().name) + ".input");
    std::vector<std::string> args = {"--seconds", std::to_string(seconds), "--ntp-host", ntp.hostPort(), "--set",
                                     "time.worldTimeUrl=http://127.0.0.1:9/", "--data-dir", data.string()};
    if (withInput) {
      args.push_back("--input");
      args.push_back(input.string());
    }
    std::ifstream options(fs::path(input).replace_extension(".args"));
    for (std::string word; options >> word;) {
      if (word == "--set" && options >> word) {
        // The content copy is the test's own, not the one the README has the example write.
        if (word.rfind("content.dir=", 0) == 0 && !contentOption.empty()) continue;
        args.push_back("--set");
      }
      args.push_back(word);
    }
    if (!contentOption.empty()) {
      args.push_back("--set");
      args.push_back(contentOption);
    }
    return args;
  }

  std::vector<std::string> Environment(const fs::path& data, const std::vector<std::string>& more) {
    // The shim is loaded ahead of the sanitizer's runtime, which must not mind.
    const char* asan = std::getenv("ASAN_OPTIONS");
    std::vector<std::string> env = {
        "LD_PRELOAD=" + std::string(LF_KILL_SHIM),
        std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : std::string()) +
            "verify_asan_link_order=0:detect_leaks=0",
        "LF_FAULT_DIR=" + data.string()};
    env.insert(env.end(), more.begin(), more.end());
    return env;
  }
};

TEST_P(KillAtEveryWrite, EveryKillLeavesRecordsThatAgree) {
  const Example& example = GetParam();
  const Ledger ledger(content);

  // An uninterrupted run: its steps, and the folder after each of its commits.
  const fs::path traceData = work.path() / "trace-data";
  const fs::path snapshots = work.path() / "snapshots";
  fs::create_directories(snapshots);
  {
    testsupport::GameProcess run(LF_HEADLESS_BINARY, Args(traceData, example.seconds), work.path() / "trace.log",
                                 Environment(traceData, {"LF_FAULT_TRACE=" + (work.path() / "trace").string(),
                                                         "LF_FAULT_SNAPSHOTS=" + snapshots.string()}));
    ASSERT_EQ(run.Wait(240), 0) << run.Log();
  }
  const std::vector<DiskStep> steps = ReadTrace(work.path() / "trace");
  ASSERT_FALSE(steps.empty());
  std::set<std::string> committed;
  {
    const fs::path empty = work.path() / "empty";
    fs::create_directories(empty);
    committed.insert(StartFrom(empty).meaning);
  }
  for (const auto& snap : fs::directory_iterator(snapshots)) {
    const Started s = StartFrom(snap.path());
    ASSERT_TRUE(s.problems.empty()) << snap.path() << ": " << s.problems.front();
    ASSERT_EQ(ledger.Check(s), "") << "an uninterrupted run's own commit " << snap.path();
    committed.insert(s.meaning);
  }

  // The kills: mostly inside the commits that span several files, a few anywhere else.
  const std::set<long> inCommits = MultiFileCommitSteps(steps);
  ASSERT_FALSE(inCommits.empty()) << "the example commits several files at once";
  std::vector<long> inside(inCommits.begin(), inCommits.end()), outside;
  for (const DiskStep& s : steps)
    if (!inCommits.count(s.n)) outside.push_back(s.n);
  const std::size_t insideKills = std::min<std::size_t>(inside.size(), (example.kills * 3 + 3) / 4);
  std::vector<long> kills = Spread(inside, insideKills);
  for (long k : Spread(outside, static_cast<std::size_t>(example.kills) - kills.size())) kills.push_back(k);
  std::sort(kills.begin(), kills.end());
  kills.erase(std::unique(kills.begin(), kills.end()), kills.end());

  // Two killed runs at a time.
  std::vector<int> status(kills.size(), -1);
  std::vector<std::string> logs(kills.size());
  std::atomic<std::size_t> next{0};
  auto worker = [&] {
    for (std::size_t i; (i = next++) < kills.size();) {
      const fs::path data = work.path() / ("kill-" + std::to_string(kills[i]));
      testsupport::GameProcess run(LF_HEADLESS_BINARY, Args(data, example.seconds),
                                   work.path() / ("kill-" + std::to_string(kills[i]) + ".log"),
                                   Environment(data, {"LF_FAULT_KILL_AT=" + std::to_string(kills[i])}));
      status[i] = run.Wait(240);
      logs[i] = run.Log();
    }
  };
  std::thread a(worker), b(worker);
  a.join();
  b.join();

  const auto killed = std::count(status.begin(), status.end(), 128 + SIGKILL);
  EXPECT_GE(static_cast<std::size_t>(killed) * 2, kills.size()) << "most runs must reach the step they are killed at";
  long restartAt = -1;
  for (std::size_t i = 0; i < kills.size(); ++i) {
    SCOPED_TRACE("killed before disk step " + std::to_string(kills[i]));
    // A run can take a step or two fewer than the listed one; it then ends as it should.
    ASSERT_TRUE(status[i] == 128 + SIGKILL || status[i] == 0) << status[i] << "\n" << logs[i];
    const fs::path data = work.path() / ("kill-" + std::to_string(kills[i]));
    if (!fs::exists(data)) continue;
    const Started s = StartFrom(data);
    for (const auto& problem : s.problems) ADD_FAILURE() << problem;
    EXPECT_TRUE(committed.count(s.meaning)) << "a state no uninterrupted run committed:\n" << s.meaning;
    EXPECT_EQ(ledger.Check(s), "");
    if (!s.tutorial["_completedTutorialsIds"].empty()) {
      EXPECT_EQ(s.present.size(), kFiles.size()) << "a finished tutorial comes with every file";
    }
    if (restartAt < 0 && inCommits.count(kills[i]) && status[i] != 0) restartAt = kills[i];
  }

  // The game itself starts on a folder killed in the middle of a commit and plays on.
  if (restartAt >= 0) {
    const fs::path data = work.path() / ("kill-" + std::to_string(restartAt));
    testsupport::GameProcess again(LF_HEADLESS_BINARY, Args(data, 3, false), work.path() / "restart.log");
    ASSERT_EQ(again.Wait(120), 0) << again.Log();
    EXPECT_EQ(again.Log().find("ERROR [SaveData]"), std::string::npos) << again.Log();
    const Started s = StartFrom(data);
    for (const auto& problem : s.problems) ADD_FAILURE() << problem;
    EXPECT_EQ(ledger.Check(s), "");
  }
}

INSTANTIATE_TEST_SUITE_P(ReadmeExamples, KillAtEveryWrite, ::testing::ValuesIn(kExamples),
                         [](const ::testing::TestParamInfo<Example>& example) {
                           std::string name = example.param.name;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name;
                         });

}  // namespace
