/*
 * Fills the popup from the current world, writes that world's end date into the save and pays the
 * prize when the button is pressed. Show waits for valid time, then remembers the world, fills the
 * pictures and texts and stamps the date. The button pays from the world and the prize remembered
 * in that pass, and only then asks the game manager for the next world.
 */
#include "progression/worlds/UIWorldUnlocked.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "core/Logger.h"
#include "core/database/content/Containers.h"
#include "core/database/content/World.h"
#include "core/localization/Localization.h"
#include "core/save/UserPreferences.h"
#include "core/time/DateTimeHelper.h"
#include "core/time/TimeManager.h"
#include "engine/text/Format.h"
#include "engine/tween/Tweens.h"
#include "progression/GameManager.h"
#include "progression/currencies/CurrencyManager.h"

namespace {

// Each byte is taken as unsigned char because std::tolower is undefined for the negative values a
// plain char can hold in non-ASCII text.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

}  // namespace

void UIWorldUnlocked::Show() {
  engine::Ref<UIWorldUnlocked> self = this;
  auto show = [self] {
    if (!self) return;
    auto* gm = GamePlay::GameManager::Instance.get();
    const Worlds::World* world = gm ? gm->CurrentWorld() : nullptr;
    if (!world) {
      Logger::LogError(self.get(), "The world-unlocked popup has no current world to show");
      return;
    }
    // Remembered for the button, whose payment must go by the finished world and not by whichever
    // is current at the press.
    self->world_ = world;
    self->Fill(*world);
    self->StampEndDate(*world);
  };
  if (TimeManager::Instance)
    TimeManager::Instance->DoWithValidTime(show);
  else
    show();
}

void UIWorldUnlocked::Fill(const Worlds::World& world) {
  if (lockedWorldImage) lockedWorldImage->SetSprite(world.MapSprite(Worlds::WorldMapSpriteType::LOCKED_END_WORLD));
  if (unlockedWorldImage) unlockedWorldImage->SetSprite(world.MapSprite(Worlds::WorldMapSpriteType::UNLOCKED_END_WORLD));
  if (textHouseCompleted)
    textHouseCompleted->SetText(Localization::GetTranslation(world.Name) + " " +
                                Lower(Localization::GetTranslation(completedKey)) + "!");
  prize = world.AmountForUnlocked();
  if (prizeText) prizeText->SetText(engine::Format("+{0}", prize));
  if (prizeIcon && currencyContainer)
    if (const Currency* currency = currencyContainer->GetCurrency(world.CurrencyForUnlocked()))
      prizeIcon->SetSprite(currency->Icon);
  // The button stays hidden until the fade ends, so the player cannot leave before the finished
  // picture is in view.
  if (goButton) goButton->SetActive(false);
  engine::Ref<engine::GameObject> button = goButton;
  auto showButton = [button] {
    if (button) button->SetActive(true);
  };
  // Without a picture there is no fade to complete, and the button would never appear.
  if (!unlockedWorldImage) {
    showButton();
    return;
  }
  // Only the alpha is cleared, so the picture keeps its tint while it fades in from 0 to 1.
  engine::Color clear = unlockedWorldImage->color();
  clear.a = 0;
  unlockedWorldImage->SetColor(clear);
  engine::tween::DOFade(*unlockedWorldImage, 1, fadeSeconds).OnComplete(showButton);
}

void UIWorldUnlocked::StampEndDate(const Worlds::World& world) {
  // Without the game clock there is no time to stamp; a made-up one would be kept for good.
  if (!TimeManager::Instance) {
    Logger::LogError(this, "The world \"" + world.Name + "\" gets no end date: the game has no clock");
    return;
  }
  UserPreferences& prefs = *UserPreferences::Instance();
  PlayerData& player = *prefs.playerData();
  const std::string now = DateTimeHelper::DateTimeToText(TimeManager::Instance->GetActualTime());
  auto& dates = player._worldsDatesDatas;
  // Entries may be null, so each is checked before its world is compared.
  auto it = std::find_if(dates.begin(), dates.end(), [&](const auto& d) { return d && d->WorldID == world.Name; });
  if (it == dates.end()) {
    // A save from before the dates were kept: the world gets an entry of its own, so the map has
    // something to show instead of the popup failing.
    Logger::LogWarning(this, "The world \"" + world.Name + "\" had no date entry; it is added, ending now");
    dates.push_back(std::make_shared<WorldDateData>(world.Name, now));
    // Adding to the vector can invalidate its iterators, so the new entry's position is taken
    // again.
    it = std::prev(dates.end());
  }
  (*it)->EndDate = now;
  prefs.SavePlayerData();
}

void UIWorldUnlocked::OnNextWorldButtonClicked() {
  // A second press before the popup is gone would pay the prize and ask for the next world again.
  if (nextWorldStarted_) return;
  nextWorldStarted_ = true;
  // The prize is paid before the switch begins. If Show found no world, nothing is paid, but the
  // switch still goes ahead.
  if (world_)
    if (auto* currencies = Currencies::CurrencyManager::Instance()) currencies->AddCurrency(world_->CurrencyForUnlocked(), prize);
  if (auto* gm = GamePlay::GameManager::Instance.get()) gm->OnNextWorldShouldBeConfigured();
  engine::Object::Destroy(gameObject());
}
