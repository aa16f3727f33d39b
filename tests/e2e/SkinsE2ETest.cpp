// The skins window through the assembled game: opened from the town's skins button, a skin
// bought for coins is owned and worn by the character in town at once and after a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "core/save/UserPreferences.h"
#include "core/save/records/PlayerData.h"
#include "core/save/records/SkinsData.h"
#include "core/database/content/NPCSkins.h"
#include "engine/input/Input.h"
#include "progression/skins/CharacterSkin.h"
#include "progression/skins/UIDresserPopup.h"
#include "progression/skins/UISkin.h"
#include "progression/skins/UI_SkinsPanel.h"
#include "board/mergescreen/MergingController.h"
#include "core/scenes/LoadingController.h"
#include "tests/e2e/GameSession.h"
#include "tests/support/TestPeers.h"

namespace {

using e2e::Session;

// Buys a skin by touch and follows it through three places: the card in the skins window, the
// skins file, and the skeleton of the character in town. ReachTown comes before OpenSkins, because
// the skins button is on the home screen, and Card then picks a skin out of the opened panel. A
// second session over the same saves shows that the skin outlasts a restart and can move from one
// character to the other. The headless test checks the same purchase from the files alone.
int Coins(const PlayerData& player) { return e2e::SavedBalance(player, CurrencyType::SOFT); }

// The skins file as the running game wrote it (the record cannot be copied out).
std::shared_ptr<SkinsData> SavedSkins() {
  // No folder is passed in, so which file is read depends on the save location in force at the
  // time. The record stays null when nothing could be loaded, and callers check for that first.
  SaveFiles files(std::string(SaveFiles::kDefaultKey), [] { return false; });
  std::shared_ptr<SkinsData> record;
  files.Load(record, "/skinsData.dat");
  return record;
}

class SkinsE2E : public e2e::GameTest {
 protected:
  static void Tap(Session& game, engine::GameObject* target) {
    ASSERT_NE(target, nullptr);
    engine::Input::Scripted().Tap(*target);
    game.t.Steps(3);
  }
  // Home screen up (a first play opens the merge screen; its back button leaves it).
  static void ReachTown(Session& game) {
    ASSERT_TRUE(game.PlayUntilSetUp());
    game.t.RunFor(1.0);
    // The controller can exist while its screen is hidden, so both are checked; a tap on the back
    // button of a hidden screen would leave nothing.
    if (auto* merge = GamePlay::GameManager::Instance->worldMergingController();
        merge && merge->gameObject()->activeInHierarchy()) {
      Tap(game, merge->backToTownButton()->gameObject());
      game.t.RunFor(0.5);
    }
  }
  // Returns a value, so the ASSERT macros, which return void, cannot be used here. EXPECT records
  // the failure and carries on, which is why the missing button needs its own early return and
  // callers must check the panel for null.
  static UI_SkinsPanel* OpenSkins(Session& game) {
    auto* ui = UI::UIController::Instance.get();
    EXPECT_TRUE(ui && ui->skinsButton() && ui->skinsButton()->gameObject()->activeInHierarchy());
    if (!ui || !ui->skinsButton()) return nullptr;
    engine::Input::Scripted().Tap(*ui->skinsButton()->gameObject());
    game.t.Steps(3);
    auto* panel = engine::FindObjectOfType<UI_SkinsPanel>();
    EXPECT_TRUE(panel && panel->gameObject()->activeInHierarchy());
    return panel;
  }
  // The pointer is borrowed from the panel's list. After anything that may rebuild the cards, look
  // the card up again instead of keeping it.
  static UISkin* Card(UI_SkinsPanel& panel, const std::string& id) {
    for (const auto& card : panel.uiSkins)
      if (card && card->NpcSkin() && card->NpcSkin()->ID == id) return card.get();
    return nullptr;
  }
  // Searches below the given component only. That matters for "PutOnButton", a name used both on a
  // card and in the dresser popup.
  static engine::GameObject* ButtonNamed(engine::Component& in, const std::string& name) {
    for (auto* button : in.GetComponentsInChildren<engine::Button>())
      if (button->gameObject()->name() == name) return button->gameObject();
    return nullptr;
  }
  // The skin name Mirel's skeleton wears in town.
  static std::string MirelInTown() {
    for (auto* skin : engine::FindObjectsOfType<CharacterSkin>())
      if (!skin->isZaphel && skin->skeletonAnimation) return skin->skeletonAnimation->Skin();
    return "(no Mirel in town)";
  }
};

TEST_F(SkinsE2E, TheTownsSkinsButtonSellsASkinThatIsWornAtOnceAndAfterARestart) {
  {
    Session game(ntp.hostPort(), saves.path());
    ReachTown(game);
    EXPECT_EQ(MirelInTown(), "classic");
    UI_SkinsPanel* panel = OpenSkins(game);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->uiSkins.size(), 4u);  // the classic, two for sale and the free spring skin
    UISkin* summer = Card(*panel, "skin-summer");
    ASSERT_NE(summer, nullptr);
    EXPECT_EQ(summer->State(), SkinState::TOBUY);
    // Taken before the purchase; the check below expects exactly 40 less, so 100 coins would
    // become 60.
    const int coins = Coins(*UserPreferences::Instance()->playerData());

    Tap(game, summer->BuyButton()->gameObject());
    const auto skins = SavedSkins();
    ASSERT_NE(skins, nullptr);
    // Owned skins are kept in the order gained, so the starting skin stays in front. The purchase
    // also dresses Mirel without a further tap, and leaves Zaphel as he was.
    EXPECT_EQ(skins->npcSkinsID, (std::vector<std::string>{"skin-classic", "skin-summer"}));
    EXPECT_EQ(skins->mirelCurrentSkinID, "skin-summer");
    EXPECT_EQ(skins->zaphelCurrentSkinID, "skin-classic");
    EXPECT_EQ(Coins(e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat")), coins - 40);
    EXPECT_EQ(MirelInTown(), "summer") << "the character in town changes at once";
    // Fetched again instead of reusing `summer`, since the purchase may have replaced the cards.
    ASSERT_NE(Card(*panel, "skin-summer"), nullptr);
    EXPECT_EQ(Card(*panel, "skin-summer")->State(), SkinState::DRESSED);
    Tap(game, panel->CloseButton()->gameObject());
    // The panel is still read after closing, so closing has to hide it and not destroy it.
    EXPECT_FALSE(panel->gameObject()->activeInHierarchy());
  }
  {
    Session again(ntp.hostPort(), saves.path());
    ReachTown(again);
    // Checked before the skins window is opened: the town has to dress the character from the save
    // by itself.
    EXPECT_EQ(MirelInTown(), "summer");
    UI_SkinsPanel* panel = OpenSkins(again);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(Card(*panel, "skin-summer"), nullptr);
    EXPECT_EQ(Card(*panel, "skin-summer")->State(), SkinState::DRESSED);
    EXPECT_EQ(panel->uiSkins.front()->NpcSkin()->ID, "skin-classic") << "owned skins first, in order of gaining";

    // Zaphel takes the summer skin from Mirel once the dresser has asked; Mirel goes back to classic.
    Tap(again, panel->CharacterChangeButton()->gameObject());
    // Switches the panel to the other character, so the card tapped next is offered to Zaphel.
    EXPECT_TRUE(panel->isZaphel);
    // Mirel is wearing this skin, so the tap brings up the dresser's question; the button in the
    // popup confirms it.
    Tap(again, ButtonNamed(*Card(*panel, "skin-summer"), "PutOnButton"));
    ASSERT_TRUE(panel->uiDresserPopup->gameObject()->activeInHierarchy());
    Tap(again, ButtonNamed(*panel->uiDresserPopup, "PutOnButton"));
    EXPECT_FALSE(panel->uiDresserPopup->gameObject()->activeInHierarchy());
    const auto skins = SavedSkins();
    ASSERT_NE(skins, nullptr);
    // Both ids are checked because one tap changes two characters: a skin is worn by one of them
    // at a time, and the one who loses it falls back to classic.
    EXPECT_EQ(skins->zaphelCurrentSkinID, "skin-summer");
    EXPECT_EQ(skins->mirelCurrentSkinID, "skin-classic");
    EXPECT_EQ(MirelInTown(), "classic");
  }
}

#ifdef LF_GAME_BINARY
TEST_F(SkinsE2E, TheReadmeSkinsExampleBuysMirelTheSummerSkin) {
  const auto root = testpeers::ProjectRoot();
  std::string output;
  ASSERT_EQ(e2e::RunHeadlessGame(ntp.hostPort(), saves.path(), root / "tools" / "examples" / "skins.input", 10, output), 0)
      << output;
  std::ifstream in(saves.path().string() + "/skinsData.dat", std::ios::binary);
  ASSERT_TRUE(in) << output;
  // The empty braces make the end-of-stream iterator, so the whole file is read, line breaks
  // included.
  const std::string stored((std::istreambuf_iterator<char>(in)), {});
  // The stored text is encrypted, so it has to be decrypted with the default key before it can be
  // parsed as JSON.
  const auto skins = nlohmann::json::parse(DES::DecryptFromBase64(stored, SaveFiles::kDefaultKey));
  EXPECT_EQ(skins.at("npcSkinsID"), nlohmann::json::array({"skin-classic", "skin-summer"})) << output;
  EXPECT_EQ(skins.at("mirelCurrentSkinID"), "skin-summer") << output;
  std::ifstream tuningFile(root / "content" / "database" / "tuning.json");
  // The starting coins come from the content, so just the price of 40 is fixed here.
  const auto tuning = nlohmann::json::parse(tuningFile);
  EXPECT_EQ(Coins(e2e::ReadSave<PlayerData>(saves.path(), "/userPreferences.dat")),
            tuning.at("_SoftCurrency_StartCount").get<int>() - 40)
      << output;
}
#endif

}  // namespace
