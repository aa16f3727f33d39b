// The town background: its width and scroll limit per world and screen, and the reveal of a
// bought piece - its timings, what follows it, and input that always comes back.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/GameAction.h"
#include "core/database/EnumNames.h"
#include "core/save/records/QuestData.h"
#include "engine/core/Engine.h"
#include "engine/core/Templates.h"
#include "engine/ui/Screen.h"
#include "progression/StandInCalls.h"
#include "progression/levels/UILevel.h"
#include "progression/skins/AllLevelsCompletedManager.h"
#include "tests/progression/town/TownRoom.h"

namespace {

using towntest::TownRoom;

TEST(UIBackgroundScroll, TheScrollLimitFollowsTheScreenAndWhetherTheWorldIsTheFirst) {
  struct Case {
    int width, height;
    bool firstWorld;
    float limit;
  };
  const Case cases[] = {
      {1080, 1920, true, 1182.5f}, {1080, 1920, false, 1612.5f}, {1536, 2048, true, 920}, {1536, 2048, false, 1350},
  };
  TownRoom room;
  room.Start();
  auto& bg = *room.background;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + (c.firstWorld ? " first" : " later"));
    engine::Screen::SetResolution(c.width, c.height);
    bg.Init(room.World(c.firstWorld ? "Cottage" : "Seaside"));
    EXPECT_FLOAT_EQ(bg.backgroundMaxXPosition, c.limit);
    EXPECT_FLOAT_EQ(Background::UIBackgroundScroll::CalculateBackgroundMaxXPosition(c.firstWorld), c.limit);
    EXPECT_FLOAT_EQ(bg.rectTransform->sizeDelta().x, c.firstWorld ? bg.firstWorldWidth : bg.restWorldWidth);
  }
}

TEST(UIBackgroundScroll, AScrollPastTheLimitIsHeldAtItOnEitherSideAndNeverShowsPastTheTownsEnds) {
  TownRoom room;
  room.Start();
  auto& bg = *room.background;
  bg.Init(room.World("Cottage"));
  // The screen's limit (1182.5) would show 22.5 units past the first town's ends (3400 wide,
  // 1080 seen): the town's ends hold the view first.
  const float townEnds = (bg.firstWorldWidth - 1080) / 2;
  EXPECT_FLOAT_EQ(bg.ScrollLimit(), townEnds);
  for (float x : {5000.0f, -5000.0f}) {
    bg.rectTransform->SetLocalPosition({x, 12, 3});
    bg.scrollRect->onValueChanged.Invoke({0, 0});
    EXPECT_FLOAT_EQ(bg.rectTransform->localPosition().x, x > 0 ? townEnds : -townEnds);
    EXPECT_FLOAT_EQ(bg.rectTransform->localPosition().y, 12);
    EXPECT_FLOAT_EQ(bg.rectTransform->localPosition().z, 0);
  }
  bg.rectTransform->SetLocalPosition({300, 0, 0});
  bg.scrollRect->onValueChanged.Invoke({0, 0});
  EXPECT_FLOAT_EQ(bg.rectTransform->localPosition().x, 300);
  // A window on its side shows the whole town's width at its height: the town stays put.
  engine::Screen::SetResolution(1280, 720);
  room.t.Steps(2);
  EXPECT_FLOAT_EQ(bg.ScrollLimit(), 0);
  bg.scrollRect->onValueChanged.Invoke({0, 0});
  EXPECT_FLOAT_EQ(bg.rectTransform->localPosition().x, 0);
}

TEST(UIBackgroundScroll, ARevealTravelsToThePieceShowsItThenOffersTheNextWorldWithInputOffUntilItEnds) {
  TownRoom room;
  room.EditContent("tuning.json", [](nlohmann::json& j) { j["_levelUpDelay"] = 1; });
  room.Start();
  room.background->furnitureShowDelay = 1;
  int levelUps = 0;
  GameAction::TryLevelUp.Add([&] { ++levelUps; });
  room.background->moveDuration = 0.5f;
  int nextWorld = 0;
  GameAction::NextWorldUnlocked.Add([&] { ++nextWorld; });
  // The town is complete, and this is not the last world (set once the start's own check for a
  // complete town is over, so only the reveal offers the next world).
  room.t.RunFor(2.5);
  room.Player()._AllFurnituresBuild = true;
  Town::FurnitureInTown* piece = room.Piece("cottage-8");
  ASSERT_NE(piece, nullptr);
  ASSERT_EQ(piece->State(), Town::FurnitureInTownState::BEFORE);

  room.background->leftInset = 230;  // the feature buttons down the view's left edge
  GameAction::TownElementBought.Invoke(piece->townFurnishingObject());
  EXPECT_FALSE(room.InputOn());
  room.t.RunFor(0.5 + 0.25);  // the journey, then part of the pause before the reveal
  EXPECT_EQ(piece->State(), Town::FurnitureInTownState::BEFORE);
  // The town's last piece stands whole in view right of the feature buttons, the view held at
  // the town's end.
  auto edges = [](engine::Transform* t) {
    const auto corners = t->As<engine::RectTransform>()->GetWorldCorners();
    return std::pair{corners[0].x, corners[2].x};
  };
  const auto [viewLeft, viewRight] = edges(room.background->scrollRect->transform());
  const auto [pieceLeft, pieceRight] = edges(piece->transform());
  EXPECT_GE(pieceLeft, viewLeft + 230 - 1);
  EXPECT_LE(pieceRight, viewRight + 1);
  EXPECT_LE(std::fabs(room.background->rectTransform->anchoredPosition().x), room.background->ScrollLimit() + 0.01f);
  room.t.RunFor(0.875);
  EXPECT_EQ(piece->State(), Town::FurnitureInTownState::AFTER);
  EXPECT_FALSE(room.InputOn());
  EXPECT_EQ(nextWorld, 0);
  // A level-up when the player has one to gain, a level-up delay after the reveal; the next
  // world a delay after that.
  const bool levelUp = Level::UILevel::instance && Level::UILevel::instance->CanLevelUp();
  if (levelUp) {
    room.t.RunFor(1.0);
    EXPECT_EQ(levelUps, 1);
    EXPECT_EQ(nextWorld, 0);
  }
  room.t.RunFor(1.0);
  EXPECT_EQ(levelUps, levelUp ? 1 : 0);
  EXPECT_EQ(nextWorld, 1);
  EXPECT_FALSE(room.InputOn());
  room.t.RunFor(0.25);
  EXPECT_TRUE(room.InputOn());
  EXPECT_FALSE(room.background->IsRevealing());
}

// Each way a reveal can go wrong; input is back once it is over.
TEST(UIBackgroundScroll, InputComesBackWhenARevealMeetsAMissingSnapPointADestroyedPieceOrAStepThatThrows) {
  enum class Fault { NoSnapPoint, PieceDestroyed, StepThrows };
  for (Fault fault : {Fault::NoSnapPoint, Fault::PieceDestroyed, Fault::StepThrows}) {
    SCOPED_TRACE(static_cast<int>(fault));
    TownRoom room;
    room.Start();
    Town::FurnitureInTown* piece = room.Piece("cottage-2");
    ASSERT_NE(piece, nullptr);
    if (fault == Fault::NoSnapPoint) piece->_snapPoint = nullptr;
    if (fault == Fault::StepThrows)
      room.t->templates.Register(room.background->furnitureUnlockFxTemplate,
                                 [](engine::Transform*) -> engine::GameObject* { throw std::runtime_error("sparks failed"); });
    GameAction::OnFurnitureShown.Invoke(piece);
    EXPECT_FALSE(room.InputOn());
    if (fault == Fault::PieceDestroyed) {
      engine::Object::Destroy(piece->gameObject());
      room.Steps(1);
    }
    room.t.RunFor(5);
    EXPECT_TRUE(room.InputOn());
    EXPECT_FALSE(room.background->IsRevealing());
  }
}

TEST(UIBackgroundScroll, ARevealThatEndsTheLastWorldStartsTheExtraQuestsWithTheStarsCountersRefreshedAtZero) {
  TownRoom room;
  room.Start();
  room.t.RunFor(2.5);
  room.Player()._worldName = "Seaside";
  room.Player()._AllFurnituresBuild = true;
  room.SetStars(40);
  std::vector<int> starsShown;
  GameAction::CurrencyUIShouldRefresh.Add([&](CurrencyType type) {
    if (type == CurrencyType::STARS) starsShown.push_back(towntest::Stars(room.Player()));
  });
  // What the disk holds once the frame that tells the player has ended (a frame's saves land
  // together at its end): the extra quests and no stars, together.
  std::optional<int> starsOnDisk;
  bool extraQuestsOnDisk = false;
  bool popupShown = false;
  auto* skins = AllLevelsCompletedManager::Instance();
  room.t->templates.Register(skins->_allLevelsCompletedPopUpTemplate, [&](engine::Transform* parent) {
    room.calls.push_back("AllWorldsCompletedPopUp");
    popupShown = true;
    return engine::GameObject::Create("AllWorldsCompletedPopUp", parent);
  });
  Town::FurnitureInTown* piece = room.Town()->FurnituresInTown().front().get();
  GameAction::OnFurnitureShown.Invoke(piece);
  double played = 0;
  for (; !popupShown && played < 5; played += 1.0 / 60) room.t.Step(1.0f / 60);
  ASSERT_TRUE(popupShown);
  starsOnDisk = towntest::Stars(*room.File<PlayerData>("/userPreferences.dat"));
  extraQuestsOnDisk = room.File<QuestData>("/quest.dat")->_canDoExtraWorldQuests;
  room.t.RunFor(5 - played);

  EXPECT_TRUE(extraQuestsOnDisk);
  EXPECT_EQ(starsOnDisk, 0) << "the extra quests began with the town's stars still on the disk";
  EXPECT_EQ(towntest::Stars(room.Player()), 0);
  ASSERT_FALSE(starsShown.empty());
  EXPECT_EQ(starsShown.front(), 0);
  const auto quests = room.File<QuestData>("/quest.dat");
  EXPECT_TRUE(quests->_canDoExtraWorldQuests);
  EXPECT_TRUE(quests->_IsWhimQuestProgressSaveConfigured);  // started anew
  EXPECT_EQ(towntest::Stars(*room.File<PlayerData>("/userPreferences.dat")), 0);
  EXPECT_EQ(std::count(room.calls.begin(), room.calls.end(), "AllWorldsCompletedPopUp"), 1);
  EXPECT_TRUE(room.InputOn());
}

}  // namespace
