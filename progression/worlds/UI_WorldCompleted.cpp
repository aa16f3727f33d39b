#include "progression/worlds/UI_WorldCompleted.h"

#include "core/localization/Localization.h"
#include "core/scenes/LoadingController.h"
#include "progression/worlds/WorldsLinks.h"

namespace {

void Bar(float fill) {
  if (auto* loading = Game::LoadingController::Instance()) loading->SetProgressBarFill(fill);
}

}  // namespace

void UI_WorldCompleted::Setup(const std::string& worldID) {
  if (auto* loading = Game::LoadingController::Instance())
    loading->ShowLoading(Game::LoadingController::LoadingType::ProgressBar);
  _townLoading = true;
  StartRoutine(LoadTownRoutine(worldID));
}

engine::Routine UI_WorldCompleted::LoadTownRoutine(std::string worldID) {
  Bar(0.1f);
  _townLoaded = false;
  Worlds::WorldsLinks& links = Worlds::WorldsLinks::Current();
  engine::Ref<UI_WorldCompleted> self = this;
  links.createTownInstanceForWorldView(worldID, [self](engine::GameObject* town) {
    if (self) self->OnTownCreated(town);
  });
  // Without a town to build the view shows its frame only, rather than a loading screen for ever.
  if (!links.createTownInstanceForWorldView.filled()) OnTownCreated(nullptr);
  co_await engine::WaitUntil([this] { return !_townLoading; });
  Bar(0.5f);
  if (worldName) worldName->SetText(Localization::GetTranslation(worldID));
  co_await engine::WaitUntil([this] { return _townLoaded; });
  Bar(1.0f);
  co_await engine::WaitForSeconds(0.5f);
  if (auto* loading = Game::LoadingController::Instance()) loading->HideLoading();
}

void UI_WorldCompleted::OnTownCreated(engine::GameObject* town) {
  _townLoading = false;
  town_ = town;
  if (town) {
    Worlds::WorldsLinks& links = Worlds::WorldsLinks::Current();
    links.hideTownCharacters(town);
    links.unlockAllFurnitures(town);
  }
  _townLoaded = true;
}

void UI_WorldCompleted::UnloadTown() {
  if (unloaded_) return;
  unloaded_ = true;
  // The view owns the town it asked for; the current world's town and background come back.
  if (town_) engine::Object::Destroy(town_.get());
  town_ = nullptr;
  Worlds::WorldsLinks::Current().unloadTown();
}

void UI_WorldCompleted::Close() {
  UnloadTown();
  if (closeAnimation.Empty())
    DestroyMe();
  else
    closeAnimation.Invoke();
}

void UI_WorldCompleted::DestroyMe() { engine::Object::Destroy(gameObject()); }

void UI_WorldCompleted::OnDestroy() {
  // A view destroyed without its close button (the room unloading) leaves no town behind.
  if (_townLoaded) UnloadTown();
}
