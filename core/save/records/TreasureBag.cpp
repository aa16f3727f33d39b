/*
 * Passes the loaded tuning's list of maxima to the overload that picks one.
 */
#include "core/save/records/TreasureBag.h"

#include "core/database/DataContainer.h"
#include "core/save/records/ContentAssetIds.h"

int TreasureBag::MaxPoints() const { return MaxPoints(LoadedTuning().treasureBagmaxPoints()); }
