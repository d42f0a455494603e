#pragma once
// Ties callbacks to the life of their owner. A screen controller (or any object that hands the
// host a callback capturing `this`) holds one Lifetime; every callback it gives away is wrapped
// with guard(). When the owner is destroyed, or calls end(), the wrapped callbacks become no-ops:
// an alert answered, a timer fired or an HTTP reply delivered after the screen left touches
// nothing of it.
//
//     class MyViewController {
//         ...
//         pk::Lifetime lifetime_;  // declared last: ended before the other members go
//     };
//     host.showAlert(alert, lifetime_.guard([this](int button) { answered(button); }));
//
// Everything runs on the main thread, as the host's callbacks do; a guard is not a lock.

#include <memory>
#include <utility>

namespace pk {

// What a callback keeps of its owner's lifetime: it only tells whether the owner still lives.
class LifetimeToken {
public:
    LifetimeToken() = default;  // an owner that never lived: always ended
    bool alive() const { return !state_.expired(); }

private:
    friend class Lifetime;
    explicit LifetimeToken(std::weak_ptr<const int> state) : state_(std::move(state)) {}
    std::weak_ptr<const int> state_;
};

class Lifetime {
public:
    Lifetime() : state_(std::make_shared<const int>(0)) {}
    ~Lifetime() = default;
    // An owner's lifetime is its own: a copy of the owner starts one of its own.
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }

    // A token for callers that check by hand (a loop that must stop half-way, a host call that
    // takes a token instead of a wrapped function).
    LifetimeToken token() const { return LifetimeToken(state_); }
    bool alive() const { return state_ != nullptr; }

    // Ends the lifetime early (at the start of a destructor, or when the screen is left but the
    // object stays): every callback guarded so far is dropped from now on. Later guards made
    // from this object are dropped too.
    void end() { state_.reset(); }

    // `fn` wrapped so that it runs only while this lifetime lasts; its arguments are passed on
    // and its result, if any, is discarded (host callbacks return nothing).
    template <class Fn> auto guard(Fn fn) const {
        return [token = token(), fn = std::move(fn)](auto&&... args) mutable {
            if (token.alive()) fn(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::shared_ptr<const int> state_;
};

}  // namespace pk
