/*
 * Calls the analytics service directly, without needing an AnalyticsController.
 */
#include "shop/AnalyticsInit.h"

#include "engine/sdk/Analytics.h"

void AnalyticsInit::Awake() { engine::Analytics().Initialize(); }
