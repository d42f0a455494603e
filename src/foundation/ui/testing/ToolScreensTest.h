#pragma once
// The fixture of a tool's screen tests: the tool module's screens registered in the catalog, a
// test context made current, and no Qt warning or error allowed while a test runs.
//
//     using LoanScreensTest = test::ToolScreensTest<registerToolModule_pk_loan_ui>;

#include "foundation/AppContext.h"
#include "foundation/ScreenCatalog.h"
#include "foundation/testing/TestContext.h"
#include "foundation/ui/testing/QuickTest.h"

#include <gtest/gtest.h>

#include <memory>

namespace pk::test {

template <void (*RegisterScreens)()> struct ToolScreensTest : ::testing::Test {
    TestContext t;
    std::unique_ptr<MessageCollector> messages;
    void SetUp() override {
        quickApp();
        messages = std::make_unique<MessageCollector>();
        ScreenCatalog::clear();
        RegisterScreens();
        AppContext::setCurrent(&t.ctx);
    }
    void TearDown() override {
        AppContext::setCurrent(nullptr);
        ScreenCatalog::clear();
        EXPECT_TRUE(MessageCollector::list().isEmpty()) << messages->text();
        messages.reset();
    }
};

}  // namespace pk::test
