#pragma once
// SaveFailureNotice: a banner that stays up while the save files cannot be written, so a player
// whose progress is not reaching the disk is told so instead of finding it gone at the next
// start. It follows SaveWriteHealth each frame and shows its text in the selected language.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/text/LocalizationSettings.h"
#include "engine/ui/Text.h"

class SaveFailureNotice : public engine::Component {
 public:
  static constexpr const char* kTextKey = "PROGRESS_NOT_SAVED";

  // Wired by the builder.
  engine::Ref<engine::GameObject> _banner;
  engine::Ref<engine::Text> _text;

  bool IsShowing() const { return _banner && _banner->activeSelf(); }

  void Update() override;

 private:
  const engine::Locale* _textLocale = nullptr;  // the language the text was last set in
};
