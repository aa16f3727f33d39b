#pragma once
// How content writes the value records that belong to other parts of the game and know nothing
// of the database: found by the reader through ReadContent.
#include "core/database/AssetReader.h"
#include "core/time/TimeData.h"

inline void ReadContent(const AssetReader& in, TimeData& time) {
  in.Read("_hours", time._hours);
  in.Read("_minutes", time._minutes);
  in.Read("_seconds", time._seconds);
}
