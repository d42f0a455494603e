#pragma once
// How a tool hears from its number pad. Every callback is optional: an empty function means
// the tool does not implement it, and the pad then does what it does without a delegate
// (AC acts as C without commitAllClear; closing leaves "Calculating..." without commitClose).

#include <functional>

namespace pk {

struct ANumPadViewControllerDelegate {
    std::function<void()> numberPadWillAppear;         // at the start of showNumPad
    std::function<void()> valueChanged;                // the target text changed, or an evaluation failed
    std::function<void()> numberPadClickedNextButton;  // "Next": move the focus to the next input
    std::function<void()> commitAllClear;              // AC: clear all of the tool's inputs
    std::function<void()> commitClose;                 // the pad was closed
};

}  // namespace pk
