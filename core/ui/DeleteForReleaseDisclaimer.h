#pragma once
// DeleteForReleaseDisclaimer: marks a development-only object; its error in the log is the
// reminder to take it out before a release build.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class DeleteForReleaseDisclaimer : public engine::Component {
 public:
  engine::Ref<engine::GameObject> parentTemplate;

  void Start() override;
};
