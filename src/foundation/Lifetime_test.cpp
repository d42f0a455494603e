// Callbacks guarded by an owner's lifetime, handed to the fake host as a screen hands them, and
// answered after the owner is gone.
#include "foundation/Lifetime.h"
#include "platform/fake/FakeHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pk {
namespace {

// An owner with state the callbacks write to; a callback that runs after it is gone writes to
// freed memory, which the sanitizer build reports.
struct Owner {
    std::vector<std::string> heard;
    Lifetime lifetime;
};

TEST(Lifetime, GuardedCallbacksRunWhileTheOwnerLives) {
    FakeHost host;
    Owner owner;
    host.showAlert(Alert{"t", "m", {"OK", "Go"}}, owner.lifetime.guard([&owner](int b) {
        owner.heard.push_back("alert " + std::to_string(b));
    }));
    host.startTimer(1, false, owner.lifetime.guard([&owner] { owner.heard.push_back("timer"); }));
    ASSERT_TRUE(host.pressAlertButton(1));
    host.advance(1);
    EXPECT_EQ(owner.heard, (std::vector<std::string>{"alert 1", "timer"}));
}

TEST(Lifetime, NothingRunsAfterTheOwnerIsGone) {
    // Each way a host answers later, answered once the owner was destroyed or ended its life.
    struct Case {
        const char* name;
        std::function<void(FakeHost&, Owner&)> ask;
        std::function<void(FakeHost&)> answer;
    };
    const Case cases[] = {
        {"alert",
         [](FakeHost& h, Owner& o) {
             h.showAlert(Alert{"t", "m", {"OK"}}, o.lifetime.guard([&o](int) { o.heard.push_back("x"); }));
         },
         [](FakeHost& h) { EXPECT_TRUE(h.pressAlertButton(0)); }},
        {"action sheet",
         [](FakeHost& h, Owner& o) {
             h.showActionSheet(ActionSheet{"t", "Cancel", "", {"A"}},
                               o.lifetime.guard([&o](int) { o.heard.push_back("x"); }));
         },
         [](FakeHost& h) { EXPECT_TRUE(h.pressSheetButton(0)); }},
        {"http reply",
         [](FakeHost& h, Owner& o) {
             h.deliverHttpImmediately = false;
             h.httpGet("http://127.0.0.1:1/x", HttpLimits{5},
                       o.lifetime.guard([&o](const HttpResponse& r) { o.heard.push_back(r.error); }));
         },
         [](FakeHost& h) { h.flushHttp(); }},
        {"repeating timer",
         [](FakeHost& h, Owner& o) {
             h.startTimer(0.5, true, o.lifetime.guard([&o] { o.heard.push_back("x"); }));
         },
         [](FakeHost& h) { h.advance(2); }},
    };
    for (const Case& c : cases) {
        for (const bool destroy : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (destroy ? " (destroyed)" : " (ended)"));
            FakeHost host;
            auto owner = std::make_unique<Owner>();
            c.ask(host, *owner);
            if (destroy)
                owner.reset();
            else
                owner->lifetime.end();
            c.answer(host);
            if (owner) {
                EXPECT_TRUE(owner->heard.empty());
            }
        }
    }
}

TEST(Lifetime, TokensAndCopies) {
    LifetimeToken never;
    EXPECT_FALSE(never.alive());
    auto owner = std::make_unique<Lifetime>();
    const LifetimeToken token = owner->token();
    Lifetime copy(*owner);  // a copied owner lives on its own
    EXPECT_TRUE(token.alive());
    owner.reset();
    EXPECT_FALSE(token.alive());
    EXPECT_TRUE(copy.alive());
    int runs = 0;
    copy.guard([&runs](int n) { runs += n; })(2);
    EXPECT_EQ(runs, 2);
    copy.end();
    copy.guard([&runs](int n) { runs += n; })(2);  // guarded after the end: dropped as well
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace pk
