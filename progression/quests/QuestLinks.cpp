/*
 * Writes an error to the log that names the unfilled link.
 */
#include "progression/quests/QuestLinks.h"

#include "engine/core/Log.h"

namespace Quests {

void QuestLinks::LogEmpty(const char* name) {
  engine::Log::Error(std::string("[QuestLinks] ") + name + " link is not filled");
}

}  // namespace Quests
