#pragma once
// Quests::WhimSpeechBubbleItem: one item slot of a speech bubble - the wanted item's icon (or its
// name when it has none), the count "obtained/wanted" and a tick once the grid holds enough. A tap
// on the slot opens the item's information.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class DataContainer;
class WhimProgression;

namespace Quests {

class WhimSpeechBubbleItem : public engine::Component {
 public:
  // Raised when the tick is first shown.
  engine::Event<> OnTikActivated;
  const DataContainer* _DataContainer = nullptr;
  engine::Ref<engine::Image> ItemImage;
  engine::Ref<engine::Text> ItemTextIfNoIcon;
  engine::Ref<engine::Text> ItemCountText;
  engine::Ref<engine::Button> _GiveButton;
  engine::Ref<engine::CanvasGroup> _CanvasGroup;
  engine::Ref<engine::GameObject> _TikIcon;
  std::shared_ptr<::WhimProgression> _WhimProgression;
  bool _IsSettedUp = false;

  engine::Button* GiveButton() const { return _GiveButton.get(); }
  const std::shared_ptr<::WhimProgression>& WhimProgression() const { return _WhimProgression; }
  bool IsSettedUp() const { return _IsSettedUp; }

  void OnEnable() override;
  void OnDisable() override;

  void Setup(const std::shared_ptr<::WhimProgression>& whimProgression);
  // Fades the slot in or out (at once when `immediately`, after the slot delay when `delayed`);
  // it takes taps exactly while shown.
  void ShowHide(bool value, bool immediately, bool delayed);
  // The slot's tap: the information of its item.
  void OnClicked();

 private:
  void SetInfoClickInteractable(bool value);
};

}  // namespace Quests
