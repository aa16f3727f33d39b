#pragma once
// Builds the stand-in consent manager's form: a window over every screen with the choice and
// two buttons, accept and decline.
#include <functional>

namespace Shop::Builders {

void PresentConsentForm(std::function<void(bool accepted)> answered);

}  // namespace Shop::Builders
