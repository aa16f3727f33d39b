// A frame of the game with one of its windows open, as a player opens it with the tutorials off:
// the quest list from the merge screen's button; the shop, the skins and the collection book from
// the town's buttons; the town's task list from the way home. Each waits until its window has
// settled (its cards made, its animations over), then times frames; "pct_of_120Hz" is the share
// of a 120 Hz frame, "x_empty_frame" the ratio to a frame of an empty engine.
#include <benchmark/benchmark.h>

#include <functional>

#include "bench/support/BenchGame.h"
#include "board/mergescreen/MergingController.h"
#include "core/UI_Actions.h"
#include "engine/core/Engine.h"
#include "progression/GameManager.h"
#include "progression/skins/UI_SkinsPanel.h"
#include "screens/collection/UICollection.h"
#include "screens/quests/UIQuestList.h"
#include "screens/town/UITownTasksList.h"
#include "screens/ui/UIController.h"
#include "shop/ui/UI_ShopItem.h"
#include "shop/ui/UI_ShopPanel.h"

namespace {

using bench::BenchGame;
using bench::EmptyFrameSeconds;
using bench::ThreadSeconds;

enum class Window { QuestList, Shop, CollectionBook, Skins, TaskList };

bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }

// Plays frames until `open` holds (at most 5 s), then 2 s more for the window's own animations.
bool PlayUntil(BenchGame& game, const std::function<bool()>& open) {
  for (int i = 0; i < 600 && !open(); ++i) game.Step();
  for (int i = 0; i < 240; ++i) game.Step();
  return open();
}

// Opens the window as a player does; false when it did not open.
bool Open(BenchGame& game, Window window) {
  GamePlay::GameManager* manager = GamePlay::GameManager::Instance.get();
  MergingController* merge = manager ? manager->worldMergingController() : nullptr;
  if (!merge || !merge->questListButton() || !merge->backToTownButton()) return false;
  if (window == Window::QuestList) {
    game.Tap(*merge->questListButton()->gameObject());
    return PlayUntil(game, [] { return Shown(Quests::UIQuestList::Instance.get()); });
  }
  game.Tap(*merge->backToTownButton()->gameObject());
  for (int i = 0; i < 120; ++i) game.Step();
  UI::UIController* ui = UI::UIController::Instance.get();
  if (!ui || !ui->shopButton() || !ui->skinsButton()) return false;
  switch (window) {
    case Window::Shop:
      game.Tap(*ui->shopButton()->gameObject());
      return PlayUntil(game, [] {
        return Shown(engine::FindObjectOfType<Shop::UI_ShopPanel>()) && engine::FindObjectsOfType<UI_ShopItem>().size() >= 10;
      });
    case Window::Skins:
      game.Tap(*ui->skinsButton()->gameObject());
      return PlayUntil(game, [] { return Shown(engine::FindObjectOfType<UI_SkinsPanel>()); });
    case Window::CollectionBook:
      ui->OnCollectionClicked();
      return PlayUntil(game, [] { return Shown(Collection::UICollection::Instance.get()); });
    case Window::TaskList:
      UI_Actions::ShowTownUI.Invoke();
      return PlayUntil(game, [] { return Shown(Town::UITownTasksList::_instance.get()); });
    case Window::QuestList: break;
  }
  return false;
}

void BM_OpenWindowFrame(benchmark::State& state, Window window) {
  const double floor = EmptyFrameSeconds();
  BenchGame game;
  if (!game.grid) {
    state.SkipWithError("the merge screen did not open");
    return;
  }
  if (!Open(game, window)) {
    state.SkipWithError("the window did not open");
    return;
  }
  state.counters["objects"] = static_cast<double>(game.eng.aliveObjectCount());
  double seconds = 0;
  for (auto _ : state) {
    const double start = ThreadSeconds();
    game.Step();
    seconds += ThreadSeconds() - start;
  }
  const double frame = seconds / static_cast<double>(state.iterations());
  state.counters["x_empty_frame"] = frame / floor;
  state.counters["pct_of_120Hz"] = 100.0 * frame / (1.0 / 120.0);
}
BENCHMARK_CAPTURE(BM_OpenWindowFrame, quest_list, Window::QuestList)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenWindowFrame, shop, Window::Shop)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenWindowFrame, collection_book, Window::CollectionBook)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenWindowFrame, skins, Window::Skins)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OpenWindowFrame, task_list, Window::TaskList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
