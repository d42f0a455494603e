#include "platform/fake/FakeHost.h"

#include <gtest/gtest.h>

using namespace pk;

TEST(FakeHost, TimersFireInTimeOrderUnderTheVirtualClock) {
    FakeHost host;
    std::vector<std::string> fired;
    host.startTimer(2.0, false, [&] { fired.push_back("two"); });
    host.startTimer(0.5, false, [&] { fired.push_back("half"); });
    auto repeating = host.startTimer(1.0, true, [&] { fired.push_back("tick"); });
    host.startTimer(1.0, false, [&] { fired.push_back("one"); });  // same time as the first tick

    host.advance(0.4);
    EXPECT_TRUE(fired.empty());
    host.advance(2.1);  // now at 2.5
    EXPECT_EQ(fired, (std::vector<std::string>{"half", "tick", "one", "two",
                                               "tick"}));  // equal times: scheduling order
    host.cancelTimer(repeating);
    host.advance(10);
    EXPECT_EQ(fired.size(), 5u);
    EXPECT_EQ(host.pendingTimerCount(), 0);
}

TEST(FakeHost, TimerStartedFromATimerSeesTheFiringTime) {
    FakeHost host;
    const double start = host.now();
    double innerAt = 0;
    host.startTimer(1.0, false, [&] { host.startTimer(1.0, false, [&] { innerAt = host.now(); }); });
    host.advance(5);
    EXPECT_DOUBLE_EQ(innerAt - start, 2.0);
}

// A wait longer than the desktop timer's int milliseconds (about 24.8 days) ends at its time.
TEST(FakeHost, ThirtyDayTimerFiresAtItsTime) {
    FakeHost host;
    const double start = host.now();
    const double thirtyDays = 30 * 86400.0;
    std::vector<double> firedAt;
    host.startTimer(thirtyDays, true, [&] { firedAt.push_back(host.now() - start); });
    host.advance(thirtyDays - 1);
    EXPECT_TRUE(firedAt.empty());
    host.advance(1);
    host.advance(thirtyDays);
    EXPECT_EQ(firedAt, (std::vector<double>{thirtyDays, 2 * thirtyDays}));
}

TEST(FakeHost, AlertButtonsReachTheCallerAndAreRecorded) {
    FakeHost host;
    int pressed = -1;
    host.showAlert(Alert{"Info", "Message", {"Cancel", "OK"}}, [&](int i) { pressed = i; });
    ASSERT_NE(host.lastAlert(), nullptr);
    EXPECT_EQ(host.lastAlert()->alert.message, "Message");
    EXPECT_TRUE(host.pressAlertButton("OK"));
    EXPECT_EQ(pressed, 1);
    EXPECT_FALSE(host.pressAlertButton("OK"));  // already dismissed
}

TEST(FakeHost, ActionSheetIndexesCountDestructiveFirstThenOthersThenCancel) {
    FakeHost host;
    int pressed = -1;
    host.showActionSheet(ActionSheet{"", "Cancel", "Delete", {"Keep"}}, [&](int i) { pressed = i; });
    EXPECT_TRUE(host.pressSheetButton("Cancel"));
    EXPECT_EQ(pressed, 2);
}

TEST(FakeHost, UnscriptedAddressIsAConnectionFailure) {
    FakeHost host;
    host.httpReplies["http://x/a"] = HttpResponse{200, "body", ""};
    HttpResponse got;
    host.httpGet("http://x/b", HttpLimits{}, [&](const HttpResponse& r) { got = r; });
    EXPECT_FALSE(got.ok());
    EXPECT_FALSE(got.error.empty());
    host.httpGet("http://x/a", HttpLimits{}, [&](const HttpResponse& r) { got = r; });
    EXPECT_TRUE(got.ok());
    EXPECT_EQ(got.body, "body");
}
