// The shop window in the game's window on a virtual display: opened with the mouse from the
// home screen once the merge screen is left, drawn with its sections, prices and countdowns, and
// saved as a picture in the build folder.
#include <gtest/gtest.h>

#include <filesystem>

#include <SDL2/SDL.h>

#include "app/DesktopRunner.h"
#include "app/GameScenes.h"
#include "core/scenes/LoadingController.h"
#include "engine/input/ScriptedInput.h"
#include "core/ui/Theme.h"
#include "engine/render/DrawList.h"
#include "engine/render/LegibilityCheck.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "progression/GameManager.h"
#include "screens/ui/UIController.h"
#include "progression/currencies/CurrencyManager.h"
#include "shop/ads/AdPlaceholder.h"
#include "shop/ui/UI_ShopItem.h"
#include "shop/ui/UI_ShopSection.h"
#include "tests/desktop/GameWindowTest.h"
#include "tests/desktop/KeptFrames.h"
#include "tests/support/TestEngine.h"
#include "tests/support/TestPeers.h"

namespace {

using testsupport::Keep;

struct ShopScreenDesktopTest : testsupport::LanguageWindowTest {};

TEST_P(ShopScreenDesktopTest, TheShopOpensWithTheMouseAndShowsItsSectionsPricesAndCountdowns) {
  testsupport::TestEngine t;
  UseLocalClock(t);
  t->settings.Set("ads.standIn.showSeconds", 1.0);  // a short ad keeps the test quick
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
  auto click = [&](engine::GameObject* target) {
    ASSERT_NE(target, nullptr);
    const engine::Vec2 at = engine::ScriptedInput::ScreenPointOf(*target);
    for (Uint32 type : {static_cast<Uint32>(SDL_MOUSEBUTTONDOWN), static_cast<Uint32>(SDL_MOUSEBUTTONUP)}) {
      SDL_Event ev{};
      ev.type = type;
      ev.button.button = SDL_BUTTON_LEFT;
      ev.button.x = static_cast<int>(at.x);
      ev.button.y = engine::Screen::height() - static_cast<int>(at.y);  // SDL counts from the top
      SDL_PushEvent(&ev);
      for (int i = 0; i < 4; ++i) frame();
    }
  };

  GamePlay::GameManager* manager = nullptr;
  Game::LoadingController* loading = nullptr;
  for (int i = 0; i < 6000; ++i) {
    frame();
    manager = engine::FindObjectOfType<GamePlay::GameManager>();
    loading = engine::FindObjectOfType<Game::LoadingController>();
    if (manager && manager->Initialized() && loading && !loading->IsShowing() && manager->worldMergingController()) break;
  }
  ASSERT_TRUE(manager && manager->worldMergingController());
  for (int i = 0; i < 120; ++i) frame();
  click(manager->worldMergingController()->backToTownButton()->gameObject());
  for (int i = 0; i < 60; ++i) frame();
  auto* ui = UI::UIController::Instance.get();
  ASSERT_TRUE(ui && ui->shopButton());
  click(ui->shopButton()->gameObject());
  for (int i = 0; i < 240 && engine::FindObjectsOfType<UI_ShopItem>().size() < 10; ++i) frame();
  ASSERT_GE(engine::FindObjectsOfType<UI_ShopItem>().size(), 10u) << "the shop's cards are drawn";
  for (int i = 0; i < 60; ++i) frame();

  bool countdown = false;
  for (auto* view : engine::FindObjectsOfType<UI_ShopSectionTimed>())
    countdown = countdown || (view->_timeTextMesh && view->_timeTextMesh->text().find('h') != std::string::npos);
  EXPECT_TRUE(countdown) << "a countdown reads hours, minutes and seconds";

  // Every visible text stands out from what lies behind it and fits its place, and every
  // button shows an icon or a label.
  const engine::Picture shot = game.Screenshot();
  EXPECT_GE(shot.DistinctColors(), 12) << "panels, cards, pictures and buttons";
  Keep(game, shot, "shop-screen.png", frames);
  for (const auto& line : t.log().Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;

  // Below the first sections: the flash sale with its redraw buttons and the pack on offer.
  auto* scroll = engine::FindObjectOfType<engine::ScrollRect>();
  ASSERT_NE(scroll, nullptr);
  scroll->SetVerticalNormalizedPosition(0);
  for (int i = 0; i < 10; ++i) frame();
  Keep(game, game.Screenshot(), "shop-screen-packs.png", frames);

  // The free coins for a rewarded ad: the stand-in service shows its ad over the window with a
  // countdown; closed after it, the ad pays.
  scroll->SetVerticalNormalizedPosition(1);
  auto freeCoins = [] () -> UI_ShopItem* {
    for (auto* card : engine::FindObjectsOfType<UI_ShopItem>())
      if (!card->gameObject()->IsDestroyQueued() && card->shopItem && card->shopItem->itemID() == "shop-free-coins")
        return card;
    return nullptr;
  };
  for (int i = 0; i < 600 && !(freeCoins() && freeCoins()->canBuy()); ++i) frame();
  ASSERT_TRUE(freeCoins() && freeCoins()->canBuy());
  for (int i = 0; i < 10; ++i) frame();
  const int coins = Currencies::CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::SOFT);
  click(freeCoins()->shopItemButton->button->gameObject());
  Ads::AdPlaceholder* ad = nullptr;
  for (int i = 0; i < 60 && !ad; ++i) {
    frame();
    ad = engine::FindObjectOfType<Ads::AdPlaceholder>();
  }
  ASSERT_NE(ad, nullptr) << "the ad shows over the game";
  for (int i = 0; i < 120; ++i) frame();
  Keep(game, game.Screenshot(), "rewarded-ad.png", frames);
  while (!ad->finished()) frame();
  click(ad->gameObject()->transform()->Find("CloseButton")->gameObject());
  for (int i = 0; i < 120; ++i) frame();
  EXPECT_EQ(Currencies::CurrencyManager::Instance()->GetCurrencyCount(CurrencyType::SOFT), coins + 25);
}

INSTANTIATE_TEST_SUITE_P(Languages, ShopScreenDesktopTest, testsupport::kLanguages, testsupport::LanguageName);

}  // namespace
