#pragma once
// Builds the stand-in advertising service's on-screen ad: a full-screen canvas with a countdown
// and a close button.
#include <functional>

#include "shop/ads/AdProvider.h"

namespace Shop::Builders {

void PresentAdPlaceholder(Ads::AdKind kind, std::function<void(bool finished)> done);

}  // namespace Shop::Builders
