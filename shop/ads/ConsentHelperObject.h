#pragma once
// ConsentHelperObject: asks for the player's ad consent once when the game starts - the form
// shows only while consent is still required. It lives through every scene change.
#include "engine/core/Component.h"

class ConsentHelperObject : public engine::Component {
 public:
  bool shownOnce = false;

  void Awake() override;
};
