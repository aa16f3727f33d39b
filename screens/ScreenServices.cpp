/*
 * Connects screens, board and shop to the managers and builders that serve them, by storing small
 * functions in shared link objects. Quest, daily quest, town task and small popup registrations
 * run first, then the seams are filled. The functions look up their manager or component when
 * called, not when stored, so registration does not depend on those objects existing yet. A query
 * without its manager answers no, and a show request without its panel logs an error.
 */
#include "screens/ScreenServices.h"

#include "board/BoardLinks.h"
#include "board/grids/WorldMergingGridController.h"
#include "board/mergescreen/MergeScreenLinks.h"
#include "board/mergescreen/MergingController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "progression/GameManager.h"
#include "progression/currencies/CurrencyManager.h"
#include "progression/worlds/UIWorldUnlocked.h"
#include "progression/worlds/UI_WorldUnlockedItemsSold.h"
#include "screens/collection/CollectionRecord.h"
#include "screens/daily/DailyQuestScreens.h"
#include "screens/infostrip/builders/InfoStripBuilder.h"
#include "screens/iteminfo/ItemInfoManager.h"
#include "screens/popups/builders/SmallPopupsBuilder.h"
#include "screens/quests/QuestServices.h"
#include "screens/town/builders/TownTasksListBuilder.h"
#include "screens/ui/ScreenSeams.h"
#include "screens/ui/UIButton.h"
#include "screens/ui/UIButtonDropTarget.h"
#include "progression/quests/QuestLinks.h"
#include "shop/ShopLinks.h"
#include "shop/ui/UI_ShopPanel.h"
#include "shop/wheel/ui/UIWheelOfFortunePanel.h"
#include "engine/core/Log.h"

namespace {

// A typed HUD button on the merge screen's plain button, reachable by drops from the grid.
void MakeDropButton(engine::Button* button, UI::UIButtonType type) {
  // A merge screen may lack either button, and a missing one is skipped without affecting the
  // other.
  if (!button) return;
  engine::GameObject* go = button->gameObject();
  // The backpack needs its own subclass. Both kinds are handled through the UIButton base from
  // here on, so the type is set in one place.
  UI::UIButton* typed = type == UI::UIButtonType::BAGPACK ? go->AddComponent<UI::UIButtonBackpack>()
                                                           : go->AddComponent<UI::UIButton>();
  typed->SetType(type);
  go->AddComponent<UI::UIButtonDropTarget>();
}

}  // namespace

void RegisterScreenServices() {
  RegisterQuestServices();
  RegisterDailyQuestScreens();
  Town::Builders::RegisterTownTasksListTemplates();
  UI::Builders::RegisterSmallPopups();
  auto& seams = UI::ScreenSeams::Get();
  seams.canShowNewWorld = [] {
    auto* gm = GamePlay::GameManager::Instance.get();
    return gm && gm->CanShowNewWorld();
  };
  seams.canShowSoldItemsPanel = []() -> std::pair<bool, std::pair<int, int>> {
    // The amounts count only when the flag is true. Without a currency manager the answer is false
    // with zeros, so no sale is offered.
    if (auto* currencies = Currencies::CurrencyManager::Instance()) return currencies->CanShowSoldItemsPanel();
    return {false, {0, 0}};
  };
  seams.isItemGrabbed = [] {
    // The link hands out a more general grid, hence the cast. No grid, or one of another class,
    // gives null and counts as nothing grabbed.
    auto* grid = dynamic_cast<Grids::WorldMergingGridController*>(BoardLinks::Current().worldGrid());
    return grid && grid->GrabbedItem();
  };
  seams.showWorldUnlocked = [](engine::GameObject* popup) {
    // A null popup and a popup without the component both end up as null here, so the one error
    // message covers either case. The three functions below follow the same pattern.
    if (auto* unlocked = popup ? popup->GetComponent<UIWorldUnlocked>() : nullptr)
      unlocked->Show();
    else
      engine::Log::Error("[ScreenServices]The world-completed popup has no world-unlocked panel to show");
  };
  seams.showWorldUnlockedItemsSold = [](engine::GameObject* popup, int coins, int energy) {
    if (auto* sold = popup ? popup->GetComponent<UI_WorldUnlockedItemsSold>() : nullptr)
      sold->Show(coins, energy);
    else
      engine::Log::Error("[ScreenServices]The sold-items popup has no sold-items panel to show");
  };
  seams.showShop = [](engine::GameObject* window) {
    auto* panel = window ? window->GetComponent<Shop::UI_ShopPanel>() : nullptr;
    if (panel)
      panel->ShowShop();
    else
      engine::Log::Error("[ScreenServices]The shop window has no shop panel to show");
  };
  seams.openWheelOfFortune = [](engine::GameObject* window) {
    auto* panel = window ? window->GetComponent<WheelOfFortune::UI::UIWheelOfFortunePanel>() : nullptr;
    if (panel)
      panel->Open();
    else
      engine::Log::Error("[ScreenServices]The wheel of fortune window has no wheel panel to open");
  };
  // A tap on a whim's item or on a flash-sale card's info opens that item's information popup.
  auto showItemInfo = [](const Item* item) {
    if (auto* info = ItemInfo::ItemInfoManager::Instance()) info->ShowInfo(item);
  };
  Quests::QuestLinks::Current().showItemInfo = showItemInfo;
  ShopLinks::Get().showItemInfo = showItemInfo;
  // Every item the board produces goes into the collection book's record.
  BoardLinks::Current().tryAddCollectedItem = [](const Item* item) { Collection::CollectionRecord::TryAddItem(item); };
  // Called with the merge screen's controller, as its buttons exist only once that screen is
  // built.
  MergeScreenLinks::Current().setUpButtons = [](MergingController* root) {
    if (!root) return;
    MakeDropButton(root->backPackButton(), UI::UIButtonType::BAGPACK);
    MakeDropButton(root->treasureBagButton(), UI::UIButtonType::TREASURE_BAG);
  };
  MergeScreenLinks::Current().buildInfoStrip = [](MergingController* root, engine::Transform* parent) {
    UI::Info::Builders::BuildInfoStrip(root, parent);
  };
}
