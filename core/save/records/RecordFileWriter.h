#pragma once
// A few records write their own file when they change (a completed tutorial, a levelled-up NPC,
// a new received item ...). They ask through here; the save files register the writer when they
// are created, and that writer decides whether the save gate lets the write through. Without a
// registered writer (or outside an engine) the request does nothing.
#include <functional>

enum class SaveFileId {
  PlayerData,
  TutorialData,
  GridsData,
  Quests,
  NPC,
  TownTasks,
  Spawner,
  CollectedItems,
  SkinsData,
  ShopData,
  WheelOfFortuneData,
  DailyQuests,
  MiniGames,
  Halloween,
};

// Lives in the engine context (Engine::Service), so each engine - each test - has its own.
struct RecordFileWriter {
  std::function<void(SaveFileId)> write;

  // Writes one record's file through the registered writer, if there is one.
  static void Save(SaveFileId file);
};
