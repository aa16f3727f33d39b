/*
 * Logs one line on waking and leaves both texts untouched.
 */
#include "progression/currencies/OutlineText.h"

#include "core/Logger.h"

void OutlineText::Awake() { Logger::LogInfo(this, "Outline text created"); }
