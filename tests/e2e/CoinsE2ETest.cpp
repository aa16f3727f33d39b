// The town's coin bubbles in the assembled game: a character's bubble fills over network time
// (from a time server the test scripts), a finger's tap on it pays the coins, and after a restart
// the player file and the NPC file tell the same story: paid once, filling again.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "board/mergescreen/MergingController.h"
#include "core/save/records/NPCData.h"
#include "core/save/records/PlayerData.h"
#include "core/scenes/LoadingController.h"
#include "core/time/DateTimeHelper.h"
#include "core/time/TimeManager.h"
#include "engine/core/Clocks.h"
#include "engine/input/Input.h"
#include "progression/GameManager.h"
#include "progression/currencies/CurrencyManager.h"
#include "progression/npc/BubbleCurrencyGeneration.h"
#include "progression/npc/NPCInTown.h"
#include "tests/e2e/GameSession.h"
#include "tests/support/ScriptedNtpServer.h"
#include "tests/support/TestPeers.h"

namespace {

namespace fs = std::filesystem;
using e2e::Session;

int SavedCoins(const fs::path& saves) { return e2e::SavedBalance(saves, CurrencyType::SOFT); }

std::shared_ptr<NPCSave> SavedEntry(const fs::path& saves, const std::string& id) {
  for (const auto& save : e2e::ReadSave<NPCData>(saves, "/npc.dat")._NPCSave)
    if (save && save->_npcID == id) return save;
  return nullptr;
}

Town::NPCInTown* TownCharacter(const std::string& id) {
  for (auto* character : engine::FindObjectsOfType<Town::NPCInTown>())
    if (!character->gameObject()->IsDestroyQueued() && character->NPC() && character->NPC()->ID == id) return character;
  return nullptr;
}

int Coins() { return Currencies::CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::SOFT); }

// Network time from a server that answers with the real time plus what the test has moved it on.
struct MovableNtp {
  std::atomic<std::int64_t> aheadSeconds{0};
  testsupport::ScriptedNtpServer server{[this](const testsupport::NtpPacket& request) {
    const engine::DateTime now(engine::SystemDeviceClock().UtcTicks(), engine::DateTimeKind::Utc);
    return testsupport::NtpReplyAt(request, now.AddSeconds(static_cast<double>(aheadSeconds.load())));
  }};
  // The world moves on by `seconds`: the server says so from now on, and the game's running clock
  // (which counts from the last answer) moves with it.
  void MoveOn(Session& game, double seconds) {
    aheadSeconds += static_cast<std::int64_t>(seconds);
    game.t.monotonicClock().Advance(seconds);
    game.t.deviceClock().AdvanceSeconds(seconds);
  }
};

// Home, with the loading screen gone; a first play leaves the merge screen by its back button.
void GoHome(Session& game) {
  ASSERT_TRUE(game.PlayUntilSetUp());
  game.t.RunFor(1.0);
  if (auto* merge = GamePlay::GameManager::Instance->worldMergingController()) {
    engine::Input::Scripted().Tap(*merge->backToTownButton()->gameObject());
    game.t.RunFor(1.0);
  }
}

TEST(CoinsE2E, ABubbleFillsOverNetworkTimeATapTakesTheCoinsAndBothFilesAgreeAfterARestart) {
  MovableNtp ntp;
  testpeers::TempDir saves;
  int paid = 0;
  int coinsAfterTake = 0;
  std::string takenAt;
  {
    Session game(ntp.server.hostPort(), saves.path(), [](testsupport::ContentOverride& content) {
      // A slow first bubble, so only the moved clock can fill it.
      content.Edit("npcs.json", [](nlohmann::json& j) {
        for (auto& npc : j["Items"])
          if (npc["ID"] == "npc-mirel")
            npc["_NPCLevels"]["_NPCLevelParameters"][0]["_TimeToGenerateOneCurrency"] = {{"Hours", 0}, {"Minutes", 2}, {"Seconds", 0}};
      });
    });
    GoHome(game);
    Town::NPCInTown* mirel = TownCharacter("npc-mirel");
    ASSERT_NE(mirel, nullptr);
    ASSERT_TRUE(mirel->IsSettedUp());
    Town::BubbleCurrencyGeneration* bubble = mirel->BubbleCurrencyGeneration();
    game.t.RunFor(3.0);
    EXPECT_FALSE(bubble->readyToTake());
    EXPECT_FALSE(bubble->takeButton()->gameObject()->activeInHierarchy());
    paid = mirel->NPC()->NPCLevels().GetCurrencyMaxToGenerateCount(1);

    // Ten minutes later by network time the bubble is full, and says so in the NPC file.
    ntp.MoveOn(game, 600);
    ASSERT_TRUE(game.t.StepUntil([&] { return bubble->readyToTake(); }, 1500));
    game.t.RunFor(0.5);
    EXPECT_TRUE(SavedEntry(saves.path(), "npc-mirel")->_ReadyToTake);
    ASSERT_TRUE(bubble->takeButton()->gameObject()->activeInHierarchy());

    const int before = Coins();
    e2e::FingerTap(game.t, *bubble->takeButton()->gameObject());
    game.t.RunFor(1.0);
    coinsAfterTake = Coins();
    EXPECT_EQ(coinsAfterTake, before + paid);
    EXPECT_FALSE(bubble->readyToTake());
    EXPECT_EQ(SavedCoins(saves.path()), coinsAfterTake);
    takenAt = SavedEntry(saves.path(), "npc-mirel")->_StartGenerateTime;
    EXPECT_FALSE(SavedEntry(saves.path(), "npc-mirel")->_ReadyToTake);
    const auto taken = DateTimeHelper::DateTimeParse(takenAt);
    EXPECT_LE((TimeManager::Instance->GetActualTime() - taken).TotalSeconds(), 3.0);
  }

  // A restart: the coins are in the balance once, and the bubble fills again from the take.
  Session game(ntp.server.hostPort(), saves.path());
  GoHome(game);
  EXPECT_EQ(Coins(), coinsAfterTake);
  Town::NPCInTown* mirel = TownCharacter("npc-mirel");
  ASSERT_NE(mirel, nullptr);
  EXPECT_FALSE(mirel->BubbleCurrencyGeneration()->readyToTake());
  EXPECT_EQ(SavedEntry(saves.path(), "npc-mirel")->_StartGenerateTime, takenAt);
  EXPECT_EQ(SavedCoins(saves.path()), coinsAfterTake);
  EXPECT_LT(SavedEntry(saves.path(), "npc-mirel")->_PassedTimeToGenerateCurrencyInTicks,
            60 * engine::TimeSpan::TicksPerSecond);
}

class CoinsExampleE2E : public e2e::GameTest {};

// The README's coins example: on an empty data folder the player goes back to town, waits for
// Mirel's first bubble to fill and taps it.
TEST_F(CoinsExampleE2E, TheReadmeCoinsExampleTakesTheFirstBubble) {
  const auto example = testpeers::ProjectRoot() / "tools" / "examples" / "coins.input";
  std::string output;
  ASSERT_EQ(e2e::RunHeadlessGame(ntp.hostPort(), saves.path(), example, 30, output), 0) << output;
  std::ifstream tuning(testpeers::ProjectRoot() / "content" / "database" / "tuning.json");
  const int startCoins = nlohmann::json::parse(tuning).at("_SoftCurrency_StartCount").get<int>();
  EXPECT_EQ(SavedCoins(saves.path()), startCoins + 5) << output;
  const auto mirel = SavedEntry(saves.path(), "npc-mirel");
  ASSERT_NE(mirel, nullptr) << output;
  EXPECT_FALSE(mirel->_ReadyToTake) << output;
}

}  // namespace
