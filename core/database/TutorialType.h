#pragma once
// TutorialType: the tutorials; their names are the ids the tutorial record stores.

enum class TutorialType : int {
  Merging = 0, TownBuild = 1, NPC = 2, ItemInfo = 3, Backpack = 4, Chest = 5,
  Shop = 6, Collection = 7, BagColdown = 8, Skins = 9, QuestList = 10,
};
