/*
 * Draws a world tile from what its WorldTileManager reports. ChangeIcon is the centre: it hides
 * highlight and lock overlay, then shows again what the tile's flags and state call for, so it can
 * be called after any change. The other methods play or stop single effects and do nothing when
 * their object is not wired.
 */
#include "board/tiles/WorldTileVisualsManager.h"

#include "board/BoardLinks.h"
#include "board/tiles/IWorldGrid.h"
#include "board/tiles/WorldTileManager.h"
#include "core/database/content/WorldGrid.h"
#include "core/save/records/ContentAssetIds.h"
#include "engine/core/Templates.h"
#include "engine/tween/Tweens.h"

namespace Grids {

namespace {

// Accepts null, so optional pictures need no test at the call.
void Show(engine::Component* c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}

}  // namespace

WorldTileManager* WorldTileVisualsManager::Tile() const { return dynamic_cast<WorldTileManager*>(_TileManager.get()); }

void WorldTileVisualsManager::OnCreated() {
  if (_ParticlesOnItemsCanBeMergable) _ParticlesOnItemsCanBeMergable->SetActive(false);
}

// The selection picture starts at scale 0 and thus stays unseen until something scales it up.
void WorldTileVisualsManager::OnSettedUp() {
  TileVisualsManager::OnSettedUp();
  ChangeIcon();
  if (_SelectedTileImage) _SelectedTileImage->transform()->SetLocalScale({0, 0, 0});
}

void WorldTileVisualsManager::HideHighlight() { Show(_SecondBackgroundTileImage.get(), false); }

// Both layers are hidden before the tile is looked up, so a tile that is not a world tile shows
// neither.
void WorldTileVisualsManager::ChangeIcon() {
  WorldTileManager* tile = Tile();
  HideHighlight();
  Show(_ForegroundTileImage.get(), false);
  if (!tile) return;
  engine::Image* highlight = _SecondBackgroundTileImage.get();
  // A wanted item wins over the same-as-selected mark, as both share one highlight image.
  if (tile->ReadyToPick()) {
    if (highlight) {
      Show(highlight, true);
      highlight->SetSprite(_ReadyToPickSprite);
    }
  } else if (tile->IsTileTheSameAsSelected() &&
             !(_BackgroundTileImage && _BackgroundTileImage->sprite() == _SameAsSelectedSprite)) {
    if (highlight) {
      Show(highlight, true);
      highlight->SetSprite(_SameAsSelectedSprite);
      engine::Color c = highlight->color();
      c.a = 0;
      // Alpha drops to 0 first so that the fade has its full way to go, up to 1.
      highlight->SetColor(c);
      const float fade = (_DataContainer ? *_DataContainer : LoadedTuning()).Items_SameAsSelected_FadeDuration();
      engine::tween::DOFade(*highlight, 1.0f, fade);
    }
  }
  engine::Image* overlay = _ForegroundTileImage.get();
  if (!overlay) return;
  const WorldGridTileState state = tile->TileState();
  // The sprite is looked up again just when the state changed or none is set. The empty-sprite
  // test matters at the start, when _prevState is already LOCKED, and after a lookup without a
  // layout, which is thereby retried.
  if (!overlay->sprite() || state != _prevState) {
    const IWorldGrid* grid = BoardLinks::Current().worldGrid();
    const WorldGrid* layout = grid ? grid->Layout() : nullptr;
    overlay->SetSprite(layout ? layout->GetSpriteOfTileState(state) : nullptr);
    _prevState = state;
  }
  Show(overlay, state == WorldGridTileState::HALF_LOCKED || state == WorldGridTileState::LOCKED);
}

void WorldTileVisualsManager::Turn(bool on) {
  if (_SelectedTileAnimator) _SelectedTileAnimator->SetBool("show", on);
}

void WorldTileVisualsManager::TurnCanMergableParticles(bool on) {
  engine::GameObject* glow = _ParticlesOnItemsCanBeMergable.get();
  if (!glow) return;
  // Switching the object off before on restarts the glow even if it was already showing.
  glow->SetActive(false);
  if (!on) return;
  glow->SetActive(true);
  if (auto* anim = glow->GetComponent<engine::Animator>()) anim->Play("loop");
}

void WorldTileVisualsManager::ToggleBombThreat(bool on) {
  engine::ParticleSystem* fx = _bombThreatFx.get();
  if (!fx) return;
  if (on)
    Replay(fx);
  else
    fx->Stop();
}

// An empty or unregistered key creates nothing. Otherwise each call makes a new instance under the
// item slot, or under the tile itself when no slot is wired.
void WorldTileVisualsManager::CreateFx(const std::string& key) {
  if (key.empty() || !engine::Engine::Current().templates.Has(key)) return;
  engine::Transform* parent = _ItemSlot ? static_cast<engine::Transform*>(_ItemSlot.get()) : transform();
  engine::Instantiate(key, parent);
}

void WorldTileVisualsManager::CreateExplosionFx() { CreateFx(_bombExplosionFxTemplate); }

void WorldTileVisualsManager::OnDuplicateUnlocked() { CreateFx(_duplicateBuyFxTemplate); }

}  // namespace Grids
