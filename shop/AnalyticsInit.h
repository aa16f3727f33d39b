#pragma once
// AnalyticsInit: a scene component that sets the analytics service up when it is created, for
// scenes that send events before the controller exists.
#include "engine/core/Component.h"

class AnalyticsInit : public engine::Component {
 public:
  void Awake() override;
};
