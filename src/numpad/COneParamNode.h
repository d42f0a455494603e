#pragma once
// A unary operator or a one-argument function applied to one child.

#include "numpad/CNode.h"

#include <utility>

namespace pk {

class COneParamNode final : public CNode {
public:
    COneParamNode(CMathParser* owner, std::unique_ptr<CNode> child, BuiltinFunction function)
        : owner_(owner), child_(std::move(child)), function_(function) {}

    double evaluate() override {
        const double arg = child_->evaluate();
        return function_(owner_, &arg, 1);
    }
    bool dependsOn(const Reference& reference) const override {
        return isFunction(reference, function_) || child_->dependsOn(reference);
    }
    void simplifyChildren() override { fold(child_); }
    int kind() const override { return OneParam; }

protected:
    bool hasOnlyConstantChildren() const override { return child_->kind() == Constant; }

private:
    CMathParser* owner_;
    std::unique_ptr<CNode> child_;
    BuiltinFunction function_;
};

}  // namespace pk
