// The town's characters on the shipped content: coin bubbles that fill over network time, turn
// ready once, pay on a tap and keep the NPC file in step; their reactions; and the saves they
// meet - entries of an earlier world, levels without a row, times no clock could have written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/time/DateTimeHelper.h"
#include "core/ui/Extensions.h"
#include "engine/ui/RectTransform.h"
#include "progression/currencies/CurrencyManager.h"
#include "progression/npc/BubbleCurrencyGeneration.h"
#include "progression/npc/NPCInTown.h"
#include "progression/npc/NPCInTownController.h"
#include "progression/npc/builders/TownCharactersBuilder.h"
#include "progression/scenes/TownWiring.h"
#include "progression/town/TownLinks.h"
#include "tests/progression/GameRoomFixture.h"

namespace {

using gameroom_test::GameRoom;
using Town::BubbleCurrencyGeneration;
using Town::NPCInTown;
using Town::NPCInTownController;

constexpr std::int64_t kTicks = engine::TimeSpan::TicksPerSecond;

// Mirel fills one coin a minute, ten a bubble, at level 1; twelve a bubble at level 2.
void MinuteCoins(GameRoom& room) {
  room.EditContent("npcs.json", [](nlohmann::json& j) {
    for (auto& npc : j["Items"]) {
      if (npc["ID"] != "npc-mirel") continue;
      auto& rows = npc["_NPCLevels"]["_NPCLevelParameters"];
      rows[0]["_TimeToGenerateOneCurrency"] = {{"Hours", 0}, {"Minutes", 1}, {"Seconds", 0}};
      rows[0]["_CurrencyMaxToGenerate"] = 10;
      rows[1]["_CurrencyMaxToGenerate"] = 12;
    }
  });
}

// Mirel fills one coin a second, ten a bubble: a full bubble in ten seconds.
void SecondCoins(GameRoom& room) {
  room.EditContent("npcs.json", [](nlohmann::json& j) {
    for (auto& npc : j["Items"]) {
      if (npc["ID"] != "npc-mirel") continue;
      auto& row = npc["_NPCLevels"]["_NPCLevelParameters"][0];
      row["_TimeToGenerateOneCurrency"] = {{"Hours", 0}, {"Minutes", 0}, {"Seconds", 1}};
      row["_CurrencyMaxToGenerate"] = 10;
    }
  });
}

void InCottage(GameRoom& room, const std::function<void(NPCData&)>& npcs = {}) {
  room.Saved([&](UserPreferences& prefs) {
    prefs.playerData()->_firstPlay = false;
    prefs.playerData()->_IsWorldConfigured = true;
    prefs.playerData()->_worldName = "Cottage";
    if (npcs) {
      if (!prefs.npcData()) prefs.npcData(std::make_shared<NPCData>());
      npcs(*prefs.npcData());
    }
  });
}

std::shared_ptr<NPCSave> Entry(const std::string& id, int level = 1) {
  auto save = std::make_shared<NPCSave>();
  save->_npcID = id;
  save->_Level = level;
  return save;
}

// The Cottage town's characters, bound and shown as the town does it.
NPCInTownController* MakeTown(GameRoom& room) {
  auto* parent = engine::GameObject::Create("Town")->AddComponent<engine::RectTransform>();
  auto* town = Town::Builders::BuildTownCharacters(parent->transform(), room.World("Cottage"));
  town->OnNPCSaveLoaded();
  town->ShowSetupped(true, true);
  return town;
}

NPCInTown* Character(NPCInTownController* town, const std::string& id) {
  for (const auto& c : town->_NPCsInTown)
    if (c && c->NPC() && c->NPC()->ID == id) return c.get();
  return nullptr;
}

std::shared_ptr<NPCSave> SavedEntry(GameRoom& room, const std::string& id) {
  const auto record = room.File<NPCData>("/npc.dat");
  for (const auto& save : record->_NPCSave)
    if (save && save->_npcID == id) return save;
  return nullptr;
}

int Coins() { return Currencies::CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::SOFT); }

// Network time jumps ahead, as it does while the game lies in the background.
void Away(GameRoom& room, double seconds) {
  room.t.monotonicClock().Advance(seconds);
  room.t.deviceClock().AdvanceSeconds(seconds);
}

struct Raised {
  std::vector<const NPC*> ready, setupReady, taken;
  Raised() {
    GameAction::OnNPCReadyToTake.Add([this](const NPC* npc, engine::RectTransform*) { ready.push_back(npc); });
    GameAction::OnNPCSetupAsReadyToTake.Add([this](const NPC* npc, engine::RectTransform*) { setupReady.push_back(npc); });
    GameAction::OnNPCTaken.Add([this](const NPC* npc) { taken.push_back(npc); });
  }
};

TEST(TownCharacters, ABubbleFillsOverNetworkTimeTurnsReadyOnceAndATapPaysItsCoins) {
  GameRoom room;
  MinuteCoins(room);
  room.Clock();
  InCottage(room);
  room.SetUp();
  Raised raised;
  NPCInTownController* town = MakeTown(room);
  NPCInTown* mirel = Character(town, "npc-mirel");
  ASSERT_NE(mirel, nullptr);
  BubbleCurrencyGeneration* bubble = mirel->BubbleCurrencyGeneration();
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->npcMaxTime(), std::make_pair(true, 600.0));
  EXPECT_EQ(bubble->_GenerateCountLoadingText->text(), "10<sprite=0>");

  // It counts a second a second once it has popped up: the entry keeps within a second of the
  // network time since the start. The file is not written for that: a start works the count out
  // again from the saved start of the generation.
  room.Steps(8);  // the pop-up
  const std::int64_t onFile = SavedEntry(room, "npc-mirel")->_PassedTimeToGenerateCurrencyInTicks;
  for (int second = 0; second < 12; ++second) {
    room.Steps(8);
    const auto& entry = room.Prefs().npcData()->_NPCSave;
    const auto it = std::find_if(entry.begin(), entry.end(), [](const auto& e) { return e->_npcID == "npc-mirel"; });
    ASSERT_NE(it, entry.end());
    const double since = (room.Now() - DateTimeHelper::DateTimeParse((*it)->_StartGenerateTime)).TotalSeconds();
    EXPECT_NEAR(static_cast<double>((*it)->_PassedTimeToGenerateCurrencyInTicks) / kTicks, since, 1.5) << second;
    EXPECT_EQ(SavedEntry(room, "npc-mirel")->_PassedTimeToGenerateCurrencyInTicks, onFile) << second;
  }
  EXPECT_FALSE(bubble->readyToTake());
  EXPECT_GT(bubble->_PercentUntilCooldownEnded, 0.0f);
  EXPECT_LT(bubble->_PercentUntilCooldownEnded, 1.0f);

  // Ten minutes away: the next upkeep brings the count up to network time and the bubble fills.
  Away(room, 600);
  room.Steps(8 * 7);
  EXPECT_TRUE(bubble->readyToTake());
  EXPECT_TRUE(SavedEntry(room, "npc-mirel")->_ReadyToTake);
  EXPECT_EQ(raised.ready, std::vector<const NPC*>{mirel->NPC()});
  EXPECT_EQ(bubble->_GenerateCountReadyText->text(), "10<sprite=0>");
  EXPECT_TRUE(bubble->_readyRect->gameObject()->activeSelf());
  EXPECT_FALSE(bubble->_loadingRect->gameObject()->activeSelf());
  EXPECT_EQ(mirel->_SkeletonAnimation->CurrentAnimation(), "wave");
  room.Steps(40);
  EXPECT_EQ(raised.ready.size(), 1u);  // a full bubble stays full and quiet

  const int before = Coins();
  bubble->takeButton()->onClick.Invoke();
  EXPECT_EQ(Coins(), before + 10);
  EXPECT_EQ(raised.taken, std::vector<const NPC*>{mirel->NPC()});
  EXPECT_EQ(mirel->_SkeletonAnimation->CurrentAnimation(), "happy");
  const auto saved = SavedEntry(room, "npc-mirel");
  EXPECT_FALSE(saved->_ReadyToTake);
  EXPECT_EQ(DateTimeHelper::DateTimeParse(saved->_StartGenerateTime), DateTimeHelper::DateTimeParse(DateTimeHelper::DateTimeToText(room.Now())));
  const auto player = room.File<PlayerData>("/userPreferences.dat");
  for (const auto& balance : player->_Currency)
    if (balance->_Type == CurrencyType::SOFT) {
      EXPECT_EQ(balance->_Count, before + 10);
    }

  // A second tap pays nothing; the bubble fills again from nothing.
  bubble->OnTakeButtonClicked();
  EXPECT_EQ(Coins(), before + 10);
  room.Steps(16);
  EXPECT_FALSE(bubble->readyToTake());
  EXPECT_EQ(SavedEntry(room, "npc-mirel")->_PassedTimeToGenerateCurrencyInTicks, 0) << "as the take wrote it";
}

// A bubble whose count reaches its fill time turns ready at the next one-second tick: it never
// sits a second longer at no time left.
TEST(TownCharacters, ABubbleTurnsReadyTheTickAfterItsTimeLeftReachesZero) {
  GameRoom room;
  SecondCoins(room);
  room.Clock();
  InCottage(room);
  room.SetUp();
  Raised raised;
  BubbleCurrencyGeneration* bubble = Character(MakeTown(room), "npc-mirel")->BubbleCurrencyGeneration();
  ASSERT_EQ(bubble->npcMaxTime(), std::make_pair(true, 10.0));
  const std::string noTimeLeft = Extensions::GetTimeStringWithLetters(engine::TimeSpan());
  int framesAtZero = 0;
  ASSERT_TRUE(room.StepUntil([&] {
    if (bubble->readyToTake()) return true;
    if (bubble->_GenerateCountTimeToObtainText->text() == noTimeLeft) ++framesAtZero;
    return false;
  }, 8 * 30));
  EXPECT_GT(framesAtZero, 0) << "it showed no time left before it turned ready";
  EXPECT_LE(framesAtZero, 8) << "a full bubble waited another second";
  EXPECT_EQ(raised.ready.size(), 1u);
  EXPECT_TRUE(SavedEntry(room, "npc-mirel")->_ReadyToTake);
}

// What a take itself promises, apart from the room's manager, which also recounts the passed time
// and writes the NPC file when coins are taken: the bubble starts again from nothing and writes
// the NPC file at once, so a kill straight after the tap cannot pay the same coins twice.
TEST(TownCharacters, ATakeStartsTheBubbleAgainFromNothingAndWritesTheNPCFileItself) {
  GameRoom room;
  SecondCoins(room);
  room.Clock();
  InCottage(room, [&room](NPCData& npcs) {
    auto mirel = Entry("npc-mirel");
    mirel->_ReadyToTake = true;
    mirel->_PassedTimeToGenerateCurrencyInTicks = 10 * kTicks;
    mirel->_StartGenerateTime = DateTimeHelper::DateTimeToText(room.Now().AddSeconds(-10));
    npcs._NPCSave.push_back(mirel);
  });
  room.Player().FirstSetupCurrency(*room.Root().DataContainer());
  // No game manager: nothing recounts or writes behind the bubble's back.
  BubbleCurrencyGeneration* bubble = Character(MakeTown(room), "npc-mirel")->BubbleCurrencyGeneration();
  GameAction::GameManagerInitialized.Invoke();
  room.Steps(8);
  ASSERT_TRUE(bubble->readyToTake());

  const int before = Coins();
  bubble->takeButton()->onClick.Invoke();
  EXPECT_EQ(Coins(), before + 10);
  const auto saved = SavedEntry(room, "npc-mirel");
  EXPECT_FALSE(saved->_ReadyToTake) << "the file still offers the coins just paid";
  EXPECT_EQ(saved->_PassedTimeToGenerateCurrencyInTicks, 0);
  EXPECT_EQ(DateTimeHelper::DateTimeParse(saved->_StartGenerateTime),
            DateTimeHelper::DateTimeParse(DateTimeHelper::DateTimeToText(room.Now())));

  // A whole fill from nothing: not full for the next nine seconds, full within the three after.
  for (int second = 0; second < 9; ++second) {
    room.Steps(8);
    EXPECT_FALSE(bubble->readyToTake()) << second;
  }
  EXPECT_TRUE(room.StepUntil([&] { return bubble->readyToTake(); }, 8 * 3));
  bubble->OnTakeButtonClicked();
  EXPECT_EQ(Coins(), before + 20);
}

TEST(TownCharacters, ATapBeforeNetworkTimeIsValidPaysOnceItIs) {
  GameRoom room;
  room.Clock();
  InCottage(room, [](NPCData& npcs) {
    auto mirel = Entry("npc-mirel");
    mirel->_ReadyToTake = true;
    npcs._NPCSave.push_back(mirel);
  });
  room.SetUp();
  Raised raised;
  NPCInTownController* town = MakeTown(room);
  EXPECT_EQ(raised.setupReady.size(), 1u);
  BubbleCurrencyGeneration* bubble = Character(town, "npc-mirel")->BubbleCurrencyGeneration();
  const int before = Coins();

  // The clock goes stale and its next request hangs.
  room.rig.source->mode = testsupport::FakeTimeSource::Mode::Hold;
  Away(room, 3 * room.rig.network->UpdateTimeDelay);
  ASSERT_TRUE(room.StepUntil([&] { return !TimeManager::Instance->IsValid(); }, 40));
  bubble->OnTakeButtonClicked();
  room.Steps(8);
  EXPECT_EQ(Coins(), before);
  EXPECT_TRUE(bubble->readyToTake());
  room.rig.source->Succeed();
  room.Steps(2);
  EXPECT_EQ(Coins(), before + 5);  // Mirel's first level pays five
  EXPECT_FALSE(bubble->readyToTake());
}

TEST(TownCharacters, ALevelUpShowsTheNewCountWhileFillingAndTheTakePaysIt) {
  for (bool ready : {false, true}) {
    SCOPED_TRACE(ready ? "ready" : "filling");
    GameRoom room;
    MinuteCoins(room);
    room.Clock();
    InCottage(room, [ready](NPCData& npcs) {
      auto mirel = Entry("npc-mirel");
      mirel->_ReadyToTake = ready;
      npcs._NPCSave.push_back(mirel);
    });
    room.SetUp();
    NPCInTown* mirel = Character(MakeTown(room), "npc-mirel");
    BubbleCurrencyGeneration* bubble = mirel->BubbleCurrencyGeneration();

    mirel->LevelUp();
    EXPECT_EQ(SavedEntry(room, "npc-mirel")->_Level, 2);
    if (!ready) {
      EXPECT_EQ(bubble->_GenerateCountLoadingText->text(), "12<sprite=0>");
      continue;
    }
    EXPECT_EQ(bubble->_GenerateCountReadyText->text(), "10<sprite=0>");
    const int before = Coins();
    bubble->OnTakeButtonClicked();
    EXPECT_EQ(Coins(), before + 12);
  }
}

TEST(TownCharacters, ATownMadeAfterTheSetUpHasEndedFillsWithoutARestart) {
  GameRoom room;
  room.Clock();
  InCottage(room);
  room.SetUp();
  room.Steps(8);
  // As after a switch to the next world: the set-up's notice went out before this town existed.
  BubbleCurrencyGeneration* bubble = Character(MakeTown(room), "npc-rabbit")->BubbleCurrencyGeneration();
  room.Steps(8);
  // The time left it shows goes down a second a second (the 5-s upkeep alone never rewrites it).
  for (int second = 0; second < 3; ++second) {
    const std::string shown = bubble->_GenerateCountTimeToObtainText->text();
    room.Steps(8);
    EXPECT_NE(bubble->_GenerateCountTimeToObtainText->text(), shown) << second;
  }
}

TEST(TownCharacters, AfterASwitchToTheNextWorldItsOwnCharactersStandInTownAndFill) {
  GameRoom room;
  room.Clock();
  InCottage(room);
  // The town manager builds each world's town, and the town its characters, as the game does.
  Game::SceneBuilders::ConnectTown(*room.Create()._townManager);
  // The characters' own tutorial is done, as the tutorial manager answers for it.
  Town::TownLinks::Current().tutorialCompleted = [](TutorialType) { return true; };
  room.SetUp();
  auto characters = [] {
    std::vector<std::string> ids;
    for (auto* c : engine::FindObjectsOfType<NPCInTown>())
      if (!c->gameObject()->IsDestroyQueued() && c->IsSettedUp()) ids.push_back(c->NPC()->ID);
    return ids;
  };
  EXPECT_EQ(characters(), (std::vector<std::string>{"npc-mirel", "npc-lama", "npc-rabbit"}));

  room.Player()._AllFurnituresBuild = true;
  room.manager->OnNextWorldShouldBeConfigured();
  ASSERT_TRUE(room.StepUntil([&] { return !room.manager->IsSwitchingWorld() && !room.Loading().IsShowing(); }, 800));
  room.Steps(2);
  EXPECT_EQ(characters(), (std::vector<std::string>{"npc-zaphel", "npc-hamster", "npc-seal"}));
  // Cottage's entries stay in the record; they are not this town's characters, so nothing is
  // missing and nothing is reported.
  for (const char* name : {"Mirel", "Lama", "Rabbit"})
    EXPECT_FALSE(room.t.log().Contains(engine::LogLevel::Error,
                                       std::string("NPC ") + name + " in town template instance not found!"))
        << name;

  NPCInTown* seal = nullptr;
  for (auto* c : engine::FindObjectsOfType<NPCInTown>())
    if (!c->gameObject()->IsDestroyQueued() && c->NPC()->ID == "npc-seal") seal = c;
  ASSERT_NE(seal, nullptr);
  room.Steps(8);
  for (int second = 0; second < 3; ++second) {
    const std::string shown = seal->BubbleCurrencyGeneration()->_GenerateCountTimeToObtainText->text();
    room.Steps(8);
    EXPECT_NE(seal->BubbleCurrencyGeneration()->_GenerateCountTimeToObtainText->text(), shown) << second;
  }
}

TEST(TownCharacters, SavedTimesNoClockCouldHaveWrittenCountFromZeroOrNowAndNeverOverflow) {
  GameRoom room;
  room.Clock();
  InCottage(room, [](NPCData& npcs) {
    auto mirel = Entry("npc-mirel");
    mirel->_StartGenerateTime = "the day the dog ate the calendar";
    auto lama = Entry("npc-lama");
    lama->_StartGenerateTime = DateTimeHelper::DateTimeToText(engine::DateTime(testsupport::TestEngine::kStartTicks));
    lama->_PassedTimeToGenerateCurrencyInTicks = std::numeric_limits<std::int64_t>::max();
    auto rabbit = Entry("npc-rabbit");
    rabbit->_StartGenerateTime = DateTimeHelper::DateTimeToText(engine::DateTime(testsupport::TestEngine::kStartTicks));
    rabbit->_PassedTimeToGenerateCurrencyInTicks = std::numeric_limits<std::int64_t>::min();
    npcs._NPCSave = {mirel, lama, rabbit};
  });
  room.SetUp();
  EXPECT_TRUE(room.t.log().Contains(engine::LogLevel::Warning, "the day the dog ate the calendar"));
  const auto mirel = SavedEntry(room, "npc-mirel");
  EXPECT_NE(DateTimeHelper::TryDateTimeParse(mirel->_StartGenerateTime), std::nullopt);
  EXPECT_LE(mirel->_PassedTimeToGenerateCurrencyInTicks, 1 * kTicks);

  // Whatever the file held before the upkeep, a bubble shows a fraction between 0 and 1.
  NPCInTownController* town = MakeTown(room);
  for (const char* id : {"npc-lama", "npc-rabbit"}) {
    auto* bubble = Character(town, id)->BubbleCurrencyGeneration();
    bubble->_NPCSave->_PassedTimeToGenerateCurrencyInTicks =
        std::string(id) == "npc-lama" ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    bubble->OnShowHide(true, true);
    EXPECT_GE(bubble->_PercentUntilCooldownEnded, 0.0f) << id;
    EXPECT_LE(bubble->_PercentUntilCooldownEnded, 1.0f) << id;
    EXPECT_GE(bubble->_TimeLeft.Ticks(), 0) << id;
    EXPECT_GT(bubble->_NPCSave->_PassedTimeToGenerateCurrencyInTicks, 0) << id;
  }
}

TEST(TownCharacters, EntriesOfOtherWorldsAreSkippedAMissingOwnCharacterIsLoggedAndTheRestAreBound) {
  GameRoom room;
  room.EditContent("npcs.json", [](nlohmann::json& j) {
    for (auto& npc : j["Items"])
      if (npc["ID"] == "npc-lama") npc["_generateCurrency"] = false;
  });
  room.Clock();
  InCottage(room, [](NPCData& npcs) {
    npcs._NPCSave = {Entry("npc-hamster"), Entry("npc-rabbit", 7)};
    auto lama = Entry("npc-lama");
    lama->_generateCurrency = false;
    npcs._NPCSave.push_back(lama);
  });
  room.SetUp();
  NPCInTownController* town = MakeTown(room);
  EXPECT_FALSE(room.t.log().Contains(engine::LogLevel::Error, "in town template instance not found!"))
      << "the hamster lives in the next world's town";
  EXPECT_EQ(town->GetNpc(nullptr), nullptr);
  for (const char* id : {"npc-mirel", "npc-lama", "npc-rabbit"}) EXPECT_TRUE(Character(town, id)->IsSettedUp()) << id;
  EXPECT_FALSE(Character(town, "npc-lama")->BubbleCurrencyGeneration()->gameObject()->activeSelf());
  // A town that lacks one of its own world's characters says so, and binds the others.
  std::erase_if(town->_NPCsInTown, [](const auto& c) { return c && c->NPC()->ID == "npc-lama"; });
  town->OnNPCSaveLoaded();
  EXPECT_TRUE(room.t.log().Contains(engine::LogLevel::Error, "NPC Lama in town template instance not found!"));
  EXPECT_FALSE(room.t.log().Contains(engine::LogLevel::Error, "NPC Hamster in town template instance not found!"));

  // Level 7 has no row: the bubble never fills and says why every frame.
  auto* rabbit = Character(town, "npc-rabbit")->BubbleCurrencyGeneration();
  room.Steps(40);
  const std::string error = "Problem with getting times of currency generating to NPC Rabbit";
  int errors = 0;
  for (const auto& line : room.t.log().Lines())
    if (line.level == engine::LogLevel::Error && line.text.find(error) != std::string::npos) ++errors;
  EXPECT_GT(errors, 10);
  EXPECT_FALSE(rabbit->readyToTake());
}

TEST(TownCharacters, CharactersCheerAtFurnitureANewWorldAndTheirOwnCoinsAndWaveWhenFull) {
  struct Case {
    const char* what;
    std::function<void(const NPC* mirel, const NPC* lama)> raise;
    double wait;
    const char* mirelPlays;
  };
  const std::vector<Case> cases = {
      {"furniture, at once", [](const NPC*, const NPC*) { GameAction::OnFurnitureShown.Invoke(nullptr); }, 0.5, "idle"},
      {"furniture, after 1 s", [](const NPC*, const NPC*) { GameAction::OnFurnitureShown.Invoke(nullptr); }, 1.1, "happy"},
      {"next world", [](const NPC*, const NPC*) { GameAction::NextWorldUnlocked.Invoke(); }, 3.0, "happy"},
      {"its coins taken", [](const NPC* m, const NPC*) { GameAction::OnNPCTaken.Invoke(m); }, 0.1, "happy"},
      {"other coins taken", [](const NPC*, const NPC* l) { GameAction::OnNPCTaken.Invoke(l); }, 0.1, "idle"},
      {"its bubble full", [](const NPC* m, const NPC*) { GameAction::OnNPCReadyToTake.Invoke(m, nullptr); }, 3.0, "wave"},
      {"another bubble full", [](const NPC*, const NPC* l) { GameAction::OnNPCReadyToTake.Invoke(l, nullptr); }, 0.1, "idle"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameRoom room;
    room.Clock();
    InCottage(room);
    room.SetUp();
    NPCInTownController* town = MakeTown(room);
    NPCInTown* mirel = Character(town, "npc-mirel");
    room.Steps(2);
    ASSERT_EQ(mirel->_SkeletonAnimation->CurrentAnimation(), "idle");
    c.raise(mirel->NPC(), Character(town, "npc-lama")->NPC());
    room.t.RunFor(c.wait, gameroom_test::kFrame);
    EXPECT_EQ(mirel->_SkeletonAnimation->CurrentAnimation(), c.mirelPlays);
  }
}

TEST(TownCharacters, HiddenCharactersFadeOutWhileTheirBubblesGoOnFilling) {
  GameRoom room;
  room.Clock();
  InCottage(room);
  room.SetUp();
  NPCInTownController* town = MakeTown(room);
  NPCInTown* lama = Character(town, "npc-lama");
  room.Steps(8);
  town->ShowSetupped(false, false);
  room.Steps(8);
  EXPECT_FLOAT_EQ(lama->_SkeletonGraphic->color().a, 0.0f);
  EXPECT_FLOAT_EQ(lama->BubbleCurrencyGeneration()->_CanvasGroup->alpha(), 0.0f);
  const std::int64_t hidden = lama->BubbleCurrencyGeneration()->_NPCSave->_PassedTimeToGenerateCurrencyInTicks;
  room.Steps(16);
  EXPECT_EQ(lama->BubbleCurrencyGeneration()->_NPCSave->_PassedTimeToGenerateCurrencyInTicks - hidden, 2 * kTicks);
  town->ShowSetupped(true, true);
  EXPECT_FLOAT_EQ(lama->_SkeletonGraphic->color().a, 1.0f);
}

}  // namespace
