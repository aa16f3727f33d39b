#pragma once
// FutureStamps: the save records' time stamps that lie later than the game clock's now - written
// by an earlier run whose clock ran ahead - set to now when the records are loaded, so that no
// cooldown, energy refill or coin bubble waits for a clock that may never come. (Reading a stamp
// bounds it by now as well, see StoredTime; settling them at load also keeps the files right.)
#include <vector>

#include "core/save/records/RecordFileWriter.h"
#include "engine/time/DateTime.h"

class SaveData;

struct FutureStamps {
  // Sets every stamp later than `now` to `now`; gives the files whose records changed. Empty and
  // unreadable stamps are left as they are (their readers decide what they mean).
  static std::vector<SaveFileId> Settle(SaveData& data, engine::DateTime now);
};
