/*
 * Connects the game manager's seams and the bag bar's links to the shop's controllers by assigning
 * one small handler to each. A handler looks its controller up when it is called, not when it is
 * registered, so no pointer is kept that could outlive the controller. If the lookup gives null,
 * the call is dropped silently.
 */
#include "shop/GameRoomServices.h"

#include "board/bagbar/BagBarLinks.h"
#include "progression/GameManagerSeams.h"
#include "shop/AdsController.h"
#include "shop/AnalyticsController.h"
#include "shop/daily/DailyQuestManager.h"
#include "shop/NotificationController.h"

void RegisterGameRoomShopServices() {
  auto& seams = GamePlay::GameManagerSeams::Get();
  seams.onGameStarted = [] {
    if (auto* analytics = AnalyticsController::Instance()) analytics->OnGameStarted();
  };
  seams.setupDailyQuests = [] {
    if (auto* daily = DailyQuestManager::Instance()) daily->Setup();
  };
  seams.manageMaxRewarded = [] {
    if (auto* ads = AdsController::Instance()) ads->ManageMaxRewarded();
  };
  seams.adsShouldCount = [](bool value) {
    if (auto* ads = AdsController::Instance()) ads->ShouldCount(value);
  };
  // The two generator handlers go on the links object that is current during registration, not on
  // the seams.
  BagBarLinks::Current().generatorDepleted = [](const std::string& bag) {
    if (auto* analytics = AnalyticsController::Instance()) analytics->OnGeneratorDepleted(bag);
  };
  BagBarLinks::Current().generatorRefilledDepleted = [](const std::string& bag) {
    if (auto* analytics = AnalyticsController::Instance()) analytics->OnGeneratorRefilledDepleted(bag);
  };
  seams.initBackToGameNotification = [] {
    if (auto* notifications = NotificationController::Instance()) notifications->InitBackToGameNotification();
  };
}
