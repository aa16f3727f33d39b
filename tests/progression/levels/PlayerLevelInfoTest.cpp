// The player-level information popup as its template builds it, on the shipped level table:
// the level, the experience toward the next one, and what the next level brings.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "core/database/content/Item.h"
#include "core/database/content/ItemIconSource.h"
#include "core/database/content/NPC.h"
#include "core/localization/Localization.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "progression/levels/PlayerLevelInfo.h"
#include "progression/levels/builders/PlayerLevelInfoBuilder.h"
#include "tests/progression/GameRoomFixture.h"

namespace {

TEST(PlayerLevelInfo, ShowsTheLevelTheWayToTheNextAndWhatItBrings) {
  struct Case {
    const char* what;
    int level, experience;
    const char* shown;
    float fill;
    const char* chest;  // the next level's first chest, or none
    const char* npc;    // the character it raises, or none
  };
  // Level 2 takes 20 and pays a coin chest; level 6 takes 90, pays an energy chest and raises the
  // llama; 16 is the last level.
  const Case cases[] = {
      {"a new player", 1, 5, "5/20", 0.25f, "chest-coins", nullptr},
      {"before a level that raises a character", 5, 45, "45/90", 0.5f, "chest-energy", "npc-lama"},
      {"the last level", 16, -1, nullptr, 1.0f, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    gameroom_test::GameRoom room;
    room.Clock();
    // The items' pictures by id, as the game's loader files them.
    std::map<std::string, engine::SpritePtr> pictures;
    ItemIconSource::Get().lookup = [&pictures](const std::string& id) {
      auto& sprite = pictures[id];
      if (!sprite) {
        auto made = std::make_shared<engine::Sprite>();
        made->key = "icon/" + id;
        sprite = made;
      }
      return sprite;
    };
    room.Player()._Level = c.level;
    room.Player()._Experience = c.experience;
    Level::Builders::RegisterPlayerLevelInfoTemplate(engine::Engine::Current());
    engine::GameObject* popup = engine::Instantiate(Level::Builders::kPlayerLevelInfo, nullptr);
    ASSERT_NE(popup, nullptr);
    room.Steps(1);
    auto* info = popup->GetComponent<PlayerLevelInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->currentLevelText->text(), std::to_string(c.level));
    EXPECT_EQ(info->expText->text(), c.shown ? std::string(c.shown) : Localization::GetTranslation("LEVEL_INFO_MAX"));
    EXPECT_FLOAT_EQ(info->slide->fillAmount(), c.fill);
    EXPECT_EQ(info->chest->activeSelf(), c.chest != nullptr);
    if (c.chest) {
      ASSERT_NE(info->chestIcon->sprite(), nullptr);
      EXPECT_EQ(info->chestIcon->sprite()->key, std::string("icon/") + c.chest);
    }
    EXPECT_EQ(info->animal->activeSelf(), c.npc != nullptr);
    if (c.npc) {
      const NPC* npc = nullptr;
      for (const NPC* n : room.Root().NPCContainer()->Items)
        if (n->ID == c.npc) npc = n;
      ASSERT_NE(npc, nullptr);
      EXPECT_EQ(info->animalIcon->sprite(), npc->Icon());
    }
    EXPECT_EQ(info->brings->activeSelf(), c.chest != nullptr || c.npc != nullptr) << "nothing to bring, nothing shown";
    // The close button takes it away.
    const engine::Ref<engine::GameObject> shown = popup;
    auto* close = popup->transform()->Find("Window/CloseButton");
    ASSERT_NE(close, nullptr);
    close->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
    room.Steps(1);
    EXPECT_FALSE(shown) << "closed";
  }
}

}  // namespace
