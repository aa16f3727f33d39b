#pragma once
// GameData: the first manager the game creates. It loads the configuration root
// "DatabaseReferences" when it is created (content it cannot load is logged and ends the run
// with an error exit code) and keeps the working list of extra-item drops,
// which mini-game events extend.
#include <vector>

#include "core/Singleton.h"
#include "core/database/DatabaseReferences.h"
#include "core/database/content/ExtraItemDrop.h"
#include "core/links/Link.h"

class GameData : public Singleton<GameData> {
 public:
  static constexpr const char* kRootName = "DatabaseReferences";

  const GameWindow::DatabaseReferences* DatabaseReferences = nullptr;
  std::vector<ExtraItemDrop> extraItemDrops;

  void Awake() override;
  // Back to the tuning record's drops, plus those of a running mini-game event.
  void RecreateExtraItemDrops();
};

// The mini-game hub appends the drops of its running event through this hook, which it fills
// when the game is assembled. Empty: no event adds drops.
struct MiniGameExtraDrops {
  Link<void()> addExtraDropsFromMiniGames{"MiniGameExtraDrops.addExtraDropsFromMiniGames"};

  static MiniGameExtraDrops& Get() { return engine::Engine::Current().Service<MiniGameExtraDrops>(); }

  template <class V>
  void ForEachLink(V&& visit) const {
    visit(addExtraDropsFromMiniGames);
  }
};
