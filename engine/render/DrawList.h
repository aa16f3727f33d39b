#pragma once
// The draw list is worked out without SDL, so headless runs (and the tests' player bot) build
// it too; it lives with the UI now. This header keeps the old include working.
#include "engine/ui/DrawList.h"
