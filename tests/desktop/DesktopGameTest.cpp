// The whole game in its window on a virtual display, against a real NTP server on loopback:
// the loading screen shows, the game room is set up behind it, and every frame the test keeps
// is saved as a picture in the build folder (tools/screenshots copies them to docs/) and read
// by the theme's legibility check.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <SDL2/SDL.h>

#include "app/DesktopRunner.h"
#include "app/GameScenes.h"
#include "board/BoardLinks.h"
#include "board/bagbar/UIBags.h"
#include "board/builders/MergeScreenBuilder.h"
#include "board/grids/WorldMergingGridController.h"
#include "board/mergescreen/MergingController.h"
#include "board/items/ItemManager.h"
#include "board/tiles/WorldTileManager.h"
#include "core/database/content/Item.h"
#include "core/save/records/GridsSave.h"
#include "core/scenes/LoadingController.h"
#include "engine/input/ScriptedInput.h"
#include "engine/render/LegibilityCheck.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Screen.h"
#include "progression/GameManager.h"
#include "tests/desktop/KeptFrames.h"
#include "progression/quests/WhimSpeechBubble.h"
#include "screens/infostrip/UIInfo.h"
#include "screens/infostrip/UIInfo_Variant.h"
#include "screens/quests/UIQuestList.h"
#include "screens/quests/UIQuestListItem.h"
#include "progression/npc/BubbleCurrencyGeneration.h"
#include "progression/npc/NPCInTown.h"
#include "tests/desktop/GameWindowTest.h"
#include "tests/support/SavedFiles.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestPeers.h"

namespace {

struct DesktopGameTest : testsupport::LanguageWindowTest {};

constexpr std::uint32_t kClear = 0x1A1633FF;  // the window's clear colour (the theme's)

bool Near(std::uint32_t a, std::uint32_t b) {
  for (int shift = 0; shift <= 24; shift += 8)
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 3) return false;
  return true;
}

using testsupport::Keep;
using testsupport::Shot;

TEST_P(DesktopGameTest, TheWindowShowsTheLoadingScreenThenTheGameRoomSetUpBehindIt) {
  testsupport::TestEngine t;
  UseLocalClock(t);
  app::DesktopGame game(*t);
  EXPECT_EQ(engine::Screen::width(), 540);
  EXPECT_EQ(engine::Screen::height(), 960);
  app::RegisterGameScenes(*t);
  t->scenes.LoadScene(0);
  auto frame = [&] {
    game.PumpEvents();
    t.Step();
  };
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) frame();
  };

  Game::LoadingController* loading = nullptr;
  for (int i = 0; i < 3000 && !(loading && loading->IsShowing()); ++i) {
    frame();
    loading = engine::FindObjectOfType<Game::LoadingController>();
  }
  ASSERT_TRUE(loading && loading->IsShowing());
  // The start-up is quick on loopback: the screen fades in and may hide before it is fully
  // opaque, so the frame kept is the most opaque one it showed.
  engine::Picture shown;
  float best = -1;
  std::vector<engine::LegibilityFinding> shownFindings;
  for (int i = 0; i < 600 && loading->IsShowing(); ++i) {
    auto* group = engine::FindObjectOfType<engine::CanvasGroup>();
    if (group && group->alpha() > best) {
      best = group->alpha();
      shown = game.Screenshot();
      shownFindings = game.CheckLastFrame();
    }
    frame();
  }
  ASSERT_EQ(shown.width, 540);
  ASSERT_EQ(shown.height, 960);
  EXPECT_TRUE(engine::SdlRenderer::Save(shown, Shot("loading-fade.png")));
  EXPECT_TRUE(shownFindings.empty()) << engine::Describe(shownFindings);
  // The loading screen's picture fills the window: a dusk sky, a title and a bar.
  EXPECT_FALSE(Near(shown.At(270, 300), kClear)) << std::hex << shown.At(270, 300);
  EXPECT_GE(shown.DistinctColors(), 32);

  GamePlay::GameManager* manager = nullptr;
  for (int i = 0; i < 4000; ++i) {
    frame();
    manager = engine::FindObjectOfType<GamePlay::GameManager>();
    engine::Scene* active = t->scenes.GetActiveScene();
    if (manager && manager->Initialized() && active && active->name() == "GameRoom" && !loading->IsShowing()) break;
  }
  ASSERT_TRUE(manager && manager->Initialized());
  ASSERT_FALSE(loading->IsShowing());
  for (int i = 0; i < 120; ++i) frame();  // past the fade-out
  engine::Picture room = game.Screenshot();
  Keep(game, room, "merge-screen.png", frames);
  ASSERT_EQ(room.width, 540);
  // The merge screen opens behind the loading screen: its grid of tiles and items fills the
  // middle of the window.
  EXPECT_FALSE(Near(room.At(270, 480), kClear)) << std::hex << room.At(270, 480);
  EXPECT_GE(room.DistinctColors(), 32);

  // The player merges two equal items with the mouse: press on one, move across, release on the
  // other.
  auto* grid = dynamic_cast<Grids::WorldMergingGridController*>(BoardLinks::Current().worldGrid());
  ASSERT_NE(grid, nullptr);
  Grids::WorldTileManager *from = nullptr, *to = nullptr;
  for (auto* a : grid->GetAllTiles())
    for (auto* b : grid->GetAllTiles())
      if (!from && a != b && a->TileState() == Grids::WorldGridTileState::ITEM &&
          b->TileState() == Grids::WorldGridTileState::ITEM && a->AttachedItem() && b->AttachedItem() &&
          a->AttachedItem()->Item() == b->AttachedItem()->Item() && !a->AttachedItem()->Item()->IsMaxMerge()) {
        from = a;
        to = b;
      }
  ASSERT_NE(from, nullptr);
  const ::Item* merged = from->AttachedItem()->Item()->MergeItem();
  const engine::Vec2 a = engine::ScriptedInput::ScreenPointOf(*from->TileObject());
  const engine::Vec2 b = engine::ScriptedInput::ScreenPointOf(*to->TileObject());
  auto mouse = [&](Uint32 type, engine::Vec2 at) {
    SDL_Event ev{};
    ev.type = type;
    const int x = static_cast<int>(at.x), y = engine::Screen::height() - static_cast<int>(at.y);  // SDL counts from the top
    if (type == SDL_MOUSEMOTION) {
      ev.motion.x = x;
      ev.motion.y = y;
    } else {
      ev.button.button = SDL_BUTTON_LEFT;
      ev.button.x = x;
      ev.button.y = y;
    }
    SDL_PushEvent(&ev);
    frame();
  };
  mouse(SDL_MOUSEBUTTONDOWN, a);
  for (int i = 1; i <= 8; ++i) mouse(SDL_MOUSEMOTION, {a.x + (b.x - a.x) * i / 8.0f, a.y + (b.y - a.y) * i / 8.0f});
  mouse(SDL_MOUSEBUTTONUP, b);
  for (int i = 0; i < 24; ++i) frame();
  Keep(game, game.Screenshot(), "merge-burst.png", frames);  // the burst of sparks over the merged item
  // The merged item is the selected one: its tile's ring has grown in.
  engine::Transform* ring = to->transform()->Find("Selected");
  ASSERT_NE(ring, nullptr);
  EXPECT_GT(ring->localScale().x, 0.8f);
  for (int i = 0; i < 96; ++i) frame();
  ASSERT_NE(to->AttachedItem(), nullptr);
  EXPECT_EQ(to->AttachedItem()->Item(), merged);
  const Vector2Int index = to->TileIndex();
  // The grids file on disk holds the merge result at the target tile.
  const auto onDisk = testsupport::ReadSavedFile<GridsSave>(t->app.persistentDataPath + "/gridsData.dat");
  ASSERT_TRUE(onDisk);
  bool saved = false;
  for (const auto& row : onDisk->_WorldGridTileSave->_GridTilesForSave)
    if (row->_Index == index) saved = row->_ItemID == merged->ID;
  EXPECT_TRUE(saved);
  Keep(game, game.Screenshot(), "after-merge.png", frames);
  // The strip under the grid tells what the merge made and offers to throw it away.
  ASSERT_NE(UI::Info::UIInfo::Instance.get(), nullptr);
  UI::Info::UIInfo_Variant* strip = UI::Info::UIInfo::Instance->currentVariant();
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->GetInfoType(), UI::Info::InfoType::LEVEL_BELOW_THREE);
  EXPECT_NE(strip->_RightTrashButton, nullptr);
  Keep(game, game.Screenshot(), "strip-item.png", frames);

  // Two clicks on the middle bag of the bar: the first selects it, the second drops an item onto
  // the first free tile.
  UIBags* bar = UIBags::Find();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(bar->GetBag(1), nullptr);
  const engine::Vec2 bag = engine::ScriptedInput::ScreenPointOf(*bar->GetBag(1)->gameObject());
  auto* freeTile = grid->GetRandomEmptyTile();
  ASSERT_NE(freeTile, nullptr);
  for (int click = 0; click < 2; ++click) {
    mouse(SDL_MOUSEBUTTONDOWN, bag);
    for (int i = 0; i < 6; ++i) frame();
    mouse(SDL_MOUSEBUTTONUP, bag);
    for (int i = 0; i < 30; ++i) frame();
    if (click == 0) {
      Keep(game, game.Screenshot(), "after-bag-tap.png", frames);
      // The strip names the chosen bag and the chains it drops.
      EXPECT_EQ(UI::Info::UIInfo::Instance->currentVariant()->GetInfoType(), UI::Info::InfoType::ITEM_GENERATOR_INFO);
      Keep(game, game.Screenshot(), "strip-generator.png", frames);
      // The chosen bag wears the ring; the others do not.
      for (int i = 0; i < Grids::MergeScreenBuilder::kBagSlots; ++i) {
        UIBag* slot = bar->GetBag(i);
        engine::Transform* bagRing = slot ? slot->transform()->Find("SelectionRing") : nullptr;
        ASSERT_NE(bagRing, nullptr) << i;
        EXPECT_EQ(bagRing->gameObject()->activeSelf(), i == 1) << i;
      }
    }
  }
  for (int i = 0; i < 120 && !freeTile->AttachedItem(); ++i) frame();
  EXPECT_NE(freeTile->AttachedItem(), nullptr);
  for (int i = 0; i < 120; ++i) frame();  // past the item's flight
  Keep(game, game.Screenshot(), "after-drop.png", frames);
  for (const auto& line : t.log().Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;

  // The quest giver beside the grid asks for its quest's items in its speech bubble.
  auto* merging = engine::FindObjectOfType<MergingController>();
  ASSERT_NE(merging, nullptr);
  auto* speech = dynamic_cast<Quests::WhimSpeechBubble*>(merging->whimSpeechBubble());
  ASSERT_NE(speech, nullptr);
  ASSERT_NE(speech->currentBubble(), nullptr);
  EXPECT_NE(speech->currentBubble()->_WhimSpeechBubbleItems[0]->ItemImage->sprite(), nullptr);
  Keep(game, game.Screenshot(), "quest-bubble.png", frames);

  // The quest list opens from its button with a row per quest in progress, and closes again.
  const engine::Vec2 questsButton = engine::ScriptedInput::ScreenPointOf(*merging->questListButton()->gameObject());
  mouse(SDL_MOUSEBUTTONDOWN, questsButton);
  mouse(SDL_MOUSEBUTTONUP, questsButton);
  for (int i = 0; i < 90; ++i) frame();
  auto* list = Quests::UIQuestList::Instance.get();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Rows().size(), 3u);
  Keep(game, game.Screenshot(), "quest-list.png", frames);
  const engine::Vec2 close = engine::ScriptedInput::ScreenPointOf(*list->closeButton()->gameObject());
  mouse(SDL_MOUSEBUTTONDOWN, close);
  mouse(SDL_MOUSEBUTTONUP, close);
  for (int i = 0; i < 90; ++i) frame();
  EXPECT_EQ(Quests::UIQuestList::Instance.get(), nullptr);

  // Back to the town: the merge screen closes and the home buttons show over the town.
  const engine::Vec2 town = engine::ScriptedInput::ScreenPointOf(*merging->_backToTownButton->gameObject());
  mouse(SDL_MOUSEBUTTONDOWN, town);
  mouse(SDL_MOUSEBUTTONUP, town);
  for (int i = 0; i < 180; ++i) frame();
  Keep(game, game.Screenshot(), "town-screen.png", frames);

  // The town's characters stand there with their coin bubbles; Mirel's first one fills within
  // seconds and turns into a button with her coins on it.
  Town::NPCInTown* mirel = nullptr;
  for (auto* character : engine::FindObjectsOfType<Town::NPCInTown>())
    if (character->NPC() && character->NPC()->ID == "npc-mirel") mirel = character;
  ASSERT_NE(mirel, nullptr);
  EXPECT_EQ(engine::FindObjectsOfType<Town::NPCInTown>().size(), 3u);
  for (int i = 0; i < 4000 && !mirel->BubbleCurrencyGeneration()->readyToTake(); ++i) frame();
  EXPECT_TRUE(mirel->BubbleCurrencyGeneration()->readyToTake());
  for (int i = 0; i < 60; ++i) frame();
  Keep(game, game.Screenshot(), "town-characters.png", frames);
}

TEST_P(DesktopGameTest, WhileTheClockWaitsForNetworkTimeTheLoadingScreenShowsTitleBarAndText) {
  testsupport::TestEngine t;
  // No time source answers: the game waits behind its loading screen, fully faded in.
  t->settings.Set("time.ntpHost", "127.0.0.1:9");
  t->settings.Set("time.worldTimeUrl", "http://127.0.0.1:9/");
  t->app.systemLanguage = GetParam();
  t->settings.Set("consent.standIn.required", false);
  app::DesktopGame game(*t);
  app::RegisterGameScenes(*t);
  t->scenes.LoadScene(0);
  auto frame = [&] {
    game.PumpEvents();
    t.Step();
  };
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) frame();
  };
  Game::LoadingController* loading = nullptr;
  engine::CanvasGroup* group = nullptr;
  for (int i = 0; i < 3000 && !(group && group->alpha() >= 1); ++i) {
    frame();
    loading = engine::FindObjectOfType<Game::LoadingController>();
    group = loading && loading->IsShowing() ? loading->_canvasGroup.get() : nullptr;
  }
  ASSERT_TRUE(group && group->alpha() >= 1);
  for (int i = 0; i < 60; ++i) frame();
  ASSERT_TRUE(loading->IsShowing());
  const engine::Picture shown = game.Screenshot();
  Keep(game, shown, "loading-screen.png", frames);
  EXPECT_GE(shown.DistinctColors(), 32);
  // The title, the bar and the word under way are all on screen.
  bool titled = false, loadingWord = false;
  for (auto* text : engine::FindObjectsOfType<engine::Text>()) {
    titled = titled || text->text() == "Lanternfield";
    loadingWord = loadingWord || text->text() == (GetParam() == "Polish" ? "Wczytywanie..." : "Loading...");
  }
  EXPECT_TRUE(titled);
  EXPECT_TRUE(loadingWord);
  EXPECT_TRUE(loading->_progressBar && loading->_progressBar->activeInHierarchy());
}

TEST_P(DesktopGameTest, ABannerAcrossTheTopSaysProgressIsNotSavedWhileTheFolderCannotBeWritten) {
  testsupport::TestEngine t;
  UseLocalClock(t);
  // Folders where the files' temporary copies go: no save file can be written.
  for (const char* name : {"userPreferences", "tutorial", "gridsData", "quest", "npc", "townTasks", "spawner",
                           "collectedItemData", "skinsData", "shopData", "wheelOfFortuneData", "dailyQuests",
                           "miniGames", "halloween"})
    std::filesystem::create_directory(testsupport::SaveTemporaryPath(t.dataDir(), "/" + std::string(name) + ".dat"));
  app::DesktopGame game(*t);
  app::RegisterGameScenes(*t);
  t->scenes.LoadScene(0);
  auto frame = [&] {
    game.PumpEvents();
    t.Step();
  };
  auto frames = [&](int n) {
    for (int i = 0; i < n; ++i) frame();
  };
  for (int i = 0; i < 4000; ++i) {
    frame();
    auto* manager = GamePlay::GameManager::Instance.get();
    auto* loading = engine::FindObjectOfType<Game::LoadingController>();
    if (manager && manager->Initialized() && loading && !loading->IsShowing()) break;
  }
  for (int i = 0; i < 120; ++i) frame();
  engine::Picture shot = game.Screenshot();
  Keep(game, shot, "save-failure-banner.png", frames);
  // The banner's red, well apart from the room under it, at the top edge and not below it.
  auto red = [](std::uint32_t c) {
    const int r = static_cast<int>((c >> 24) & 0xFF), g = static_cast<int>((c >> 16) & 0xFF);
    return r > 120 && r - g > 60;
  };
  EXPECT_TRUE(red(shot.At(20, 4))) << std::hex << shot.At(20, 4);
  // Under it, between the counters and the quest giver, the meadow shows (the energy counter's
  // orange bolt sits further left).
  EXPECT_FALSE(red(shot.At(270, 150))) << std::hex << shot.At(270, 150);
}

TEST(DesktopGameStartTest, WithoutADisplayTheGameSaysSoAndPointsToHeadless) {
  testpeers::TempDir data;
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(LF_GAME_BINARY) +
                              " --data-dir " + data.path().string() + " 2>&1";
  std::string output;
  EXPECT_EQ(testpeers::RunCommand(command, output), 1) << output;
  EXPECT_NE(output.find("cannot open a window"), std::string::npos) << output;
  EXPECT_NE(output.find("--headless"), std::string::npos) << output;
}

TEST(DesktopGameStartTest, AWrongRendererSettingStopsTheStartAndNamesTheChoices) {
  testpeers::TempDir data;
  const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(LF_GAME_BINARY) +
                              " --data-dir " + data.path().string() + " --set render.driver=fast 2>&1";
  std::string output;
  EXPECT_EQ(testpeers::RunCommand(command, output), 2) << output;
  EXPECT_NE(output.find("the setting \"render.driver\" cannot be used"), std::string::npos) << output;
  EXPECT_NE(output.find("auto, software, accelerated"), std::string::npos) << output;
}

INSTANTIATE_TEST_SUITE_P(Languages, DesktopGameTest, testsupport::kLanguages, testsupport::LanguageName);

}  // namespace
