/*
 * Writes one fixed info line to the log and runs neither event list.
 */
#include "core/database/GlobalEventManager.h"

void GlobalEventManager::TestEventMessage() { engine::Log::Info("Test message to see if event works!"); }
