/*
 * Builds the start-up scenes in code instead of reading them from scene files.
 * RegisterStartupScenes is the way in: it ties each scene name to a callback that fills the scene
 * when it is loaded. BuildRoot gives every one of these scenes its root component and camera, and
 * the other helpers add the loading screen, the game clock and its time sources. The launcher's
 * callback can run more than once, since the restart button loads the first scene again, so the
 * clock and the audio controller are built only when none exists.
 */
#include "core/scenes/builders/StartupScenes.h"

#include "core/audio/AudioController.h"
#include "core/audio/GameSounds.h"
#include "core/scenes/GameRoomScene.h"
#include "core/scenes/Launcher.h"
#include "core/scenes/LoadingController.h"
#include "core/scenes/SceneManagement.h"
#include "core/time/NetworkTimeManager.h"
#include "core/time/TimeManager.h"
#include "core/time/sources/NTPTimeSource.h"
#include "core/time/sources/StaticStudioTimeSource.h"
#include "core/time/sources/WorldTimeAPITimeSource.h"
#include "core/localization/LocalizedText.h"
#include "core/ui/Theme.h"
#include "core/ui/WindowWideFill.h"
#include "core/ui/builders/SaveFailureNoticeBuilder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace Game::SceneBuilders {

// The aspect limit works out as 1080 / 1920 = 0.5625. A window of 1920 by 1080 has an aspect of
// about 1.78 and is past it, while a narrower phone of 1080 by 2400, at 0.45, is not.
engine::CanvasScaler* AddPhoneCanvasScaler(engine::GameObject* canvasObject) {
  auto* scaler = canvasObject->AddComponent<engine::CanvasScaler>();
  scaler->SetUiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({kReferenceWidth, kReferenceHeight});
  scaler->SetMatchWidthOrHeight(0.5f);
  // A window wider than a phone (a desktop on its side) keeps the phone's layout, centred.
  scaler->SetMaxAspect(kReferenceWidth / kReferenceHeight);
  return scaler;
}

namespace {

engine::Camera* AddCamera(engine::GameObject* parent) {
  auto* go = engine::GameObject::Create("Main Camera", parent->transform());
  return go->AddComponent<engine::Camera>();
}

// Root must be a component type with a sceneCamera member. The camera is a child of the root's
// object, so it is destroyed along with it.
template <class Root>
Root* BuildRoot(const std::string& name) {
  auto* go = engine::GameObject::Create(name);
  auto* root = go->AddComponent<Root>();
  root->sceneCamera = AddCamera(go);
  return root;
}

engine::RectTransform* AddRect(engine::GameObject* go) { return go->AddComponent<engine::RectTransform>(); }

// Stretches a rect over its parent.
void Stretch(engine::RectTransform* rect) {
  // With the anchors in the parent's corners, the offsets are the margins. A caller that wants an
  // inset sets them again afterwards, as the bar's fill does.
  rect->SetAnchorMin({0, 0});
  rect->SetAnchorMax({1, 1});
  rect->SetOffsetMin({0, 0});
  rect->SetOffsetMax({0, 0});
}

engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
  return engine::GameObject::Create(name, parent->transform());
}

// Builds the whole screen hidden and hands its parts to the controller at the end. ShowLoading is
// what makes it visible.
void BuildLoadingScreen() {
  auto* canvasObject = engine::GameObject::Create("LoadingCanvas");
  AddRect(canvasObject);
  auto* canvas = canvasObject->AddComponent<engine::Canvas>();
  canvas->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  canvas->SetSortingOrder(100);  // above everything the game room shows
  AddPhoneCanvasScaler(canvasObject);
  // The controller sits on the canvas object and not on the screen below it, so switching the
  // screen off does not switch off the controller and its routines.
  auto* controller = canvasObject->AddComponent<LoadingController>();

  auto* screen = Child(canvasObject, "LoadingScreen");
  Stretch(AddRect(screen));
  auto* group = screen->AddComponent<engine::CanvasGroup>();
  // The dusk sky behind it all, out to the window's sides.
  auto* sky = Child(screen, "Sky");
  Stretch(AddRect(sky));
  sky->AddComponent<WindowWideFill>();
  auto* background = sky->AddComponent<engine::Image>();
  background->SetSprite(Theme::SpriteFor("bg/loading"));
  // White leaves the picture's own colours alone; without a picture the image is a plain area in
  // the theme's colour.
  background->SetColor(Theme::SpriteFor("bg/loading") ? engine::Color::White() : Theme::Colors::LoadingBackground);

  // The game's name over its lantern, high on the dusk sky.
  auto* lantern = Child(screen, "Lantern");
  auto* lanternRect = AddRect(lantern);
  // Equal anchors pin the lantern to one point, so the size delta is its full size and not an
  // addition to a stretched one.
  lanternRect->SetAnchorMin({0.5f, 0.66f});
  lanternRect->SetAnchorMax({0.5f, 0.66f});
  lanternRect->SetSizeDelta({300, 300});
  auto* lanternImage = lantern->AddComponent<engine::Image>();
  lanternImage->SetSprite(Theme::SpriteFor("icon/button-lantern"));
  lanternImage->SetPreserveAspect(true);
  auto* titleObject = Child(screen, "Title");
  auto* titleRect = AddRect(titleObject);
  // At the reference height of 1920 the title's top is at 0.58 * 1920 = 1113.6 and the lantern's
  // lower edge at 1267.2 - 150 = 1117.2, so moving or enlarging either makes them overlap.
  titleRect->SetAnchorMin({0.04f, 0.5f});
  titleRect->SetAnchorMax({0.96f, 0.58f});
  auto* title = titleObject->AddComponent<engine::Text>();
  title->SetText("Lanternfield");
  title->SetAlignment(engine::TextAnchor::MiddleCenter);
  Theme::StyleText(title, Theme::TextRole::Title, Theme::Surface::Picture);

  auto* bar = Child(screen, "ProgressBar");
  auto* barRect = AddRect(bar);
  barRect->SetAnchorMin({0.5f, 0.2f});
  barRect->SetAnchorMax({0.5f, 0.2f});
  barRect->SetSizeDelta({720, 64});
  Theme::Panel(bar, Theme::PanelKind::BarTrough);
  auto* fillObject = Child(bar, "Fill");
  auto* fillRect = AddRect(fillObject);
  Stretch(fillRect);
  // A margin of 8 on each side leaves a fill of 704 by 48 inside the trough of 720 by 64.
  fillRect->SetOffsetMin({8, 8});
  fillRect->SetOffsetMax({-8, -8});
  auto* fill = fillObject->AddComponent<engine::Image>();
  Theme::StylePanel(fill, Theme::PanelKind::BarFill);
  // The fill amount that the controller tweens cuts the image only in the Filled type; Horizontal
  // makes it grow sideways.
  fill->SetType(engine::Image::Type::Filled);
  fill->SetFillMethod(engine::Image::FillMethod::Horizontal);
  fill->SetFillAmount(0);
  auto* loadingObject = Child(bar, "LoadingText");
  auto* loadingRect = AddRect(loadingObject);
  // The label spans the bar's top edge and has its pivot at its own bottom, so it stands 12 above
  // the bar and grows upwards. As a child of the bar it is shown and hidden with it.
  loadingRect->SetAnchorMin({0, 1});
  loadingRect->SetAnchorMax({1, 1});
  loadingRect->SetPivot({0.5f, 0});
  loadingRect->SetSizeDelta({0, 90});
  loadingRect->SetAnchoredPosition({0, 12});
  auto* loadingText = loadingObject->AddComponent<engine::Text>();
  loadingText->SetAlignment(engine::TextAnchor::MiddleCenter);
  Theme::StyleText(loadingText, Theme::TextRole::Heading, Theme::Surface::Picture);
  auto* localized = loadingObject->AddComponent<LocalizedText>();
  localized->localizationStringKey = "LOADING";
  localized->_text = loadingText;

  auto* errorObject = Child(screen, "ErrorText");
  auto* errorRect = AddRect(errorObject);
  errorRect->SetAnchorMin({0.1f, 0.3f});
  errorRect->SetAnchorMax({0.9f, 0.4f});
  auto* error = errorObject->AddComponent<engine::Text>();
  Theme::StyleText(error, Theme::TextRole::Body, Theme::Surface::Picture);
  error->SetAlignment(engine::TextAnchor::MiddleCenter);
  errorObject->SetActive(false);

  auto* waitingObject = Child(screen, "WaitingText");
  auto* waitingRect = AddRect(waitingObject);
  // At the reference height the band starts at 0.28 * 1920 = 537.6. The loading label ends at 518:
  // the bar's centre at 384, plus 32 to its top, 12 of gap and 90 of label.
  waitingRect->SetAnchorMin({0.08f, 0.28f});
  waitingRect->SetAnchorMax({0.92f, 0.36f});
  auto* waiting = waitingObject->AddComponent<engine::Text>();
  Theme::StyleText(waiting, Theme::TextRole::Body, Theme::Surface::Picture);
  waiting->SetAlignment(engine::TextAnchor::MiddleCenter);
  waitingObject->SetActive(false);

  // The bar has its own switch besides the screen's, because ShowPart turns it on by loading type.
  bar->SetActive(false);
  screen->SetActive(false);
  // A reference left out here raises no error: the controller skips the missing part silently.
  controller->_loadingScreen = screen;
  controller->_progressBar = bar;
  controller->_canvasGroup = group;
  controller->_progressBarFill = fill;
  controller->_errorText = error;
  controller->_waitingText = waiting;
}

// The game clock lives in the first scene and survives every scene change; it must be awake
// before the save files are read, since a new player record asks it for the time.
void BuildGameClock(const TimeSourceObjects& timeSources) {
  if (TimeManager::Instance) return;  // a restart finds the clock still running
  auto* go = engine::GameObject::Create("TimeManager");
  auto* network = go->AddComponent<Studio::Time::NetworkTimeManager>();
  // An empty function falls back to the default sources. The list's order is kept in TimeSources,
  // and each source becomes a child of the clock's object so that it shares the clock's life.
  for (engine::GameObject* source : timeSources ? timeSources() : BuildNetworkTimeSources()) {
    source->transform()->SetParent(go->transform(), false);
    network->TimeSources.emplace_back(source);
  }
  auto* clock = go->AddComponent<TimeManager>();
  clock->_networkTimeManager = network;
}

}  // namespace

std::vector<engine::GameObject*> BuildNetworkTimeSources() {
  std::vector<engine::GameObject*> out;
  // The source type appears in no argument and cannot be deduced, which is why the calls below
  // name it through operator().
  auto add = [&out]<class Source>(const char* name) {
    auto* go = engine::GameObject::Create(name);
    go->AddComponent<Source>();
    out.push_back(go);
  };
  add.operator()<Studio::Time::NTPTimeSource>("NTPTimeSource");
  // With the address set, this source comes second of three; without it, the list holds only the
  // other two.
  if (!engine::Engine::Current().settings.GetString("time.studioUrl").empty())
    add.operator()<Studio::Time::StaticStudioTimeSource>("StaticStudioTimeSource");
  add.operator()<Studio::Time::WorldTimeAPITimeSource>("WorldTimeAPITimeSource");
  return out;
}

// The wiring is taken by value because the callbacks keep its functions and run long after this
// call has returned.
void RegisterStartupScenes(engine::SceneManager& scenes, StartupWiring wiring) {
  scenes.Register("Launcher", [timeSources = wiring.timeSources](engine::Scene&) {
    BuildRoot<Scenes::Launcher>("Launcher");
    BuildGameClock(timeSources);
    if (!AudioController::instance()) BuildAudioController(GameSoundClips());
  });
  scenes.Register(Scenes::SceneManagement::sceneName,
                  [](engine::Scene&) { BuildRoot<Scenes::SceneManagement>("SceneManagement"); });
  scenes.Register(Scenes::LoadingScene::sceneName, [](engine::Scene&) {
    auto* root = BuildRoot<Scenes::LoadingScene>("LoadingScene");
    root->discardSceneCamera = true;
    BuildLoadingScreen();
    BuildSaveFailureNotice();  // this scene stays open all game
  });
  // Moving the content out is fine here because nothing reads the wiring afterwards. Without a
  // content builder the room is just its root and camera.
  scenes.Register(Scenes::GameRoomScene::sceneName, [content = std::move(wiring.gameRoomContent)](engine::Scene& scene) {
    auto* root = BuildRoot<Scenes::GameRoomScene>("GameRoom");
    if (content) content(scene, *root);
  });
}

}  // namespace Game::SceneBuilders
