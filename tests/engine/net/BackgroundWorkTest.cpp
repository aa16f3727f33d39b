/*
 * Checks that BackgroundWork runs functions off the calling thread, passes results and exceptions
 * through futures, and on destruction cancels and waits for what still runs.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/net/BackgroundWork.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

TEST(BackgroundWorkTest, ResultAndErrorComeBackThroughTheFuture) {
  BackgroundWork work;
  auto value = work.Start<int>([] { return 42; }, CancelToken());
  // The return type is spelled out because a lambda that only throws would be deduced as returning
  // void.
  auto failure = work.Start<int>([]() -> int { throw std::runtime_error("lookup failed"); }, CancelToken());
  ASSERT_EQ(value.wait_for(5s), std::future_status::ready);
  EXPECT_EQ(value.get(), 42);
  ASSERT_EQ(failure.wait_for(5s), std::future_status::ready);
  EXPECT_THROW(failure.get(), std::runtime_error);
  EXPECT_TRUE(work.WaitIdle(5s));
  EXPECT_EQ(work.running(), 0);
}

TEST(BackgroundWorkTest, GoingAwayCancelsRunningWorkAndWaitsForIt) {
  std::atomic<bool> ended{false};
  // Declared outside the block, like ended, to be read after work is gone. The copy in the lambda
  // shares its cancelled state.
  CancelToken token;
  {
    BackgroundWork work;
    work.Run(
        [token, &ended] {
          while (!token.cancelled()) std::this_thread::sleep_for(1ms);
          ended = true;
        },
        token);
    EXPECT_EQ(work.running(), 1);
  }
  EXPECT_TRUE(token.cancelled());
  EXPECT_TRUE(ended);
}

TEST(BackgroundWorkTest, DroppedFutureDoesNotStopTheWork) {
  BackgroundWork work;
  std::atomic<bool> ran{false};
  {
    // The short sleep lets the future go away while the function is normally still running.
    auto dropped = work.Start<void>(
        [&ran] {
          std::this_thread::sleep_for(20ms);
          ran = true;
        },
        CancelToken());
  }
  EXPECT_TRUE(work.WaitIdle(5s));
  EXPECT_TRUE(ran);
}

}  // namespace
