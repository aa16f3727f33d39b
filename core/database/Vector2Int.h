#pragma once
#include "core/Vector2Int.h"
