#pragma once
// Which sounds are music: the world and event tracks that loop in the Music group. Everything
// else is a short sound of the Sounds group.
#include "core/database/AudioType.h"

bool IsMusicTrack(AudioType type);
