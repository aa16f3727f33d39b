// The mini-game hub through the assembled game: a player past the collection tutorial sees the
// sample candy event announced once, its extra items join the board's drops, and a button that
// would open a mini-game this build lacks stays hidden.
#include <gtest/gtest.h>

#include "core/database/GameData.h"
#include "core/database/content/Item.h"
#include "core/save/records/MiniGamesSave.h"
#include "engine/input/Input.h"
#include "minigames/ui/UI_MiniGamePromoPopup.h"
#include "tests/e2e/GameSession.h"

namespace {

using e2e::Session;
using Game::MiniGame::UI::UI_MiniGamePromoPopup;

class MiniGameHubE2E : public e2e::GameTest {
 protected:
  static std::vector<UI_MiniGamePromoPopup*> Popups() {
    std::vector<UI_MiniGamePromoPopup*> out;
    for (auto* popup : engine::FindObjectsOfType<UI_MiniGamePromoPopup>())
      if (!popup->gameObject()->IsDestroyQueued()) out.push_back(popup);
    return out;
  }
};

TEST_F(MiniGameHubE2E, TheCandyEventIsAnnouncedOnceThePlayerHasFinishedTheCollectionTutorial) {
  {
    Session first(ntp.hostPort(), saves.path());
    ASSERT_TRUE(first.PlayUntilSetUp());
    first.t.RunFor(1.0);
    EXPECT_TRUE(Popups().empty()) << "nothing is announced before the collection tutorial";
  }
  e2e::EditSave(saves.path(), "/userPreferences.dat", [](nlohmann::ordered_json& j) { j["_collectionTutorialShown"] = true; });
  {
    Session second(ntp.hostPort(), saves.path());
    ASSERT_TRUE(second.PlayUntilSetUp());
    second.t.RunFor(1.0);
    const auto popups = Popups();
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0]->miniGameType, Game::MiniGame::MiniGameType::HALLOWEEN);
    EXPECT_FALSE(popups[0]->playButton->activeSelf()) << "the candy game itself is not in this build";
    ASSERT_TRUE(popups[0]->okButton->activeSelf());
    const auto saved = e2e::ReadSave<Game::MiniGame::MiniGamesSave>(saves.path(), "/miniGames.dat");
    EXPECT_EQ(saved.halloweenEventStartDate, 1792454400);
    EXPECT_EQ(saved.ballonEventStartDate, 0) << "the balloon event runs without a popup";

    // The running candy event adds its hammers to the drops the generators draw from.
    const auto& drops = GameData::Instance()->extraItemDrops;
    ASSERT_FALSE(drops.empty());
    EXPECT_EQ(drops.back().Item()->ID, "hammer-1");
    // The entry buttons would open games this build does not have yet.
    auto* ui = UI::UIController::Instance.get();
    EXPECT_FALSE(ui->_halloweenMiniGameButton->gameObject()->activeSelf());
    EXPECT_FALSE(ui->_balloonMiniGameButton->gameObject()->activeSelf());

    engine::Input::Scripted().Tap(*popups[0]->okButton);
    second.t.Steps(3);
    EXPECT_TRUE(Popups().empty());
  }
  {
    Session third(ntp.hostPort(), saves.path());
    ASSERT_TRUE(third.PlayUntilSetUp());
    third.t.RunFor(1.0);
    EXPECT_TRUE(Popups().empty()) << "an event start is announced once";
  }
}

}  // namespace
