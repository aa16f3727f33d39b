/*
 * Builds the candy game's objects in code and registers each builder under a template key. The
 * pieces refer to one another by key: the screen holds the keys of candies and slots, the pumpkin
 * grid that of its pumpkins, and a pumpkin that of its burst. BuildScreen lays out one fixed
 * frame, wires the buttons to the HalloweenMinigame component and fills in the references that
 * component works with. Board tiles and bag slots are not made here; the grids and the screen make
 * them from the templates while the game runs.
 */
#include "minigames/candy/builders/CandyTemplates.h"

#include <functional>
#include <string>
#include <vector>

#include "core/database/GameData.h"
#include "core/database/content/Containers.h"
#include "core/database/content/NPC.h"
#include "core/localization/Localization.h"
#include "core/ui/CanvasScalerApsectRatioHelper.h"
#include "core/ui/Theme.h"
#include "core/ui/ThemeWidgets.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "minigames/candy/AnimatedCandy.h"
#include "minigames/candy/BagSlot.h"
#include "minigames/candy/CandyGame.h"
#include "minigames/candy/CandyGrid.h"
#include "minigames/candy/CandyGridItem.h"
#include "minigames/candy/HalloweenMinigame.h"
#include "minigames/candy/ObstructorGridItem.h"
#include "minigames/candy/ObstructorsGrid.h"
#include "minigames/candy/levelpass/UI_ShopItem_RV_Halloween_Hammer.h"
#include "progression/quests/UINPC.h"
#include "screens/ui/ScreenTemplates.h"
#include "shop/builders/ShopTemplates.h"

namespace Game::MiniGame::Halloween::Builders {

namespace {

using engine::GameObject;
using engine::Vec2;
using Theme::ButtonKind;
using Theme::PanelKind;
using Theme::Surface;
using Theme::TextRole;
namespace W = Theme::Widgets;

constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr Vec2 kTop{0.5f, 1};
// The screen is laid out on the reference phone and kept whole on any window.
constexpr Vec2 kFrame{1080, 1920};
// Heights are measured from the top of the frame, so they run negative downwards. The board is 880
// high around -905 and covers -465 to -1345; the bag is 480 high around -1620 and covers -1380 to
// -1860, inside the frame's 1920. Moving one of them means checking its neighbours.
constexpr float kBarY = -250, kHammerY = -370, kBoardY = -905, kBagY = -1620;

// The lengths of the characters' animations, in seconds.
constexpr std::pair<const char*, float> kAnimations[] = {
    {"appear", 0.5f}, {"idle1", 2.0f}, {"idle2", 1.6f}, {"sleeping", 3.0f},
    {"thinking", 2.0f}, {"happy", 1.2f}, {"shiny", 1.0f}, {"hide", 0.4f},
};

// Translates at the moment of the call, so a label built with it keeps the language in use when
// the screen was built.
std::string Tr(const char* key) { return Localization::GetTranslation(key); }

engine::Button* Button(const char* name, engine::Transform* parent, ButtonKind kind, const char* icon,
                       const std::string& label, Vec2 anchor, Vec2 position, Vec2 size) {
  return W::ThemedButton(name, parent, kind, icon, label, anchor, position, size, {0.62f, 0.5f});
}

// Anchors the object to all four corners of its parent, so it follows the parent's size, as a
// board's items do when the grid is resized.
engine::RectTransform* Stretch(GameObject* go) { return W::Rect(go, {0, 0}, {1, 1}); }

// Sets up the sparks without starting them: BuildBurst calls Play itself, while a character's two
// systems are handed to its UINPC.
engine::ParticleSystem* Sparks(engine::Transform* parent, engine::Color color, int count) {
  auto* go = W::Child("Sparks", parent, kMiddle, {0, 0}, {kTileSize, kTileSize});
  auto* fx = go->AddComponent<engine::ParticleSystem>();
  engine::ParticleLook look;
  look.sprite = Theme::SpriteFor(Theme::Sprites::Spark);
  look.glow = Theme::SpriteFor(Theme::Sprites::Glow);
  look.color = color;
  look.count = count;
  fx->SetLook(look);
  return fx;
}

// ---------------------------------------------------------------- board pieces
GameObject* BuildCandy(engine::Transform* parent) {
  auto* go = W::Child("Candy", parent, kMiddle, {0, 0}, {kTileSize, kTileSize});
  auto* image = go->AddComponent<engine::Image>();
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  auto* candy = go->AddComponent<CandyGridItem>();
  candy->image = image;
  // Only the key is kept here, so the flying candy's template may be registered after this one.
  candy->_animatedCandyObject = kFlyingCandy;
  return go;
}

GameObject* BuildPumpkin(engine::Transform* parent) {
  auto* go = W::Child("Pumpkin", parent, kMiddle, {0, 0}, {kTileSize, kTileSize});
  auto* image = go->AddComponent<engine::Image>();
  // The pumpkins take no touches themselves: ObstructorsGrid works out the tapped tile from the
  // pointer's position.
  image->SetRaycastTarget(false);
  auto* pumpkin = go->AddComponent<ObstructorGridItem>();
  pumpkin->image = image;
  // The number in the sprite's name is the index that GetSpriteIndex returns, 0 to 8, so the
  // pictures must be added in this order. A pumpkin in the top-left corner gets index 1 and so
  // shows tile/pumpkin-1.
  for (int i = 0; i < 9; ++i) pumpkin->_obstructorSprites.push_back(Theme::SpriteFor("tile/pumpkin-" + std::to_string(i)));
  pumpkin->_particleTemplate = kPumpkinBurst;
  return go;
}

GameObject* BuildFlyingCandy(engine::Transform* parent) {
  auto* go = W::Child("FlyingCandy", parent, kMiddle, {0, 0}, {kTileSize, kTileSize});
  auto* image = go->AddComponent<engine::Image>();
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  auto* candy = go->AddComponent<AnimatedCandy>();
  candy->image = image;
  candy->_settings = CandyGame::Settings();
  return go;
}

GameObject* BuildSlot(engine::Transform* parent) {
  auto* go = W::Child("Slot", parent, kMiddle, {0, 0}, {110, 110});
  auto* image = go->AddComponent<engine::Image>();
  image->SetPreserveAspect(true);
  image->SetRaycastTarget(false);
  go->AddComponent<BagSlot>()->_bagParticles = kBagBurst;
  return go;
}

// A burst of sparks that goes once it has faded.
GameObject* BuildBurst(engine::Transform* parent, const char* name, engine::Color color, int count) {
  auto* go = W::Child(name, parent, kMiddle, {0, 0}, {kTileSize, kTileSize});
  Sparks(go->transform(), color, count)->Play();
  // The burst removes itself after one second, so the code that makes one, such as
  // OnBeingDestroyed, need not keep hold of it. A longer effect would need a longer delay here.
  engine::Object::Destroy(go, 1.0f);
  return go;
}

// ---------------------------------------------------------------- the screen
// One board: its rectangle sized by the grid, the items' container over it with its origin at
// the top-left corner.
template <class G>
G* BuildGrid(const char* name, engine::Transform* parent, bool soil) {
  auto* go = W::Child(name, parent, kMiddle, {0, 0}, {kTileSize, kTileSize});
  if (soil) {
    auto* back = GameObject::Create("Soil", go->transform());
    auto* rect = Stretch(back);
    // Lets the backing stand out 22 units past the tiles on each side, so a board 700 wide gets a
    // panel 744 wide.
    rect->SetOffsetMin({-22, -22});
    rect->SetOffsetMax({22, 22});
    auto* image = Theme::Panel(back, PanelKind::Card);
    image->SetColor(Theme::Colors::PanelDark);
    // The backing is decoration and must not catch the taps meant for the board.
    image->SetRaycastTarget(false);
  }
  auto* items = GameObject::Create("Items", go->transform());
  auto* itemsRect = Stretch(items);
  itemsRect->SetPivot({0, 1});
  auto* grid = go->AddComponent<G>();
  // Both grids start from the same tile size, and ObstructorsGrid::Recreate copies it from the
  // candies again, so each pumpkin lies exactly over its tile.
  grid->tileSize = {kTileSize, kTileSize};
  grid->_itemContainer = itemsRect;
  return grid;
}

// Finds the main character numbered `which`, counting from 0 in the container's order. The counter
// moves only for entries that are not null and are of type MAIN: for `which` 1 the first main
// character raises it from 0 to 1 and the second is returned. Gives null when the data is not
// there or has too few main characters.
const NPC* MainCharacter(int which) {
  const GameData* data = GameData::Instance();
  const auto* npcs = data && data->DatabaseReferences ? data->DatabaseReferences->NPCContainer() : nullptr;
  if (!npcs) return nullptr;
  int seen = 0;
  for (const NPC* npc : npcs->Items)
    if (npc && npc->Type() == NPCType::MAIN && seen++ == which) return npc;
  return nullptr;
}

// Works without an NPC too: the object is then just called "NPC" and its body gets no sprite, so
// the screen can still be built when the database has no such character.
Quests::UINPC* BuildCharacter(engine::Transform* parent, const NPC* npc, Vec2 position) {
  auto* go = W::Child(npc ? "NPC " + npc->Name : "NPC", parent, kTop, position, {240, 240});
  auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
  // The skeleton is given a length for each animation by name; a new animation needs its entry in
  // kAnimations to get one.
  for (const auto& [name, seconds] : kAnimations) skeleton->SetAnimationDuration(name, seconds);
  W::Picture("Body", go->transform(), npc ? npc->Icon() : nullptr, kMiddle, {0, 0}, {240, 240});
  auto* character = go->AddComponent<Quests::UINPC>();
  character->_NPC = npc;
  const GameData* data = GameData::Instance();
  character->_DataContainer = data && data->DatabaseReferences ? data->DatabaseReferences->DataContainer() : nullptr;
  character->_SkeletonAnimation = skeleton;
  character->_StarsParticle = Sparks(go->transform(), Theme::Colors::Highlight, 12);
  character->_ShineParticle = Sparks(go->transform(), Theme::Colors::Accent, 8);
  go->SetActive(false);  // shown by the level that asks for it
  return character;
}

// Builds the tree from back to front and fills in the screen component along the way. The
// component is added before the buttons because their clicks are bound to it.
GameObject* BuildScreen(engine::Transform* parent) {
  auto* root = GameObject::Create("HalloweenMinigame", parent);
  W::OverlayCanvas(root, kScreenSortingOrder);
  root->AddComponent<CanvasScalerApsectRatioHelper>();
  // The night behind the game, taking every touch meant for the room under it.
  auto* sky = GameObject::Create("Background", root->transform());
  Stretch(sky);
  auto* skyImage = sky->AddComponent<engine::Image>();
  skyImage->SetSprite(Theme::SpriteFor("bg/candy"));
  // White leaves the picture's own colours as they are; without the picture, the plain loading
  // colour fills the background instead.
  skyImage->SetColor(Theme::SpriteFor("bg/candy") ? engine::Color::White() : Theme::Colors::LoadingBackground);
  skyImage->SetRaycastTarget(true);
  engine::Transform* frame = W::Child("Frame", root->transform(), kMiddle, {0, 0}, kFrame)->transform();
  auto* screen = root->AddComponent<HalloweenMinigame>();
  // The root rather than the frame, so popups can cover the whole window and not just the 1080 x
  // 1920 layout.
  screen->popupParent = root->transform();
  const Surface onPill = Theme::PanelStyleFor(PanelKind::Pill).surface;

  // Along the top: the pass, the help, the level and the way out.
  engine::Button* pass = Button("PassButton", frame, ButtonKind::Feature, "icon/button-pass", Tr("CANDY_PASS"), kTop,
                                {-425, -115}, {170, 150});
  W::OnClick(pass, screen, &HalloweenMinigame::OpenBattlePass);
  engine::Button* help =
      Button("HelpButton", frame, ButtonKind::Secondary, "icon/button-info", "", kTop, {-255, -115}, {130, 130});
  W::OnClick(help, screen, &HalloweenMinigame::OpenTutorial);
  engine::Button* close =
      Button("CloseButton", frame, ButtonKind::Danger, "icon/button-close", "", kTop, {440, -115}, {140, 140});
  // The sound is hooked up before the closing, so it is asked for while the screen is still there.
  W::OnClick(close, screen, &HalloweenMinigame::PlayButtonSound);
  W::OnClick(close, screen, &HalloweenMinigame::CloseMinigame);
  W::PanelAt("LevelPill", frame, PanelKind::Pill, kTop, {0, -115}, {360, 120});
  screen->_levelText = W::Label("Level", frame, "", TextRole::Heading, onPill, kTop, {0, -115}, {340, 100});
  // Stands to the right of the level pill, which ends at 180, while this picture begins at 190.
  screen->_levelTextInf =
      W::Picture("LevelInfinity", frame, Theme::SpriteFor("icon/button-infinity"), kTop, {235, -115}, {90, 90})->gameObject();

  // The bag's progress.
  W::Picture("ProgressCandy", frame, Theme::SpriteFor("icon/candy-red"), kTop, {-375, kBarY}, {90, 90});
  W::PanelAt("ProgressTrough", frame, PanelKind::BarTrough, kTop, {0, kBarY}, {640, 70});
  auto* fill = W::PanelAt("ProgressFill", frame, PanelKind::BarFill, kTop, {0, kBarY}, {640, 70});
  // The fill has the same rectangle as the trough and is cut rather than resized: a fill amount of
  // 0.75 shows 480 of its 640 units.
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  screen->_progressBar = fill;
  screen->_progressColorText =
      W::Label("Progress", frame, "", TextRole::Counter, Surface::Picture, kTop, {0, kBarY}, {420, 64});

  // The hammers, and one more for an ad.
  auto* hammers = W::PanelAt("Hammers", frame, PanelKind::Pill, kTop, {-190, kHammerY}, {300, 104});
  W::Picture("HammerIcon", hammers->transform(), Theme::SpriteFor("icon/hammer-1"), kMiddle, {-90, 0}, {84, 84});
  screen->_hammerCountText =
      W::Label("HammerCount", hammers->transform(), "", TextRole::Counter, onPill, kMiddle, {45, 0}, {170, 80});
  // Lies on the same spot as the hammer count, so showing both at once would draw them over each
  // other.
  screen->_hammerCountInf =
      W::Picture("HammerInfinity", hammers->transform(), Theme::SpriteFor("icon/button-infinity"), kMiddle, {45, 0}, {80, 80})
          ->gameObject();
  auto* more = W::Child("MoreHammers", frame, kTop, {200, kHammerY}, {360, 110});
  W::Picture("OneHammer", more->transform(), Theme::SpriteFor("icon/hammer-1"), kMiddle, {-130, 26}, {60, 60});
  W::Label("PlusOne", more->transform(), "+1", TextRole::Counter, Surface::Picture, kMiddle, {-128, -30}, {90, 58});
  auto* rv = more->AddComponent<BattlePass::UI_ShopItem_RV_Halloween_Hammer>();
  UI_ShopItemButton* look = Shop::Templates::BuyButton(more->transform(), kMiddle, {90, 0}, {300, 104});
  rv->shopItemButton = look;
  // The cast to the base class makes the object and the handler name the same type for OnClick.
  W::OnClick(look->button.get(), static_cast<UI_ShopItem*>(rv), &UI_ShopItem::OnButtonPressed);
  screen->_rvHammerGet = rv;

  // The board: the candies, and the pumpkins over them.
  auto* board = W::Child("Board", frame, kTop, {0, kBoardY}, {880, 880})->transform();
  auto* candies = BuildGrid<CandyGrid>("CandyGrid", board, true);
  // Made after the candies so as to lie over them, and without soil, since a second backing would
  // hide the candies.
  auto* pumpkins = BuildGrid<ObstructorsGrid>("PumpkinGrid", board, false);
  // Without this link Recreate does nothing, and a broken pumpkin would free no candy.
  pumpkins->_candyGrid = candies;
  pumpkins->_obstructorItem = kPumpkin;
  screen->_candyGrid = candies;
  screen->_pumpkinGrid = pumpkins;
  screen->_candyTemplate = kCandy;

  // The bag under the board, its slots, and the way points of the candies' flight.
  auto* bag = W::Child("Bag", frame, kTop, {0, kBagY}, {700, 480});
  W::Picture("BagPicture", bag->transform(), Theme::SpriteFor("ui/candy-bag"), kMiddle, {0, 0}, {700, 480});
  // The slots are created at run time under this area, which is smaller than the bag's picture so
  // that they stay within it.
  auto* slots = W::Child("Slots", bag->transform(), kMiddle, {0, -24}, {560, 290});
  screen->candySlotsContainer = slots->GetComponent<engine::RectTransform>();
  screen->_candySlotTemplate = kSlot;
  screen->_infiniteCandies =
      W::Picture("EndlessCandies", bag->transform(), Theme::SpriteFor("icon/candy-pile"), kMiddle, {0, -24}, {440, 280})
          ->gameObject();
  // The side points sit at -1355, in the gap between the board's lower edge at -1345 and the bag's
  // upper edge at -1380; the middle one, at -1430, is already over the bag.
  screen->candyTargetLeft = W::Child("TargetLeft", frame, kTop, {-270, -1355}, {10, 10})->GetComponent<engine::RectTransform>();
  screen->candyTargetRight = W::Child("TargetRight", frame, kTop, {270, -1355}, {10, 10})->GetComponent<engine::RectTransform>();
  screen->candyTargetTop = W::Child("TargetTop", frame, kTop, {0, -1430}, {10, 10})->GetComponent<engine::RectTransform>();

  // The two main characters beside the bag, one at a time.
  screen->mirelNPC = BuildCharacter(frame, MainCharacter(0), {-425, -1700});
  screen->zaphelNPC = BuildCharacter(frame, MainCharacter(1), {-425, -1700});
  screen->_HappySound = AudioType::Dzwiek_shiny;
  screen->_infinitePumpkin =
      W::Picture("EndlessPumpkin", frame, Theme::SpriteFor("icon/button-halloween"), kTop, {425, -1700}, {210, 210})
          ->gameObject();

  // The popups are held as keys too and are made only when they are opened.
  screen->_battlePassPanel = kPassList;
  screen->_battlePassLevelUpPopup = kLevelUp;
  screen->_tutorialPopup = kTutorial;
  return root;
}

// A key that is already taken keeps its first builder, so registering again replaces nothing, and
// a builder registered earlier under the same key wins.
void Register(const char* key, std::function<GameObject*(engine::Transform*)> build) {
  auto& templates = engine::Engine::Current().templates;
  if (!templates.Has(key)) templates.Register(key, std::move(build));
}

}  // namespace

// Must run before the screen or its pieces are instantiated. The order of the lines is free, as
// the builders only store each other's keys. Without the pumpkin template PlaceObstructor places
// nothing and the candies lie uncovered; without its burst, pumpkins break with no particles.
void RegisterCandyTemplates() {
  Register(::UI::ScreenTemplates::HalloweenMinigame, BuildScreen);
  Register(kCandy, BuildCandy);
  Register(kPumpkin, BuildPumpkin);
  Register(kFlyingCandy, BuildFlyingCandy);
  Register(kSlot, BuildSlot);
  Register(kPumpkinBurst, [](engine::Transform* p) { return BuildBurst(p, "PumpkinBurst", Theme::Colors::Accent, 10); });
  Register(kBagBurst, [](engine::Transform* p) { return BuildBurst(p, "BagBurst", Theme::Colors::Highlight, 14); });
  RegisterLevelPassTemplates();
}

}  // namespace Game::MiniGame::Halloween::Builders
