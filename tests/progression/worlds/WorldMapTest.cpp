// The world map: one entry per world in play order with the look of its state, the time each
// finished world took, the names of date entries saved without a world, and the town view of an
// earlier world.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/database/content/World.h"
#include "core/localization/Localization.h"
#include "core/time/DateTimeHelper.h"
#include "engine/core/Templates.h"
#include "engine/time/TimeSpan.h"
#include "progression/worlds/UI_WorldCompleted.h"
#include "progression/worlds/UI_WorldMapList.h"
#include "progression/worlds/UI_WorldMapListPart.h"
#include "progression/worlds/WorldsLinks.h"
#include "progression/worlds/builders/WorldScreens.h"
#include "tests/progression/GameRoomFixture.h"

namespace {

using gameroom_test::GameRoom;
using Worlds::WorldMapSpriteType;

// Each unit is cut down, not rounded. In the first case 93940 seconds hold one day, leaving 7540;
// that holds two hours, leaving 340, which is five minutes with 40 seconds dropped.
TEST(WorldMap, TimeTextShowsWholeDaysThenTheHoursAndMinutesLeftOver) {
  struct Case {
    double seconds;
    const char* text;
  };
  // The last two cases guard against rounding up: 59 seconds must not become a minute, and one
  // second short of four days must not carry over into the days.
  const Case cases[] = {
      {86400 + 2 * 3600 + 5 * 60 + 40, "1d 2h 5m"},
      {26 * 3600, "1d 2h 0m"},
      {59, "0d 0h 0m"},
      {3 * 86400 + 23 * 3600 + 59 * 60 + 59, "3d 23h 59m"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(UI_WorldMapListPart::FormatTimeText(engine::TimeSpan::FromSeconds(c.seconds)), c.text) << c.seconds;
}

// The constructor prepares the content, clock, templates and links but does not call SetUp. Each
// test calls that itself before it touches the player or the town data.
struct MapRoom : GameRoom {
  // Pieces bought and pieces in all, as the map asks for them through the link. With 3 and 8 the
  // entry of the world in play reads "3/8".
  std::pair<int, int> progress{3, 8};

  // `content` edits the shipped content before the game starts.
  explicit MapRoom(const std::function<void(MapRoom&)>& content = {}) {
    // A default-made function is empty and tests false, so a room without content edits skips the
    // call.
    if (content) content(*this);
    Clock();
    Worlds::Builders::RegisterWorldTemplates(engine::Engine::Current());
    Worlds::WorldsLinks::Current().currentTownProgress = [this] { return progress; };
  }
  // Sets the two flags that decide an entry's look: configured and complete is a completed world,
  // configured alone is an unlocked one, and neither is a locked one. The assertion leaves only
  // this helper when the furnishing has no data; the calling test goes on.
  void TownState(const std::string& furnishing, bool configured, bool complete) {
    auto data = Prefs().townTasksDatas()->GetCurrentTownTasksData(furnishing);
    ASSERT_TRUE(data) << furnishing;
    data->_IsConfigured = configured;
    data->_TownTaskSave->_IsAllCompleted = complete;
  }
  // The start is turned into text here, while the end is stored as given, so a test can pass an
  // empty end for a world that is not finished.
  void Dates(const std::string& world, engine::DateTime start, std::string end) {
    auto entry = std::make_shared<WorldDateData>(world, DateTimeHelper::DateTimeToText(start));
    entry->EndDate = std::move(end);
    auto& dates = Player()._worldsDatesDatas;
    // Removes the world's earlier entry first, so the world has one date entry. The new one goes
    // to the back of the list, where a test can reach it to alter it.
    std::erase_if(dates, [&](const auto& d) { return d && d->WorldID == world; });
    dates.push_back(entry);
  }
  // Runs two frames before handing out the list, so the checks see the entries after the map's
  // first updates. A test that must look earlier instantiates the map itself.
  UI_WorldMapList* Open() {
    auto* go = engine::Instantiate(Worlds::Builders::kWorldMap, nullptr);
    Steps(2);
    return go->GetComponent<UI_WorldMapList>();
  }
};

TEST(WorldMap, EntriesShowACompletedWorldWithItsTimeAndTheWorldInPlayWithItsTown) {
  MapRoom room;
  room.SetUp();
  room.Player()._worldName = "Seaside";
  room.TownState("furnishing-cottage", true, true);
  room.TownState("furnishing-seaside", true, false);
  // The start lies three days back but the end comes 1 day, 2 hours, 5 minutes and 40 seconds
  // after it. The expected text therefore proves that the time is end minus start, not now minus
  // start.
  const engine::DateTime start = room.Now() - engine::TimeSpan::FromDays(3);
  room.Dates("Cottage", start,
             DateTimeHelper::DateTimeToText(start + engine::TimeSpan::FromSeconds(86400 + 2 * 3600 + 5 * 60 + 40)));
  room.Dates("Seaside", start, "");

  UI_WorldMapList* map = room.Open();
  ASSERT_EQ(map->parts.size(), 2u);
  UI_WorldMapListPart& cottage = *map->parts[0].Part;
  UI_WorldMapListPart& seaside = *map->parts[1].Part;
  EXPECT_EQ(cottage.gameObject()->name(), "WorldMapPartLeft");
  EXPECT_EQ(seaside.gameObject()->name(), "WorldMapPartRight");

  EXPECT_EQ(cottage.worldID, "Cottage");
  EXPECT_EQ(cottage.worldTitle->text(), "Cottage");
  EXPECT_EQ(cottage.worldImage->sprite(), room.World("Cottage")->MapSprite(WorldMapSpriteType::COMPLETED_MAP));
  EXPECT_TRUE(cottage.presets.completedObj->activeSelf());
  EXPECT_FALSE(cottage.presets.unlockedObj->activeSelf());
  EXPECT_FALSE(cottage.presets.lockedObj->activeSelf());
  EXPECT_TRUE(cottage.panelWithTime->activeSelf());
  EXPECT_EQ(cottage.timeText->text(), "1d 2h 5m");
  EXPECT_TRUE(cottage.btnView->activeSelf());

  EXPECT_EQ(seaside.worldImage->sprite(), room.World("Seaside")->MapSprite(WorldMapSpriteType::UNLOCKED_MAP));
  EXPECT_TRUE(seaside.presets.unlockedObj->activeSelf());
  EXPECT_FALSE(seaside.presets.lockedObj->activeSelf());
  EXPECT_FALSE(seaside.panelWithTime->activeSelf());
  EXPECT_EQ(seaside.unlockedData.text->text(), "3/8");
  // The fill is the same pair as a fraction: 3 / 8 = 0.375.
  EXPECT_FLOAT_EQ(seaside.unlockedData.fill->fillAmount(), 0.375f);
  // The last world has nothing finished to look at.
  EXPECT_FALSE(seaside.btnView->activeSelf());

  // The coming-soon entry closes the list.
  engine::Transform* content = cottage.transform()->parent();
  // The closing entry is found through the shared parent, because it is not one of the map's
  // parts.
  EXPECT_EQ(content->GetChild(content->childCount() - 1)->gameObject()->name(), "ComingSoon");
}

TEST(WorldMap, AStartDateTheRecordNeverGotOrCannotReadShowsAsUnknownNotAsYearOne) {
  for (const char* start : {"", "the day the dog ate the calendar"}) {
    SCOPED_TRACE(start);
    MapRoom room;
    room.SetUp();
    room.TownState("furnishing-cottage", true, true);
    room.TownState("furnishing-seaside", false, false);
    room.Dates("Cottage", room.Now(), DateTimeHelper::DateTimeToText(room.Now()));
    // Overwrites the valid start that Dates has just stored at the back. The end stays readable,
    // so the unknown text can come only from the start.
    room.Player()._worldsDatesDatas.back()->StartDate = start;
    UI_WorldMapList* map = room.Open();
    EXPECT_EQ(map->parts[0].Part->timeText->text(), Localization::GetTranslation("WORLD_TIME_UNKNOWN"));
  }
}

TEST(WorldMap, AWorldNeverEnteredIsLockedAndACompletedWorldWithoutEndDateCountsUpToNow) {
  MapRoom room;
  room.SetUp();
  room.TownState("furnishing-cottage", true, true);
  room.TownState("furnishing-seaside", false, false);
  // An empty end makes the map count up to the present: 50 hours are two whole days and two hours.
  room.Dates("Cottage", room.Now() - engine::TimeSpan::FromHours(50), "");

  UI_WorldMapList* map = room.Open();
  ASSERT_EQ(map->parts.size(), 2u);
  EXPECT_EQ(map->parts[0].Part->timeText->text(), "2d 2h 0m");
  UI_WorldMapListPart& seaside = *map->parts[1].Part;
  EXPECT_EQ(seaside.worldImage->sprite(), room.World("Seaside")->MapSprite(WorldMapSpriteType::LOCKED_MAP));
  EXPECT_TRUE(seaside.presets.lockedObj->activeSelf());
  EXPECT_FALSE(seaside.presets.unlockedObj->activeSelf());
  EXPECT_FALSE(seaside.presets.completedObj->activeSelf());
  EXPECT_FALSE(seaside.panelWithTime->activeSelf());
}

TEST(WorldMap, FiveWorldsAlternateLeftAndRightAndOnlyTheLastHasNoViewButton) {
  MapRoom room([](MapRoom& r) {
    r.EditContent("worlds.json", [](nlohmann::json& worlds) {
    auto& items = worlds["Items"];
    // A copy, not a reference: push_back may move the array's elements, which would leave a
    // reference to the second world dangling.
    const nlohmann::json second = items[1];
    for (int i = 3; i <= 5; ++i) {
      // Each added world keeps the second world's other fields and differs in id, name and
      // furnishing id. Two shipped worlds and numbers 3 to 5 make five.
      nlohmann::json w = second;
      w["ID"] = "W" + std::to_string(i);
      w["Name"] = "World" + std::to_string(i);
      w["townFurnisingId"] = "furnishing-" + std::to_string(i);
      items.push_back(w);
    }
    });
  });
  room.SetUp();
  UI_WorldMapList* map = room.Open();
  ASSERT_EQ(map->parts.size(), 5u);
  for (std::size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const UI_WorldMapListPart& part = *map->parts[i].Part;
    EXPECT_EQ(part.gameObject()->name(), i % 2 == 0 ? "WorldMapPartLeft" : "WorldMapPartRight");
    EXPECT_EQ(part.btnView->activeSelf(), i != 4);
    // The place among the siblings equals the index, so the entries also stand in play order on
    // screen, not only in the list.
    EXPECT_EQ(part.transform()->GetSiblingIndex(), static_cast<int>(i));
  }
}

TEST(WorldMap, DateEntriesSavedWithoutAWorldAreNamedAfterTheWorldsAtTheirPlace) {
  MapRoom room;
  room.SetUp();
  auto& dates = room.Player()._worldsDatesDatas;
  // Cleared so that the two nameless entries hold places 0 and 1, which are the places of Cottage
  // and Seaside.
  dates.clear();
  dates.push_back(std::make_shared<WorldDateData>("", "4/1/2026 10:00:00 AM"));
  dates.push_back(std::make_shared<WorldDateData>("", "4/3/2026 10:00:00 AM"));
  // Read before any frame: the repair writes the player file itself, not some later write.
  engine::Instantiate(Worlds::Builders::kWorldMap, nullptr);
  const auto saved = room.File<PlayerData>("/userPreferences.dat");
  ASSERT_EQ(saved->_worldsDatesDatas.size(), 2u);
  EXPECT_EQ(saved->_worldsDatesDatas[0]->WorldID, "Cottage");
  EXPECT_EQ(saved->_worldsDatesDatas[1]->WorldID, "Seaside");
  // The repair fills in the missing world and leaves the saved date as it was.
  EXPECT_EQ(saved->_worldsDatesDatas[1]->StartDate, "4/3/2026 10:00:00 AM");
}

TEST(WorldMap, TheViewButtonOfTheWorldInPlayClosesTheMap) {
  MapRoom room;
  room.SetUp();
  // A Ref tests false once its object is destroyed, so it can be checked after the map closes,
  // where a plain pointer would dangle.
  engine::Ref<UI_WorldMapList> map = room.Open();
  map->parts[0].Part->OnButtonPressed();
  room.Steps(1);
  EXPECT_FALSE(map);
  EXPECT_EQ(engine::FindObjectOfType<UI_WorldCompleted>(), nullptr);
}

// The town of another world, built by the town for viewing: every piece built, no characters,
// and gone again with the current world's town back when the view closes.
TEST(WorldMap, TheViewOfAnotherWorldsTownShowsItBuiltAndLeavesNothingBehindWhenClosed) {
  MapRoom room;
  room.SetUp();
  room.Player()._worldName = "Seaside";
  std::vector<std::string> town;
  engine::Ref<engine::GameObject> built;
  auto& links = Worlds::WorldsLinks::Current();
  // Calls done before returning, so the view gets its town within the create call itself. The
  // links below add to the same list, which makes the order of the steps checkable.
  links.createTownInstanceForWorldView = [&](const std::string& world, std::function<void(engine::GameObject*)> done) {
    town.push_back("create " + world);
    built = engine::GameObject::Create("ViewedTown");
    done(built.get());
  };
  links.hideTownCharacters = [&](engine::GameObject* go) { town.push_back("hide characters " + go->name()); };
  links.unlockAllFurnitures = [&](engine::GameObject* go) { town.push_back("all furniture " + go->name()); };
  links.unloadTown = [&] { town.push_back("unload"); };

  UI_WorldMapList* map = room.Open();
  // Seaside is in play, so the button of Cottage opens a view instead of just closing the map. The
  // loading screen is up as soon as the press returns.
  map->parts[0].Part->OnButtonPressed();
  EXPECT_TRUE(room.Loading().IsShowing());
  engine::Ref<UI_WorldCompleted> view = engine::FindObjectOfType<UI_WorldCompleted>();
  ASSERT_TRUE(view);
  ASSERT_TRUE(room.StepUntil([&] { return !room.Loading().IsShowing(); }));
  // The town is made first, since hiding the characters and building the furniture both act on the
  // object that it handed back.
  EXPECT_EQ(town, (std::vector<std::string>{"create Cottage", "hide characters ViewedTown", "all furniture ViewedTown"}));
  EXPECT_EQ(view->worldName->text(), "Cottage");
  EXPECT_TRUE(built);

  // Closing happens in stages: one frame later the town object is gone and unload has been called,
  // while the view itself may take up to 20 steps to disappear.
  view->Close();
  room.Steps(1);
  EXPECT_FALSE(built);
  EXPECT_EQ(town.back(), "unload");
  ASSERT_TRUE(room.StepUntil([&] { return !view; }, 20));
  // Counted only after the view is gone, so a second unload during its own removal would show.
  EXPECT_EQ(std::count(town.begin(), town.end(), "unload"), 1);
}

TEST(WorldMap, AViewWithNoTownToBuildStillLeavesTheLoadingScreen) {
  MapRoom room;
  room.SetUp();
  room.Player()._worldName = "Seaside";
  UI_WorldMapList* map = room.Open();
  // This test sets no link that builds a town. The loading screen must still go away within the 40
  // steps allowed, so its end cannot depend on a town being delivered.
  map->parts[0].Part->OnButtonPressed();
  EXPECT_TRUE(room.StepUntil([&] { return !room.Loading().IsShowing(); }, 40));
}

}  // namespace
