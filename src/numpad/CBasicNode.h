#pragma once
// A constant: a number read from the text, or the result of folding.

#include "numpad/CNode.h"

namespace pk {

class CBasicNode final : public CNode {
public:
    explicit CBasicNode(double value) : value_(value) {}

    double evaluate() override { return value_; }
    bool dependsOn(const Reference&) const override { return false; }
    void simplifyChildren() override {}
    int kind() const override { return Constant; }

private:
    double value_;
};

}  // namespace pk
