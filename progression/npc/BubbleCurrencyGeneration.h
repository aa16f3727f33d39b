#pragma once
// Town::BubbleCurrencyGeneration: the coin bubble over a town character. It fills one second per
// step while the game runs (the game manager keeps the saved time in line with network time),
// turns ready when full, and pays its coins on one tap once network time is valid. Its state lives
// in the character's NPC save entry, so a full bubble stays full across restarts.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/database/AudioType.h"
#include "core/database/TweenSettingsScale.h"
#include "core/database/content/NPC.h"
#include "core/save/records/NPCData.h"
#include "engine/core/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/time/TimeSpan.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "progression/npc/CurrencyIcon.h"

namespace Town {

class BubbleCurrencyGeneration : public engine::Component {
 public:
  static constexpr const char* _spriteIconString = "<sprite=0>";
  static constexpr float kShowHideTime = 0.3f;

  engine::ActionList OnBubbleReady;
  std::vector<CurrencyIcon> _CurrencyIcons;
  engine::Ref<engine::CanvasGroup> _CanvasGroup;
  engine::Ref<engine::RectTransform> _mainRect;
  engine::Ref<engine::RectTransform> _loadingRect;
  engine::Ref<engine::RectTransform> _readyRect;
  engine::Ref<engine::Image> _FillCooldownImage;
  engine::Ref<engine::Text> _GenerateCountLoadingText;
  engine::Ref<engine::Text> _GenerateCountReadyText;
  engine::Ref<engine::Text> _GenerateCountTimeToObtainText;
  engine::Ref<engine::Button> _TakeButton;
  std::shared_ptr<NPCSave> _NPCSave;
  engine::TimeSpan _TimePassed;
  engine::TimeSpan _TimeLeft;
  float _PercentUntilCooldownEnded = 0;
  TweenSettingsScale _scaleUpTween{0.35f, Ease::OutBack, 0.0f, 1.0f};
  TweenSettingsScale _idleScaleTween{1.2f, Ease::InOutSine, 0.0f, 1.06f};
  float _fillTweenTime = 0.3f;
  Ease _fillTweenEase = Ease::Linear;
  AudioType _BubbleClickCollectSound = AudioType::Wcisniecie_dymku_zwierzaka_w_celu_odebrania_surowca;
  AudioType _BubbleFinishFillBarSound = AudioType::Dzwiek_napelnienia_pask_na_dymku_zwierzaka;
  float _UpdateTimer = 0;
  bool _generate = false;
  engine::tween::Tween idle;
  engine::tween::Tween fillTween;
  bool _generationAvailable = false;

  bool readyToTake() const { return _NPCSave && _NPCSave->_ReadyToTake; }
  engine::RectTransform* mainRect() const { return _mainRect.get(); }
  engine::Button* takeButton() const { return _TakeButton.get(); }
  // (true, seconds to fill) at the saved level, or (false, -1) when its NPC has no such row.
  std::pair<bool, double> npcMaxTime() const;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // Binds the save entry and shows the look that matches it.
  void Setup(std::shared_ptr<NPCSave> npcSave);
  // While filling, the count shows what the new level pays.
  void RefreshOnLevelUp();
  // The take button: pays once network time is valid.
  void OnTakeButtonClicked();
  // Fades the bubble in or out; a shown bubble counts one second at once and pops up.
  virtual void OnShowHide(bool value, bool immediately);

 private:
  const ::NPC* BoundNPC() const;
  const CurrencyIcon* ChooseIcons();
  std::string CountText() const;
  void CountStep(double fillSeconds);
  void BecomeReady();
  void Take();
  void StartIdle();
  void ShowLook(bool ready);
  engine::RectTransform* TakeRect() const;
  void OnGameManagerInitialized();

  engine::tween::Tween fade_;
  engine::tween::Tween scaleUp_;
};

}  // namespace Town
