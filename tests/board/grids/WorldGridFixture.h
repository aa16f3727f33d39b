#pragma once
// The world grid of the sample layout (5 x 4 tiles of 100 x 100 in a 500 x 400 container)
// under an overlay canvas with an event system, loaded from rows a test writes first, and
// driven by screen points through the scripted input.
#include <string>
#include <vector>

#include "board/builders/WorldGridBuilder.h"
#include "board/grids/WorldMergingGridController.h"
#include "board/grids/WorldMergingGridVisuals.h"
#include "core/save/records/PlayerData.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/ui/EventSystem.h"
#include "tests/board/support/BoardFixture.h"

namespace boardtest {

class WorldGridFixture : public BoardFixture {
 protected:
  testsupport::TimeRig rig;
  engine::GameObject* ui = nullptr;
  Grids::WorldMergingGridController* world = nullptr;

  void SetUp() override {
    BoardFixture::SetUp();
    rig = ValidTime();
    ui = engine::GameObject::Create("UI");
    ui->AddComponent<engine::RectTransform>();
    ui->AddComponent<engine::Canvas>();
    engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    auto& player = *UserPreferences::Instance()->playerData();
    player._worldName = "Meadow";
    Rows() = PlayerData::RowsFromLayout<WorldGridTileState>(db->Find<Grids::WorldGrid>("meadow")->GridTiles());
  }

  // Writes a row before the grid loads.
  std::shared_ptr<WorldRow> Put(int x, int y, const char* id, WorldGridTileState state = WorldGridTileState::ITEM) {
    auto row = Row(x, y);
    row->_State = state;
    row->_ItemID = id ? id : "";
    return row;
  }
  void Load() {
    world = Grids::WorldGridBuilder::Build(ui->transform(), 500, 400, tuning);
    world->OnPlayerSaveLoaded();
    t.Step();
  }
  Grids::WorldTileManager* W(int x, int y) const {
    return dynamic_cast<Grids::WorldTileManager*>(world->GetTileByIndex({x, y}));
  }
  ItemManager* ItemAt(int x, int y) const { return W(x, y)->AttachedItem(); }
  const Item* ItemOn(int x, int y) const { return ItemAt(x, y) ? ItemAt(x, y)->Item() : nullptr; }
  engine::Vec2 Point(int x, int y) const { return engine::ScriptedInput::ScreenPointOf(*W(x, y)->gameObject()); }
  static engine::ScriptedInput& Finger() { return engine::Input::Scripted(); }
  // Press on one tile, pass the drag threshold, move over the other and lift there.
  void Drag(Vector2Int from, Vector2Int to) {
    const engine::Vec2 a = Point(from.x, from.y), b = Point(to.x, to.y);
    Finger().Press(a);
    Finger().MoveTo({a.x + 10, a.y});
    Finger().MoveTo(b);
    Finger().MoveTo(b);
    Finger().Release();
    t.Steps(5);
    t.RunFor(0.5);  // items back on their tiles
  }
};

}  // namespace boardtest
