/*
 * Checks that LogSystemEvent writes its text to standard error followed by one newline; the
 * capture must start first.
 */
#include <gtest/gtest.h>

#include "platform/core/event_log.h"

namespace qf {
namespace {

TEST(EventLog, ALineAlsoReachesStandardError) {
  testing::internal::CaptureStderr();
  LogSystemEvent("aShadow.Shadow: Unable to subclass the window.");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "aShadow.Shadow: Unable to subclass the window.\n");
}

}  // namespace
}  // namespace qf
