#pragma once
// A function call with any number of arguments: every child is evaluated in order into a
// scratch array that is then handed to the function.

#include "numpad/CNode.h"

#include <utility>
#include <vector>

namespace pk {

class CNParamNode final : public CNode {
public:
    CNParamNode(CMathParser* owner, std::vector<std::unique_ptr<CNode>> children, BuiltinFunction function)
        : owner_(owner), children_(std::move(children)), function_(function), scratch_(children_.size()) {}

    double evaluate() override {
        for (std::size_t i = 0; i < children_.size(); ++i) scratch_[i] = children_[i]->evaluate();
        return function_(owner_, scratch_.data(), static_cast<int>(children_.size()));
    }
    bool dependsOn(const Reference& reference) const override {
        if (isFunction(reference, function_)) return true;
        for (const auto& c : children_)
            if (c->dependsOn(reference)) return true;
        return false;
    }
    void simplifyChildren() override {
        for (auto& c : children_) fold(c);
    }
    int kind() const override { return NParam; }
    int count() const { return static_cast<int>(children_.size()); }

protected:
    bool hasOnlyConstantChildren() const override {
        for (const auto& c : children_)
            if (c->kind() != Constant) return false;
        return true;
    }

private:
    CMathParser* owner_;
    std::vector<std::unique_ptr<CNode>> children_;
    BuiltinFunction function_;
    std::vector<double> scratch_;
};

}  // namespace pk
