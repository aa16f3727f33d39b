// The bonus-skin cycle after the last world: the extra quests' stars fill the progress, and the
// full progress grants the world's bonus skin once and closes the extra quests.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/database/content/NPCSkins.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "progression/skins/AllLevelsCompletedManager.h"
#include "progression/skins/UI_AllLevelsCompletedPopUp.h"
#include "progression/skins/UI_BonusSkinPopUp.h"
#include "progression/skins/builders/BonusSkinPopups.h"
#include "tests/progression/GameRoomFixture.h"

namespace {

using gameroom_test::GameRoom;

// Seaside's extra quests pay 45 and 50 stars (95 in all); its bonus skin is the golden one.
struct BonusRoom : GameRoom {
  // These are filled in by the constructor and never deleted here.
  AllLevelsCompletedManager* skins = nullptr;
  engine::GameObject* widget = nullptr;
  engine::Image* fill = nullptr;

  // The save is written first, then the manager gets its panel and fill image, and SetUp() comes
  // last, so whatever it sets off finds both the save and the widget in place.
  explicit BonusRoom(int stars, bool extraQuestsOpen = true) {
    Clock();
    Saved([&](UserPreferences& prefs) {
      PlayerData& player = *prefs.playerData();
      player._firstPlay = false;
      player._IsWorldConfigured = true;
      player._worldName = "Seaside";
      player.saveVersion = 1;
      player.FirstSetupCurrency(100, 10, 50);
      // Set after FirstSetupCurrency() has laid down the starting balances, so that the number of
      // stars given by the test is the one that stands.
      player._Currency[3]->_Count = stars;
      prefs.questData()->_canDoExtraWorldQuests = extraQuestsOpen;
      // The golden skin is left out, so every room starts with the bonus skin still to be earned.
      prefs.skinsData()->npcSkinsID = {"skin-classic"};
      prefs.skinsData()->mirelCurrentSkinID = "skin-classic";
      prefs.skinsData()->zaphelCurrentSkinID = "skin-classic";
    });
    skins = AllLevelsCompletedManager::Instance();
    widget = engine::GameObject::Create("SkinProgress");
    fill = engine::GameObject::Create("Fill", widget->transform())->AddComponent<engine::Image>();
    skins->_skinProgressPanel = widget;
    skins->_progressFillImage = fill;
    SetUp();
  }
};

TEST(AllLevelsCompletedManager, TheExtraQuestsStarsFillTheProgressAndFullProgressIsReadyToCollect) {
  struct Case {
    int stars;
    const char* text;
    float fill;
    bool ready;
  };
  // The text is the whole part of stars * 100 / 95: 45 gives 47.37 and shows 47%, 94 gives 98.95
  // and shows 98%. The text may pass 100% while the fill stays within 0 to 1.
  const Case cases[] = {
      {0, "0%", 0.0f, false},
      {45, "47%", 45.0f / 95.0f, false},  // the integer part, never rounded up
      {94, "98%", 94.0f / 95.0f, false},
      {95, "100%", 1.0f, true},
      {190, "200%", 1.0f, true},  // the bar stops at full
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stars);
    // A new room for each case, so that no balance or widget state carries over from the one
    // before.
    BonusRoom room(c.stars);
    room.skins->ShowSkinProgress();
    EXPECT_TRUE(room.widget->activeSelf());
    EXPECT_EQ(room.SkinProgressText(), c.text);
    EXPECT_FLOAT_EQ(room.fill->fillAmount(), c.fill);
    EXPECT_EQ(room.skins->SkinReadyToCollect(), c.ready);
  }
}

TEST(AllLevelsCompletedManager, TheWidgetShowsOnlyWhileTheExtraQuestsAreOpen) {
  // With 45 stars the open quests would show 47%, so it is the closed flag that hides the widget
  // here, not a lack of progress.
  BonusRoom room(45, false);
  room.skins->ShowSkinProgress();
  EXPECT_FALSE(room.widget->activeSelf());
}

TEST(AllLevelsCompletedManager, UnlockingGrantsTheWorldsBonusSkinOnceAndEndsTheExtraQuests) {
  BonusRoom room(95);
  room.skins->ShowSkinProgress();
  ASSERT_FALSE(room.skins->IsPlayerContainsExtraSkin());

  const NPCSkins* skin = room.skins->UnlockExtraSkin();
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->ID, "skin-golden");
  EXPECT_FALSE(room.widget->activeSelf());
  // Read back from the files rather than from memory, which shows that the unlock also saved its
  // changes. The new skin goes after the ones already owned.
  EXPECT_FALSE(room.File<QuestData>("/quest.dat")->_canDoExtraWorldQuests);
  EXPECT_EQ(room.File<SkinsData>("/skinsData.dat")->npcSkinsID, (std::vector<std::string>{"skin-classic", "skin-golden"}));
  EXPECT_TRUE(room.skins->IsPlayerContainsExtraSkin());

  // The stars are not topped up or reset by the test between the calls; what matters is that the
  // saved list stays the same.
  room.skins->UnlockExtraSkin();
  EXPECT_EQ(room.File<SkinsData>("/skinsData.dat")->npcSkinsID, (std::vector<std::string>{"skin-classic", "skin-golden"}))
      << "an owned bonus skin is not added twice";
}

// The popups as the game builds them: closing the all-worlds-completed popup leads to the bonus
// skin's popup while the skin is not owned, and that popup grants it once the stars suffice.
TEST(AllLevelsCompletedManager, ClosingTheLastTownsPopupShowsTheProgressAndAFullProgressGrantsTheSkin) {
  struct Case {
    int stars;
    bool granted;
  };
  for (const Case c : {Case{45, false}, Case{95, true}}) {
    SCOPED_TRACE(c.stars);
    BonusRoom room(c.stars);
    // Hidden beforehand, so that seeing it active further down proves the popups' path showed it.
    room.widget->SetActive(false);
    Skins::Builders::RegisterBonusSkinPopups(engine::Engine::Current());
    // The manager is given the keys of the two popups just registered; both must be set before the
    // first popup is asked for, since closing that one leads to the second.
    room.skins->_allLevelsCompletedPopUpTemplate = Skins::Builders::kAllLevelsCompletedPopUp;
    room.skins->_bonusSkinPopUp = Skins::Builders::kBonusSkinPopUp;

    room.skins->ShowAllWorldsCompletedPopUp();
    auto* done = engine::FindObjectOfType<UI_AllLevelsCompletedPopUp>();
    ASSERT_NE(done, nullptr);
    done->Close();
    // Closing takes effect over time, so the room runs for a second before the old popup must be
    // gone and the next one open.
    room.t.RunFor(1);
    EXPECT_EQ(engine::FindObjectOfType<UI_AllLevelsCompletedPopUp>(), nullptr);
    auto* bonus = engine::FindObjectOfType<UI_BonusSkinPopUp>();
    ASSERT_NE(bonus, nullptr);
    // The unlocked text and the locked text with its percentage exclude each other: 45 of 95 stars
    // shows the locked pair, 95 of 95 the unlocked text alone.
    EXPECT_EQ(bonus->_skinUnlockedTexts->gameObject()->activeSelf(), c.granted);
    EXPECT_EQ(bonus->_unlockSkinTexts->gameObject()->activeSelf(), !c.granted);
    EXPECT_EQ(bonus->_skinPercentProgress->gameObject()->activeSelf(), !c.granted);
    if (!c.granted) {
      EXPECT_EQ(bonus->_skinPercentProgress->text->text(), "47%");
    }
    // The test never calls UnlockExtraSkin() itself, so an owned skin here was granted by the
    // popup.
    EXPECT_EQ(room.skins->IsPlayerContainsExtraSkin(), c.granted);
    EXPECT_EQ(room.File<QuestData>("/quest.dat")->_canDoExtraWorldQuests, !c.granted);
    EXPECT_EQ(room.widget->activeSelf(), !c.granted) << "the widget shows while the extra quests go on";
    bonus->Close();
    room.t.RunFor(1);
    EXPECT_EQ(engine::FindObjectOfType<UI_BonusSkinPopUp>(), nullptr);

    // With the skin owned, the popup of the last town opens nothing more.
    if (c.granted) {
      // Goes on in the same room because it needs the skin granted above; at 45 stars the skin is
      // still not owned, so this step does not apply.
      room.skins->ShowAllWorldsCompletedPopUp();
      engine::FindObjectOfType<UI_AllLevelsCompletedPopUp>()->Close();
      room.t.RunFor(1);
      EXPECT_EQ(engine::FindObjectOfType<UI_BonusSkinPopUp>(), nullptr);
    }
  }
}

TEST(AllLevelsCompletedManager, AWorldWhoseExtraQuestsPayNoStarsCountsAsCollected) {
  // Seaside with its extra quests paying coins instead of stars.
  GameRoom plain;
  // A plain GameRoom is used because the content has to change before the clock and setup steps,
  // which BonusRoom runs in its constructor. The "-x" in an ID, as in quest-W2-x1, picks out the
  // extra quests of every world; only the currency changes, not the amounts.
  plain.EditContent("quests.json", [](nlohmann::json& j) {
    for (auto& quest : j["Items"])
      if (quest["ID"].get<std::string>().find("-x") != std::string::npos)
        for (auto& reward : quest["_Rewards"]) reward["_Currency"] = "currency-soft";
  });
  plain.Clock();
  plain.Saved([](UserPreferences& prefs) {
    prefs.playerData()->_firstPlay = false;
    prefs.playerData()->_IsWorldConfigured = true;
    prefs.playerData()->_worldName = "Seaside";
    prefs.playerData()->saveVersion = 1;
    prefs.questData()->_canDoExtraWorldQuests = true;
  });
  plain.SetUp();
  // With no stars to earn the total is zero, and the result must be a full 100 rather than a
  // division by zero. This value runs to 100, unlike the fill image's 0 to 1.
  EXPECT_FLOAT_EQ(AllLevelsCompletedManager::Instance()->GetSkinProgressPercent(), 100.0f);
  EXPECT_TRUE(AllLevelsCompletedManager::Instance()->SkinReadyToCollect());
}

}  // namespace
