#pragma once
// What the tutorial tests share: a game with its tutorials on, the completions in memory and on
// disk, and a save taken to a given point of the chain.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/save/UserPreferences.h"
#include "core/save/records/TutorialSaveData.h"
#include "tests/e2e/GameSession.h"
#include "tests/support/bot/PlayerBot.h"

namespace e2e {

inline void TutorialsOn(testsupport::ContentOverride& content) {
  content.Edit("tuning.json", [](nlohmann::json& j) { j["_showTutorial"] = true; });
}

inline bool Completed(const char* name) {
  return UserPreferences::Instance()->tutorialSaveData()->TutorialIsCompleted(name);
}

inline std::vector<std::string> SavedCompleted(const std::filesystem::path& saves) {
  return ReadSave<TutorialSaveData>(saves, "/tutorial.dat")._completedTutorialsIds;
}

// Records `names` as completed after the ones in the save, as if the player had played them.
inline void MarkCompleted(const std::filesystem::path& saves, const std::vector<std::string>& names) {
  EditSave(saves, "/tutorial.dat", [&](nlohmann::ordered_json& j) {
    for (const auto& name : names) j["_completedTutorialsIds"].push_back(name);
  });
}

// The bot plays a new game's merging tutorial, following the hand.
inline void PlayTheMergingTutorial(Session& game) {
  ASSERT_TRUE(game.PlayUntilSetUp());
  testsupport::bot::ScriptedFinger finger([&] { game.t.Step(); });
  testsupport::bot::PlayerBot bot(*game.t, finger);
  ASSERT_TRUE(bot.FollowTutorials([] { return Completed("Merging"); })) << bot.failure();
}

// How many of the bot's gestures followed a tutorial's hand.
inline int HandGestures(const testsupport::bot::PlayerBot& bot) {
  int n = 0;
  for (const testsupport::bot::Gesture& g : bot.gestures()) n += g.why == "hand" ? 1 : 0;
  return n;
}

// A new game played through the merging tutorial, then killed, with `played` marked as played
// after it: the next start resumes the chain at the tutorial after them.
inline void UpTo(const std::string& ntp, const std::filesystem::path& saves, const std::vector<std::string>& played) {
  {
    Session game(ntp, saves, TutorialsOn);
    PlayTheMergingTutorial(game);
  }
  MarkCompleted(saves, played);
}

}  // namespace e2e
