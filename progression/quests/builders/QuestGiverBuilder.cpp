/*
 * Builds the quest giver's objects in code and wires them together: the characters, the speech
 * bubble with its three variants, and their slots and buttons. BuildQuestGiver creates the giver
 * first, since the speech bubble points back to it, then the characters, and finally the bubbles,
 * whose buttons call the speech bubble. RegisterQuestGiverLinks offers this to the merge screen as
 * functions in MergeScreenLinks, so it has to run before the screen uses those links.
 */
#include "progression/quests/builders/QuestGiverBuilder.h"

#include <algorithm>

#include "board/mergescreen/MergeScreenLinks.h"
#include "board/mergescreen/MergingController.h"
#include "core/database/GameData.h"
#include "core/database/content/Containers.h"
#include "core/database/content/NPC.h"
#include "core/database/content/Quest.h"
#include "core/localization/Localization.h"
#include "engine/anim/BoolScaleClip.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/GameManager.h"
#include "progression/quests/UIQuestGivingInMergingMenu.h"
#include "progression/quests/builders/QuestWidgets.h"

namespace Quests::Builders {

namespace {

using engine::GameObject;
using engine::Vec2;
using Theme::PanelKind;
using Theme::Surface;
using Theme::TextRole;
using Widgets::Label;
using Widgets::Picture;
using Widgets::Rect;

// The lengths of the characters' animations, in seconds.
constexpr std::pair<const char*, float> kAnimations[] = {
    {"appear", 0.5f}, {"idle1", 2.0f},  {"idle2", 1.6f}, {"sleeping", 3.0f},
    {"thinking", 2.0f}, {"happy", 1.2f}, {"shiny", 1.0f}, {"hide", 0.4f},
};

// Null while the game data is not available; a slot then fades with the values of a default
// DataContainer.
const DataContainer* Tuning() {
  const GameData* data = GameData::Instance();
  return data && data->DatabaseReferences ? data->DatabaseReferences->DataContainer() : nullptr;
}

// The characters the quests ask through, in the order the quests name them first.
std::vector<const NPC*> QuestCharacters() {
  std::vector<const NPC*> out;
  const GameData* data = GameData::Instance();
  const auto* quests = data && data->DatabaseReferences ? data->DatabaseReferences->QuestContainer() : nullptr;
  if (!quests) return out;
  // The search through `out` keeps each character once, so quests from a first, a second and again
  // the first character give two entries. The order matters: the first entry is the quest giver's
  // fallback when a quest's own character is missing.
  for (const ::Quest* quest : quests->Items)
    if (quest && quest->NPC() && std::find(out.begin(), out.end(), quest->NPC()) == out.end()) out.push_back(quest->NPC());
  return out;
}

// Each effect sits on a child object of its own, so one character can carry several.
engine::ParticleSystem* Particle(const char* name, engine::Transform* parent) {
  return GameObject::Create(name, parent)->AddComponent<engine::ParticleSystem>();
}

// `npc` must not be null, as its name and icon are read directly; QuestCharacters leaves null ones
// out. The character is one object holding both the skeleton and the UINPC, with the picture and
// the effects as children.
UINPC* BuildCharacter(const NPC* npc, engine::Transform* parent) {
  auto* rect = Rect(GameObject::Create("NPC " + npc->Name, parent), {0, 0}, {0, 1}, {130, 0}, {260, 0});
  auto* skeleton = rect->gameObject()->AddComponent<engine::SkeletonAnimation>();
  // The body is a still picture, so the animation lengths come from the table. Its names have to
  // match those played elsewhere, such as "happy" and "shiny" in UIQuestGivingInMergingMenu.
  for (const auto& [name, seconds] : kAnimations) skeleton->SetAnimationDuration(name, seconds);
  Picture("Body", rect, npc->Icon(), {0.5f, 0.5f}, {0, 0}, {240, 240});
  auto* character = rect->gameObject()->AddComponent<UINPC>();
  character->_NPC = npc;
  character->_DataContainer = Tuning();
  character->_SkeletonAnimation = skeleton;
  character->_QuestionMarkParticle = Particle("QuestionMark", rect);
  character->_WakeUpParticle = Particle("WakeUp", rect);
  character->_StarsParticle = Particle("Stars", rect);
  character->_ShineParticle = Particle("Shine", rect);
  return character;
}

// Image and name share one place because Setup shows one or the other; the count and the tick
// share the place below in the same way. `x` sets the slot's horizontal position within the
// bubble.
WhimSpeechBubbleItem* BuildSlot(engine::Transform* parent, float x) {
  auto* rect = Rect(GameObject::Create("WantedItem", parent), {0, 0.5f}, {0, 0.5f}, {x, 8}, {150, 170});
  auto* slot = rect->gameObject()->AddComponent<WhimSpeechBubbleItem>();
  slot->_DataContainer = Tuning();
  slot->_CanvasGroup = rect->gameObject()->AddComponent<engine::CanvasGroup>();
  Widgets::Panel("Pad", rect, PanelKind::Card, {0.5f, 0.5f}, {150, 170});
  slot->ItemImage = Picture("Icon", rect, nullptr, {0.5f, 0.6f}, {0, 0}, {118, 118});
  slot->ItemTextIfNoIcon = Label("Name", rect, "", TextRole::Small, Surface::Light, {0.5f, 0.6f}, {0, 0}, {146, 110});
  slot->ItemCountText = Label("Count", rect, "", TextRole::Counter, Surface::Light, {0.5f, 0.13f}, {0, 0}, {150, 52});
  slot->_TikIcon = Picture("Tick", rect, Theme::SpriteFor("icon/button-tick"), {0.5f, 0.13f}, {0, 0}, {58, 58})->gameObject();
  slot->_TikIcon->SetActive(false);  // shown, and announced, when the count is first reached
  // The tap handler holds a Ref and tests it, so a tap that comes after the slot is gone does
  // nothing.
  engine::Ref<WhimSpeechBubbleItem> ref(slot);
  slot->_GiveButton = Widgets::TapArea(rect->gameObject(), [ref] {
    if (ref) ref->OnClicked();
  });
  return slot;
}

// Shared by all bubbles, which differ only in label, icon and what `onClick` does; the button is
// anchored to the right edge of its parent.
engine::Button* GiveButton(engine::Transform* parent, const std::string& label, const std::string& icon,
                           const std::function<void()>& onClick) {
  auto* button = Widgets::ThemedButton("GiveButton", parent, Theme::ButtonKind::Primary, icon, label, {1, 0.5f},
                                       {-100, 0}, {170, 120}, Widgets::kIconFill);
  button->onClick.Add(onClick);
  return button;
}

// `B` sets only the component class, while `type` decides the slots and what the button does, so
// the two have to agree: BubbleBuildCity goes with City, Bubble with SINGLE or DOUBLE.
template <class B>
B* BuildBubble(const char* name, engine::Transform* parent, BubbleType type, WhimSpeechBubble* speech) {
  auto* rect = Rect(GameObject::Create(name, parent), {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* bubble = rect->gameObject()->AddComponent<B>();
  bubble->_Type = type;
  bubble->_Animator = rect->gameObject()->AddComponent<engine::Animator>();
  // The animator's "show" grows the bubble in and shrinks it away; shown, it holds still, so the
  // merge screen left alone has nothing to draw anew.
  rect->gameObject()->AddComponent<engine::BoolScaleClip>()->breathe = 0;
  bubble->_CanvasGroup = rect->gameObject()->AddComponent<engine::CanvasGroup>();
  Widgets::Backdrop("Back", rect, PanelKind::Window);
  engine::Ref<WhimSpeechBubble> ref(speech);
  const int slots = type == BubbleType::DOUBLE ? 2 : type == BubbleType::SINGLE ? 1 : 0;
  // The first slot is placed at 95 and the second at 95 + 165 = 260. As slots are 150 wide, 15
  // units stay free between them.
  for (int i = 0; i < slots; ++i) bubble->_WhimSpeechBubbleItems.emplace_back(BuildSlot(rect, 95.0f + 165.0f * static_cast<float>(i)));
  if (type == BubbleType::City) {
    Label("Ask", rect, Localization::GetTranslation("BUILD_TOWN"), TextRole::Body, Surface::Light, {0.36f, 0.5f}, {0, 0}, {250, 180});
    // Stored in the same field as a real give button, so ShowBuildCityBubble can turn it on
    // through OnShouldTurnGiveButton, but a press opens the town and hands nothing in.
    bubble->_GiveButton = GiveButton(rect, "", "icon/button-town", [ref] {
      if (ref) ref->ShowTownUI();
    });
  } else {
    bubble->_GiveButton = GiveButton(rect, Localization::GetTranslation("GIVE"), "", [ref] {
      if (ref) ref->OnGiveButtonClicked();
    });
  }
  return bubble;
}

}  // namespace

// `root` may be null: the widgets are still built under `parent`, but no controller is given the
// references.
void BuildQuestGiver(MergingController* root, engine::Transform* parent) {
  auto* giverObject = GameObject::Create("QuestGiving", parent);
  Rect(giverObject, {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* giver = giverObject->AddComponent<UIQuestGivingInMergingMenu>();

  auto* characters = Rect(GameObject::Create("Characters", giverObject->transform()), {0, 0}, {1, 1}, {0, 0}, {0, 0});
  // Without quest data no characters are built, and OnPrioritizedQuestSetted then returns before
  // it shows a character or bubble.
  for (const NPC* npc : QuestCharacters()) giver->_ListOfNPCTemplateInstance.emplace_back(BuildCharacter(npc, characters));

  // The bubble to the right of the character.
  auto* bubbleRect = Rect(GameObject::Create("SpeechBubble", giverObject->transform()), {0, 0}, {1, 1}, {290, 10}, {-300, -20});
  bubbleRect->SetAnchoredPosition({145, 0});
  auto* speech = bubbleRect->gameObject()->AddComponent<WhimSpeechBubble>();
  speech->_UIQuestGivingMerginMenu = giver;
  // The items fly to the container that all characters share, so the target stays valid when the
  // character changes.
  speech->NPC_SlotToMoveItems = characters;
  speech->SingleBubble = BuildBubble<Bubble>("SingleBubble", bubbleRect, BubbleType::SINGLE, speech);
  speech->DoubleBubble = BuildBubble<Bubble>("DoubleBubble", bubbleRect, BubbleType::DOUBLE, speech);
  auto* city = BuildBubble<BubbleBuildCity>("BuildCityBubble", bubbleRect, BubbleType::City, speech);
  // Start does not hide this bubble, so it is switched off here; ShowBuildCityBubble activates it
  // when it is needed.
  city->gameObject()->SetActive(false);
  speech->_BubbleBuildCity = city;
  giver->_WhimSpeechBubble = speech;

  if (root) {
    root->_whimSpeechBubble = speech;
    root->_questGivingInMergingMenu = giver;
  }
}

void RegisterQuestGiverLinks() {
  MergeScreenLinks& links = MergeScreenLinks::Current();
  links.buildQuestGiver = [](MergingController* root, engine::Transform* parent) { BuildQuestGiver(root, parent); };
  links.questGiverBeforeQuestLoad = [] {
    GamePlay::GameManager* gm = GamePlay::GameManager::Instance.get();
    MergingController* screen = gm ? gm->worldMergingController() : nullptr;
    // The controller's pointer is cast because BeforeQuestLoad belongs to the concrete class. If
    // the game manager, the screen or the giver does not exist yet, there is nothing to reset and
    // the call does nothing.
    if (auto* giver = screen ? dynamic_cast<UIQuestGivingInMergingMenu*>(screen->questGivingInMergingMenu()) : nullptr)
      giver->BeforeQuestLoad();
  };
}

}  // namespace Quests::Builders
