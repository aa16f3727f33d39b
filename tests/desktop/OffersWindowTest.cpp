// The offers and the small popups in the game's window: the out-of-energy popup, the starter
// pack, the settings behind the gear, the consent form, the small popups and hints and the
// town's edge indicators, kept as screenshots and held to the theme's checks in both languages.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>

#include "app/DesktopRunner.h"
#include "board/mergescreen/MergingController.h"
#include "core/GameAction.h"
#include "core/UI_Actions.h"
#include "core/save/UserPreferences.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Screen.h"
#include "progression/GameManager.h"
#include "progression/npc/BubbleCurrencyGeneration.h"
#include "progression/npc/NPCInTown.h"
#include "screens/indicators/UIIndictorsSection.h"
#include "screens/popups/UIHintPopups.h"
#include "screens/popups/UINoConnection.h"
#include "screens/popups/UIRateUs.h"
#include "screens/popups/UISettings.h"
#include "screens/ui/UIController.h"
#include "shop/ads/ConsentFormView.h"
#include "shop/ads/ConsentHandler.h"
#include "shop/ads/StandInConsentProvider.h"
#include "shop/offers/NoEnergy.h"
#include "shop/offers/UIStarterPack.h"
#include "tests/desktop/GameWindowTest.h"
#include "tests/desktop/KeptFrames.h"
#include "tests/support/TestEngine.h"

namespace {

using testsupport::Keep;

template <class T>
T* Live() {
  for (T* found : engine::FindObjectsOfType<T>())
    if (!found->gameObject()->IsDestroyQueued()) return found;
  return nullptr;
}

engine::GameObject* Named(engine::Transform* root, const std::string& name) {
  if (!root) return nullptr;
  if (root->gameObject()->name() == name) return root->gameObject();
  for (int i = 0; i < root->childCount(); ++i)
    if (auto* found = Named(root->GetChild(i), name)) return found;
  return nullptr;
}

struct OffersWindowTest : testsupport::LanguageWindowTest {
  // A left click of the mouse on `target`, as the window hands it to the game.
  static void Click(testsupport::GameInWindow& window, engine::GameObject* target) {
    ASSERT_NE(target, nullptr);
    const engine::Vec2 at = engine::ScriptedInput::ScreenPointOf(*target);
    for (Uint32 type : {static_cast<Uint32>(SDL_MOUSEBUTTONDOWN), static_cast<Uint32>(SDL_MOUSEBUTTONUP)}) {
      SDL_Event ev{};
      ev.type = type;
      ev.button.button = SDL_BUTTON_LEFT;
      ev.button.x = static_cast<int>(at.x);
      ev.button.y = engine::Screen::height() - static_cast<int>(at.y);  // SDL counts from the top
      SDL_PushEvent(&ev);
      window.frames(4);
    }
  }
};

TEST_P(OffersWindowTest, TheOffersAndTheSettingsAreDrawnInTheTheme) {
  auto window = StartGame();
  auto& [t, game, frames] = *window;
  ASSERT_NE(PlayUntilRoomSetUp(frames), nullptr);
  frames(120);
  auto* ui = UI::UIController::Instance.get();
  ASSERT_NE(ui, nullptr);

  // Out of energy on the merge screen; the stand-in's rewarded ad is ready for the second refill.
  GameAction::OnNoEnergy.Invoke();
  frames(10);
  NoEnergy* noEnergy = Live<NoEnergy>();
  ASSERT_NE(noEnergy, nullptr);
  for (int i = 0; i < 3000 && !noEnergy->secondBuyShopItem->canBuy(); ++i) frames(1);
  frames(30);
  Keep(game, game.Screenshot(), "energy-offer.png", frames);
  Click(*window, Named(noEnergy->transform(), "CloseButton"));
  frames(60);
  ASSERT_EQ(Live<NoEnergy>(), nullptr);

  // The starter pack, with its countdown; its HUD button shows the same time.
  GameAction::OnStarterPackShown.Invoke();
  frames(10);
  UIStarterPack* pack = Live<UIStarterPack>();
  ASSERT_NE(pack, nullptr);
  for (int i = 0; i < 600 && !pack->setUp(); ++i) frames(1);
  frames(150);
  EXPECT_EQ(pack->timeText->text().substr(0, 7), "23h 59m");
  Keep(game, game.Screenshot(), "starter-pack.png", frames);
  Click(*window, Named(pack->transform(), "CloseButton"));
  frames(60);
  ASSERT_EQ(Live<UIStarterPack>(), nullptr);

  // The gear on the top bar opens the settings.
  ASSERT_NE(ui->transform()->Find("TopPanel"), nullptr);
  Click(*window, Named(ui->transform(), "SettingsButton"));
  frames(30);
  UI::UISettings* settings = Live<UI::UISettings>();
  ASSERT_NE(settings, nullptr) << "the gear opens the settings";
  Keep(game, game.Screenshot(), "settings.png", frames);
  // A switch flips its look with the click.
  engine::GameObject* music = Named(settings->transform(), "MusicRow");
  ASSERT_NE(music, nullptr);
  Click(*window, Named(music->transform(), "Switch"));
  frames(10);
  EXPECT_FALSE(Named(music->transform(), "On")->activeSelf());
  EXPECT_TRUE(Named(music->transform(), "Off")->activeSelf());
  Keep(game, game.Screenshot(), "settings-music-off.png", frames);
  Click(*window, Named(settings->transform(), "CloseButton"));
  frames(60);
  EXPECT_EQ(Live<UI::UISettings>(), nullptr);
  for (const auto& line : t.log().Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

// Opened in a landscape window, where the phone's layout sits in the middle: the same popups keep
// their texts in their boxes.
TEST_P(OffersWindowTest, ThePopupsHoldWhenOpenedInALandscapeWindow) {
  auto window = StartGame(false, [](testsupport::TestEngine& e) {
    e->settings.Set("window.width", 1280);
    e->settings.Set("window.height", 720);
  });
  auto& [t, game, frames] = *window;
  ASSERT_NE(PlayUntilRoomSetUp(frames), nullptr);
  frames(120);
  GameAction::OnNoEnergy.Invoke();
  frames(60);
  ASSERT_NE(Live<NoEnergy>(), nullptr);
  Keep(game, game.Screenshot(), "energy-offer-wide.png", frames);
  Live<NoEnergy>()->Hide();
  frames(60);
  GameAction::OnStarterPackShown.Invoke();
  frames(150);
  ASSERT_NE(Live<UIStarterPack>(), nullptr);
  Keep(game, game.Screenshot(), "starter-pack-wide.png", frames);
  engine::Object::Destroy(Live<UIStarterPack>()->gameObject());
  frames(10);
  UI::UIController::Instance->OnSettingsButtonClicked();
  frames(30);
  Keep(game, game.Screenshot(), "settings-wide.png", frames);
  engine::Object::Destroy(Live<UI::UISettings>()->gameObject());
  frames(10);
  UI::UIController::Instance->OnRateUsPanelShown();
  frames(300);
  Keep(game, game.Screenshot(), "rate-us-wide.png", frames);
  Live<UI::UIRateUs>()->Close();
  frames(90);
  UI_Actions::OnTreasureBagTutorialTryShown.Invoke();
  frames(180);
  ASSERT_NE(Live<UI::UITreasureBagPopup>(), nullptr);
  Keep(game, game.Screenshot(), "hint-treasure-wide.png", frames);
}

TEST_P(OffersWindowTest, TheSmallPopupsAndTheHintsAreDrawnInTheTheme) {
  auto window = StartGame();
  auto& [t, game, frames] = *window;
  ASSERT_NE(PlayUntilRoomSetUp(frames), nullptr);
  frames(120);
  auto* ui = UI::UIController::Instance.get();

  ui->OnRateUsPanelShown();
  frames(300);
  auto* rate = Live<UI::UIRateUs>();
  ASSERT_NE(rate, nullptr);
  Keep(game, game.Screenshot(), "rate-us.png", frames);
  rate->Close();
  frames(90);

  // A popup made by hand: the clock is valid, so the real one would go at once.
  ASSERT_NE(engine::Instantiate("UINoConnection", nullptr), nullptr);
  frames(2);
  Keep(game, game.Screenshot(), "no-connection.png", frames);
  frames(60);
  EXPECT_EQ(Live<UI::UINoConnection>(), nullptr) << "it goes by itself while network time is valid";

  GameAction::OnBombTutorialPopUpTryShown.Invoke();
  frames(30);
  auto* bomb = Live<UI::UIBombTutorialPopUp>();
  ASSERT_NE(bomb, nullptr);
  Keep(game, game.Screenshot(), "hint-bomb.png", frames);
  Click(*window, Named(bomb->transform(), "OkButton"));
  frames(60);
  EXPECT_EQ(Live<UI::UIBombTutorialPopUp>(), nullptr);
  EXPECT_TRUE(UserPreferences::Instance()->playerData()->_BombTutorialShown);

  UI_Actions::OnWandTutorialTryShown.Invoke();
  frames(30);
  ASSERT_NE(Live<UI::UIWandTutorialPopup>(), nullptr);
  Keep(game, game.Screenshot(), "hint-wand.png", frames);
  for (const auto& line : t.log().Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_P(OffersWindowTest, TheConsentFormAsksAtTheFirstStartAndKeepsTheAnswer) {
  auto window = StartGame(false, [](testsupport::TestEngine& e) { e->settings.Set("consent.standIn.required", true); });
  auto& [t, game, frames] = *window;
  ASSERT_NE(PlayUntilRoomSetUp(frames), nullptr);
  Ads::ConsentFormView* form = nullptr;
  for (int i = 0; i < 3000 && !(form = Live<Ads::ConsentFormView>()); ++i) frames(1);
  ASSERT_NE(form, nullptr) << "a first start asks for consent";
  frames(240);  // the merge screen under it settles
  Keep(game, game.Screenshot(), "consent.png", frames);
  Click(*window, Named(form->transform(), "AcceptButton"));
  auto* provider = dynamic_cast<Ads::StandInConsentProvider*>(Game::Ads::ConsentHandler::provider());
  ASSERT_NE(provider, nullptr);
  for (int i = 0; i < 3000 && !provider->choice(); ++i) frames(1);
  EXPECT_EQ(provider->choice(), std::optional<bool>(true));
  EXPECT_EQ(Game::Ads::ConsentHandler::status(), Ads::ConsentStatus::Obtained);
  EXPECT_EQ(Live<Ads::ConsentFormView>(), nullptr);
}

TEST_P(OffersWindowTest, AReadyBubbleScrolledOutOfSightShowsItsCharacterAtTheEdge) {
  auto window = StartGame();
  auto& [t, game, frames] = *window;
  ASSERT_NE(PlayUntilRoomSetUp(frames), nullptr);
  frames(120);
  // Back to town with the merge screen's own button; a bubble is made ready there.
  auto* merge = GamePlay::GameManager::Instance->worldMergingController();
  ASSERT_NE(merge, nullptr);
  Click(*window, merge->backToTownButton()->gameObject());
  frames(180);
  auto* section = Live<UI::UIIndictorsSection>();
  ASSERT_NE(section, nullptr);
  Town::NPCInTown* shown = nullptr;
  for (auto* npc : engine::FindObjectsOfType<Town::NPCInTown>())
    if (npc->IsSettedUp() && npc->BubbleCurrencyGeneration()) shown = npc;
  ASSERT_NE(shown, nullptr);
  auto* bubble = shown->BubbleCurrencyGeneration()->takeButton()->GetComponent<engine::RectTransform>();
  GameAction::OnNPCReadyToTake.Invoke(shown->NPC(), bubble);
  // The bubble as if far right of the screen.
  const engine::Vec3 at = bubble->position();
  bubble->SetPosition({at.x + 5000, at.y, at.z});
  frames(10);
  ASSERT_EQ(section->indicatorsInfo.size(), 1u);
  const UI::IndicatorsData* row = nullptr;
  for (const auto& r : section->indicatorsData)
    if (r.Npc == shown->NPC()) row = &r;
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(section->indicatorsInfo[0].Indicator.get(), row->UiIndicatorRight.get());
  EXPECT_TRUE(row->UiIndicatorRight->gameObject()->activeInHierarchy());
  EXPECT_FALSE(row->UiIndicatorLeft->gameObject()->activeSelf());
  frames(20);
  Keep(game, game.Screenshot(), "town-indicator.png", frames);

  // The starter pack offered and closed: its HUD button stays with the time left beside it.
  GameAction::OnStarterPackShown.Invoke();
  frames(150);
  ASSERT_NE(Live<UIStarterPack>(), nullptr);
  Click(*window, Named(Live<UIStarterPack>()->transform(), "CloseButton"));
  frames(60);
  auto* hud = Named(UI::UIController::Instance->transform(), "StarterPackButton");
  ASSERT_TRUE(hud && hud->activeInHierarchy());
  Keep(game, game.Screenshot(), "town-starter-pack-button.png", frames);
}

INSTANTIATE_TEST_SUITE_P(Languages, OffersWindowTest, testsupport::kLanguages, testsupport::LanguageName);

}  // namespace
