#pragma once
// A fresh engine whose save files only note which file each record asked to write, plus small
// stand-ins for the content the records look their ids up in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameAction.h"
#include "core/save/records/RecordFileWriter.h"
#include "tests/support/TestEngine.h"

namespace recordtest {

struct Asset {
  std::string ID;
  std::string Name;
};

struct RecordFixture : ::testing::Test {
  testsupport::TestEngine t;
  std::vector<SaveFileId> writes;

  RecordFixture() {
    t->Service<RecordFileWriter>().write = [this](SaveFileId file) { writes.push_back(file); };
  }
  ~RecordFixture() override { GameAction::ClearAll(); }
};

}  // namespace recordtest
