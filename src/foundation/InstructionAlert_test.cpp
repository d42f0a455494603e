#include "foundation/InstructionAlert.h"

#include "foundation/testing/TestContext.h"

#include <gtest/gtest.h>

using namespace pk;

TEST(InstructionAlert, ShownOncePerInstallationAndFlushedWhenShown) {
    test::TestContext t;
    EXPECT_TRUE(InstructionAlert::instructionAlert(t.ctx, InstructionTool::LoanCalc));
    ASSERT_EQ(t.host.alerts.size(), 1u);
    EXPECT_EQ(t.host.alerts[0].alert.title, "How To Use");
    EXPECT_EQ(t.host.alerts[0].alert.message, "Touch each amount in order to make changes.");
    EXPECT_EQ(t.host.alerts[0].alert.buttons, std::vector<std::string>{"OK"});

    t.reloadSettings();  // flushed before the alert is dismissed
    EXPECT_TRUE(t.settings.boolForKey("DoNotShowInstructionForLoanCalc"));
    EXPECT_FALSE(InstructionAlert::instructionAlert(t.ctx, InstructionTool::LoanCalc));
    EXPECT_EQ(t.host.alerts.size(), 1u);
    EXPECT_TRUE(InstructionAlert::instructionAlert(t.ctx, InstructionTool::TipCalc));  // keys are per tool
}
