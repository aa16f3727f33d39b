#pragma once
// AdsInit: a scene component that starts the advertising controller with its tuning record
// when it is created.
#include "engine/core/Component.h"

class DataContainer;

class AdsInit : public engine::Component {
 public:
  const DataContainer* _container = nullptr;
  void Awake() override;
};
