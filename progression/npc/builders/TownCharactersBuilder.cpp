/*
 * Builds a world's town characters as scene objects and hands them to one controller.
 * BuildTownCharacters creates the holder, puts NPCs of the main type first and calls
 * BuildCharacter for each one, which places skeleton, shadow, picture, coin bubble and particles
 * under one rectangle and wires them into an NPCInTown component. BuildBubble lays out two states,
 * filling and ready, and starts with the filling one. Lookups in the game database give null or an
 * empty list when the database is missing.
 */
#include "progression/npc/builders/TownCharactersBuilder.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "core/GameAction.h"
#include "core/database/GameData.h"
#include "core/database/content/Containers.h"
#include "core/database/content/NPC.h"
#include "core/database/content/World.h"
#include "core/ui/Theme.h"
#include "core/ui/ThemeWidgets.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "progression/GameManager.h"
#include "progression/npc/BubbleCurrencyGeneration.h"
#include "progression/npc/NPCInTown.h"
#include "progression/npc/NPCInTownController.h"
#include "progression/skins/CharacterSkin.h"
#include "progression/skins/SkinLook.h"
#include "core/database/content/NPCSkins.h"

namespace Town::Builders {

namespace {

using engine::GameObject;
using engine::Vec2;
using Theme::PanelKind;
using Theme::Surface;
using Theme::TextRole;
using Theme::Widgets::Label;
using Theme::Widgets::PanelAt;
using Theme::Widgets::Picture;
using Theme::Widgets::Rect;

// The lengths of a town character's animations, in seconds.
constexpr std::pair<const char*, float> kAnimations[] = {
    {"idle", 2.0f}, {"idle2", 1.6f}, {"sleeping", 3.0f}, {"wave", 1.2f}, {"happy", 1.2f},
};

// Where the characters stand on the town screen (bottom-left origin, 1080 x 1920): on the grass
// in front of the houses, the main character in the middle, the others on either side a little
// nearer, all clear of the buttons along the edges and at the bottom.
constexpr std::array<Vec2, 4> kSpots = {Vec2{540, 840}, Vec2{300, 560}, Vec2{780, 560}, Vec2{540, 560}};

// Null while the game data or its references are missing; the character then gets a null
// _DataContainer.
const DataContainer* Tuning() {
  const GameData* data = GameData::Instance();
  return data && data->DatabaseReferences ? data->DatabaseReferences->DataContainer() : nullptr;
}

// The pictures of each currency a character may earn, from the currency assets.
std::vector<CurrencyIcon> CurrencyIcons() {
  std::vector<CurrencyIcon> out;
  const GameData* data = GameData::Instance();
  const auto* currencies = data && data->DatabaseReferences ? data->DatabaseReferences->CurrencyContainer() : nullptr;
  if (!currencies) return out;
  for (const ::Currency* currency : currencies->Items) {
    if (!currency) continue;
    CurrencyIcon icons;
    icons._Type = currency->Type;
    icons._Icon = currency->Icon;
    icons._BigIcon = currency->BigIcon;
    icons._FillSprite = Theme::SpriteFor("ui/bar");
    // A currency without its own textIcon uses its normal Icon inside text as well.
    icons._textIconSprite = currency->textIcon ? currency->textIcon : currency->Icon;
    out.push_back(std::move(icons));
  }
  return out;
}

engine::Text* Count(engine::Transform* parent, Vec2 anchor, Vec2 position) {
  auto* text = Label("Count", parent, "", TextRole::Counter, Surface::Light, anchor, position, {180, 60});
  text->SetSupportRichText(true);
  return text;
}

// The bubble is anchored to the middle of the character's top edge, with an offset of 60. Filling
// and Ready both stretch over Body, so one has to be inactive for the other to be seen alone.
BubbleCurrencyGeneration* BuildBubble(engine::Transform* parent) {
  auto* rect = Rect(GameObject::Create("CoinBubble", parent), {0.5f, 1}, {0.5f, 1}, {0, 60}, {250, 170});
  rect->gameObject()->AddComponent<engine::CanvasGroup>();
  auto* bubble = rect->gameObject()->AddComponent<BubbleCurrencyGeneration>();
  bubble->_CurrencyIcons = CurrencyIcons();

  auto* body = PanelAt("Body", rect, PanelKind::Window, {0.5f, 0.5f}, {0, 0}, {250, 170});
  bubble->_mainRect = body->GetComponent<engine::RectTransform>();
  auto* main = bubble->_mainRect.get();

  // Filling: what a full bubble pays, a bar filling up and the time left.
  auto* loading = Rect(GameObject::Create("Filling", main), {0, 0}, {1, 1});
  bubble->_loadingRect = loading;
  bubble->_GenerateCountLoadingText = Count(loading, {0.5f, 0.74f}, {0, 0});
  PanelAt("BarTrough", loading, PanelKind::BarTrough, {0.5f, 0.44f}, {0, 0}, {200, 34});
  // The fill is 192 x 26 in a trough of 200 x 34 with the same anchor, which leaves a rim of 4
  // units on each side.
  auto* fill = PanelAt("BarFill", loading, PanelKind::BarFill, {0.5f, 0.44f}, {0, 0}, {192, 26});
  // As a horizontal Filled image it shows the share given by its fill amount: 0 is an empty bar,
  // 0.5 would show half.
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill->SetFillAmount(0);
  bubble->_FillCooldownImage = fill;
  bubble->_GenerateCountTimeToObtainText =
      Label("TimeLeft", loading, "", TextRole::Small, Surface::Light, {0.5f, 0.17f}, {0, 0}, {230, 44});

  // Ready: one big button with the coins on it.
  auto* ready = Rect(GameObject::Create("Ready", main), {0, 0}, {1, 1});
  bubble->_readyRect = ready;
  auto* take = Theme::Widgets::ThemedButton("TakeButton", ready, Theme::ButtonKind::Primary, "", "", {0.5f, 0.5f}, {0, 0},
                                            {220, 130}, {0.7f, 0.5f});
  bubble->_TakeButton = take;
  // The count on the green face: an outlined light counter, as on the other pictures.
  bubble->_GenerateCountReadyText = Theme::ButtonLabel(take, "");
  Theme::StyleText(bubble->_GenerateCountReadyText.get(), TextRole::Counter, Surface::Picture);
  bubble->_GenerateCountReadyText->SetSupportRichText(true);
  // The click handler holds a reference that it tests, so a click does nothing once the reference
  // is empty.
  engine::Ref<BubbleCurrencyGeneration> ref(bubble);
  take->onClick.Add([ref] {
    if (ref) ref->OnTakeButtonClicked();
  });
  // A new bubble has nothing to collect, so the ready half starts hidden together with its button.
  ready->gameObject()->SetActive(false);
  return bubble;
}

// A skin shows as its picture on the character: the skeleton stand-in's skin picks the picture.
void DressMainCharacter(engine::SkeletonAnimation* skeleton, engine::Image* body, bool isZaphel) {
  auto* skin = skeleton->gameObject()->AddComponent<CharacterSkin>();
  skin->isZaphel = isZaphel;
  skin->skeletonAnimation = skeleton;
  engine::Ref<engine::Image> picture(body);
  // The same flag picks the lookup and the sprite, so a skin name is resolved for the character
  // this was built for. A name without a match leaves the current picture in place.
  skeleton->onSkinChanged = [picture, isZaphel](const std::string& name) {
    if (!picture) return;
    if (const NPCSkins* found = SkinLook::ByNameInSkeleton(name, isZaphel))
      picture->SetSprite(isZaphel ? found->ZaphelSprite() : found->MirelSprite());
  };
}

// `npc` must not be null: its name and icon are read without a test, and BuildTownCharacters
// filters its list for that.
NPCInTown* BuildCharacter(engine::Transform* parent, const NPC* npc, Vec2 spot) {
  auto* rect = Rect(GameObject::Create("NPC " + npc->Name, parent), {0, 0}, {0, 0}, spot, {300, 300});
  auto* skeleton = rect->gameObject()->AddComponent<engine::SkeletonAnimation>();
  for (const auto& [name, seconds] : kAnimations) skeleton->SetAnimationDuration(name, seconds);
  Picture("Shadow", rect, Theme::SpriteFor("ui/glow"), {0.5f, 0.08f}, {0, 0}, {240, 60});
  auto* body = Picture("Body", rect, npc->Icon(), {0.5f, 0.5f}, {0, 0}, {260, 260});
  BuildBubble(rect);
  auto* character = rect->gameObject()->AddComponent<NPCInTown>();
  character->_NPC = npc;
  character->_DataContainer = Tuning();
  character->_SkeletonRectTransform = rect;
  character->_SkeletonAnimation = skeleton;
  character->_SkeletonGraphic = body;
  character->isDog = npc->Type() == NPCType::MAIN;
  character->_WakeUpParticle = GameObject::Create("WakeUp", rect)->AddComponent<engine::ParticleSystem>();
  character->_StarsParticle = GameObject::Create("Stars", rect)->AddComponent<engine::ParticleSystem>();
  // Skins are tied to these two exact names. An NPC renamed in the data would keep its plain icon
  // and get no CharacterSkin.
  if (npc->Name == "Mirel" || npc->Name == "Zaphel") DressMainCharacter(skeleton, body, npc->Name == "Zaphel");
  return character;
}

}  // namespace

NPCInTownController* BuildTownCharacters(engine::Transform* parent, const Worlds::World* world) {
  auto* holder = Rect(GameObject::Create("TownCharacters", parent), {0, 0}, {1, 1});
  auto* controller = holder->gameObject()->AddComponent<NPCInTownController>();
  controller->_World = world;
  // Without a world the controller still comes back, with an empty list.
  if (!world) return controller;
  // The main character takes the middle spot, whatever the world lists first.
  std::vector<const NPC*> npcs;
  // Two passes keep the world's order within each group and drop null entries. A list of A, main
  // M, B becomes M, A, B, so M stands at 540, 840, A at 300, 560 and B at 780, 560.
  for (const NPC* npc : world->AllowedNPCS())
    if (npc && npc->Type() == NPCType::MAIN) npcs.push_back(npc);
  for (const NPC* npc : world->AllowedNPCS())
    if (npc && npc->Type() != NPCType::MAIN) npcs.push_back(npc);
  // The index is capped at 3, the last spot, so the characters at indices 3 and 4 both stand at
  // 540, 560.
  for (std::size_t i = 0; i < npcs.size(); ++i)
    controller->_NPCsInTown.emplace_back(BuildCharacter(holder, npcs[i], kSpots[std::min(i, kSpots.size() - 1)]));
  return controller;
}

}  // namespace Town::Builders
