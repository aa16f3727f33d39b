#pragma once
// UISettingsButton: a button that opens one page in the browser.
#include <string>

#include "engine/core/Component.h"

namespace UI {

class UISettingsButton : public engine::Component {
 public:
  std::string link;

  void OpenLink();
};

}  // namespace UI
