#pragma once
// A named variable of the evaluator. It reads the variable's storage each time it is
// evaluated, so a value defined after parsing changes later results without a new parse.

#include "numpad/CNode.h"

namespace pk {

class CVarNode final : public CNode {
public:
    explicit CVarNode(const double* storage) : storage_(storage) {}

    double evaluate() override { return *storage_; }
    bool dependsOn(const Reference& reference) const override {
        const auto* v = std::get_if<const double*>(&reference);
        return v && *v == storage_;
    }
    void simplifyChildren() override {}
    int kind() const override { return Variable; }

private:
    const double* storage_;  // owned by the evaluator's variable table
};

}  // namespace pk
