#pragma once
// A name that is neither a number nor a known variable; its value comes from the evaluator's
// unknownVariableResolver each time it is evaluated.

#include "numpad/CNode.h"

#include <string>
#include <utility>

namespace pk {

class CUnknownVarNode final : public CNode {
public:
    CUnknownVarNode(std::string name, CMathParser* owner) : name_(std::move(name)), owner_(owner) {}

    double evaluate() override;
    bool dependsOn(const Reference&) const override { return false; }
    void simplifyChildren() override {}
    int kind() const override { return Variable; }

    const std::string& name() const { return name_; }

private:
    std::string name_;
    CMathParser* owner_;
};

}  // namespace pk
