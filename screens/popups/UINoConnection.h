#pragma once
// UINoConnection: the popup shown while network time is not valid. It goes by itself in the
// first frame network time is valid again; "try again" does the same when it already is.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace UI {

class UINoConnection : public engine::Component {
 public:
  engine::ActionList ShowEvents;
  engine::ActionList HideEvents;

  void Start() override;
  // The try-again button: with valid network time the popup hides (its hide list takes it away,
  // so a later loss of connection opens a new one); without, nothing happens.
  void OnTryAgainClicked();
  void Hide();
  void Close();

 private:
  engine::Routine WaitForValidTime();
};

}  // namespace UI
