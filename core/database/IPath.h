#pragma once
// IPath: an empty component kept for scenes that still carry it.
#include "engine/core/Component.h"

class IPath : public engine::Component {};
