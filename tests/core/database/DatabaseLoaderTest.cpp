/*
 * Writes small content folders as JSON, loads them and checks either the database that comes out
 * or the text of the error. Files go into a ContentFolder first; then Load() returns the database
 * that Find and FindSprite search, while LoadError gives the message of a load that fails.
 * References are compared as pointers, so one counts as resolved when it is the very object that
 * Find returns for the same ID. The error tests pin the wording, because the message has to lead a
 * content writer to the file, the asset and the key.
 */
#include <gtest/gtest.h>

#include "core/database/DataContainer.h"
#include "core/database/DatabaseError.h"
#include "core/database/ExtraIcons.h"
#include "core/database/content/Containers.h"
#include "core/database/content/WorldGrid.h"
#include "tests/core/database/ContentFolder.h"

using dbtest::ContentFolder;
using dbtest::json;

namespace {

// Two worlds on two grids: the smallest content in which references cross files.
void WriteWorlds(ContentFolder& c, const std::string& secondGrid = "G2") {
  // G1 sets a size and G2 only a background, so a test can tell values read from the file from
  // built-in ones.
  c.Write("grids.json", json::array({{{"kind", "WorldGrid"}, {"ID", "G1"}, {"_Width", 7}, {"_Height", 8}},
                                     {{"kind", "WorldGrid"}, {"ID", "G2"}, {"BackgroundSpriteReference", "bg/2"}}}));
  // Only W2 takes secondGrid. An ID that no grid has therefore breaks exactly one reference, and
  // W1 still resolves.
  c.Write("worlds.json", {{"kind", "WorldsContainer"},
                          {"ID", "Worlds"},
                          {"Items", json::array({{{"ID", "W1"}, {"Name", "Cottage"}, {"WorldGrid", "G1"}},
                                                 {{"ID", "W2"}, {"Name", "Seaside"}, {"WorldGrid", secondGrid}}})}});
}

}  // namespace

TEST(DatabaseLoader, ResolvesReferencesAcrossFilesWhateverTheirOrder) {
  ContentFolder c;
  WriteWorlds(c);
  auto db = c.Load();
  const auto* worlds = db->Find<Worlds::WorldsContainer>("Worlds");
  // Stops the test here on null, since the next lines dereference the container.
  ASSERT_NE(worlds, nullptr);
  ASSERT_EQ(worlds->Items.size(), 2u);
  EXPECT_EQ(worlds->Items[0]->Name, "Cottage");
  EXPECT_EQ(worlds->Items[0]->WorldGrid, db->Find<Grids::WorldGrid>("G1"));
  EXPECT_EQ(worlds->Items[0]->WorldGrid->Width(), 7);
  // A grid that sets nothing keeps the built-in size.
  EXPECT_EQ(worlds->Items[1]->WorldGrid->Width(), 3);
  // The background stays a key and is not looked up at load: this content has no sprite table, yet
  // it loads.
  EXPECT_EQ(worlds->Items[1]->WorldGrid->BackgroundSpriteReference.key, "bg/2");
  // A world nested in a container can also be found by its own ID, and it is the same object, not
  // a copy.
  EXPECT_EQ(db->Find<Worlds::World>("W2"), worlds->Items[1]);
}

TEST(DatabaseLoader, AMissingReferenceNamesTheFileTheAssetAndTheKey) {
  ContentFolder c;
  WriteWorlds(c, "G9");
  // The file named is the one that holds the reference, not grids.json, where the ID would have
  // been defined.
  EXPECT_EQ(dbtest::LoadError(c), c.PathOf("worlds.json") + ": World 'W2': key 'WorldGrid': no asset with ID 'G9'");
}

TEST(DatabaseLoader, MalformedJsonNamesTheFile) {
  ContentFolder c;
  WriteWorlds(c);
  // The text stops after a comma inside the list. It has to go in as raw text, since a json value
  // always serializes to well-formed JSON.
  c.WriteText("npcs.json", R"({"kind": "NPCContainer", "ID": "NPCs", "Items": [ {"ID": "n1"}, )");
  const std::string error = dbtest::LoadError(c);
  // Searching backwards from position 0 can match only at the start, so this tests a prefix and
  // leaves the parser's own details open.
  EXPECT_EQ(error.rfind(c.PathOf("npcs.json") + ": malformed JSON", 0), 0u) << error;
}

TEST(DatabaseLoader, BrokenEntriesAreRefusedWithWhereAndWhy) {
  struct Case {
    const char* what;
    json content;
    std::string expected;  // after the file's path
  };
  const json items = {{"kind", "ItemContainer"}, {"ID", "Items"}};
  // An entry without an ID cannot be named, so its container and zero-based place stand in: the
  // nameless second entry is Items[1]. W1 does exist in the wrong-kind case, but as a World, so a
  // lookup for an Item must not find it.
  const Case cases[] = {
      {"a reference of the wrong kind",
       json{{"kind", "ItemContainer"}, {"ID", "Items"}, {"Items", {{{"ID", "a"}, {"_MergeItem", "W1"}}}}},
       ": Item 'a': key '_MergeItem': no asset with ID 'W1'"},
      {"a value of the wrong type",
       json{{"kind", "ItemContainer"}, {"ID", "Items"}, {"Items", {{{"ID", "a"}, {"CanBeDeleted", "yes"}}}}},
       ": Item 'a': key 'CanBeDeleted': expected true or false, found \"yes\""},
      {"an unknown enumeration name",
       json{{"kind", "ItemContainer"}, {"ID", "Items"}, {"Items", {{{"ID", "a"}, {"_Type", "SWORD"}}}}},
       ": Item 'a': key '_Type': unknown value 'SWORD'"},
      {"an asset without an ID",
       json{{"kind", "ItemContainer"}, {"ID", "Items"}, {"Items", {{{"ID", "a"}}, {{"Name", "nameless"}}}}},
       ": ItemContainer 'Items': key 'Items[1]': key 'ID': every Item needs a text ID"},
      {"two assets with one ID",
       json{{"kind", "ItemContainer"}, {"ID", "Items"}, {"Items", {{{"ID", "a"}}, {{"ID", "a"}}}}},
       ": Item 'a': a second Item with ID 'a'"},
      {"an item on an ID the world's assets use",
       json{{"kind", "ItemContainer"}, {"ID", "Items"}, {"Items", {{{"ID", "2"}}}}},
       ": Item '2': key 'ID': the IDs \"0\" to \"3\" name a world's own assets and cannot name an item"},
      {"an unknown kind", json{{"kind", "Spaceship"}, {"ID", "x"}}, ": key 'kind': unknown kind 'Spaceship'"},
      {"a missing sprite",
       json{{"kind", "ExtraIcons"}, {"ID", "Icons"}, {"_IconItemTypes", {{{"_Sprite", "icon/none"}}}}},
       ": ExtraIcons 'Icons': key '_IconItemTypes[0]': key '_Sprite': no sprite with key 'icon/none'"},
  };
  for (const Case& k : cases) {
    ContentFolder c;
    // The valid worlds must be there too, because the first case refers to W1.
    WriteWorlds(c);
    c.Write("broken.json", k.content);
    EXPECT_EQ(dbtest::LoadError(c), c.PathOf("broken.json") + k.expected) << k.what;
  }
}

TEST(DatabaseLoader, AMissingFolderSaysWhichSettingNamesIt) {
  ContentFolder c;
  // Stays empty if nothing is thrown, and then both searches below fail the test.
  std::string error;
  try {
    DatabaseLoader::LoadFolder(c.dir() / "nowhere");
  } catch (const DatabaseError& e) {
    error = e.what();
  }
  EXPECT_NE(error.find("nowhere"), std::string::npos) << error;
  EXPECT_NE(error.find("content.dir"), std::string::npos) << error;
}

TEST(DatabaseLoader, EnumsAcceptNamesAndNumbersAndSpritesResolveByKey) {
  ContentFolder c;
  c.Write("sprites.json", {{"kind", "SpriteTable"},
                           {"Sprites", {{{"key", "chest"}, {"width", 32}, {"color", {{"r", 1}, {"g", 0}, {"b", 0}, {"a", 0.5}}}}}}});
  // One enumeration is given by name and the other by number: 1 must come out as HARD.
  c.Write("items.json", {{"kind", "ItemContainer"},
                         {"ID", "Items"},
                         {"Items", {{{"ID", "a"}, {"_Type", "CHEST"}, {"_CurrencyType", 1}}}}});
  c.Write("icons.json", {{"kind", "ExtraIcons"}, {"ID", "Icons"}, {"_IconItemTypes", {{{"_Sprite", "chest"}}}}});
  // The three eases cover an unknown name, a number and a known name, in that order.
  c.Write("tuning.json", {{"kind", "DataContainer"},
                          {"ID", "Tuning"},
                          {"_Items_MovingBackEase", "Wobble"},
                          {"_Items_TwoMergableShakeEase", 27},
                          {"_Items_Selected_BounceEase", "OutBounce"}});
  auto db = c.Load();
  // An ease the tweens do not know moves linearly instead of stopping the game.
  const auto* tuning = db->Find<DataContainer>("Tuning");
  EXPECT_EQ(tuning->Items_MovingBackEase(), Ease::Linear);
  EXPECT_EQ(tuning->Items_TwoMergableShakeEase(), Ease::OutBack);
  EXPECT_EQ(tuning->Items_Selected_BounceEase(), Ease::OutBounce);
  const Item* a = db->Find<Item>("a");
  EXPECT_EQ(a->Type(), ItemType::CHEST);
  EXPECT_EQ(a->CurrencyType(), CurrencyType::HARD);
  const auto sprite = db->FindSprite("chest");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->width, 32);
  // The sprite entry sets no height, so 64 is the built-in one.
  EXPECT_EQ(sprite->height, 64);
  EXPECT_EQ(sprite->color, engine::Color(1, 0, 0, 0.5f));
  // The icon holds the same sprite object that the table hands out.
  EXPECT_EQ(db->Find<ExtraIcons>("Icons")->IconItemTypes()[0].Sprite(), sprite);
}
