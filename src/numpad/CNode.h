#pragma once
// Base of the expression tree that CMathParser builds. A node owns its children.

#include <memory>
#include <variant>

namespace pk {

class CMathParser;

// The shape shared by every operator and named function: the owning evaluator, the argument
// values and their count. The built-in ones ignore the evaluator.
using BuiltinFunction = double (*)(CMathParser* owner, const double* args, int count);

class CNode {
public:
    enum Kind { Constant = 0, Variable = 1, OneParam = 2, TwoParam = 3, NParam = 4 };
    // What dependsOn asks about: the storage of a variable, or a function.
    using Reference = std::variant<const double*, BuiltinFunction>;

    virtual ~CNode() = default;
    virtual double evaluate() = 0;
    virtual bool dependsOn(const Reference& reference) const = 0;
    // Constant-folds each child (see fold).
    virtual void simplifyChildren() = 0;
    virtual int kind() const = 0;

    // Folds `node` in place: first its children, then the node itself when it is an operation
    // whose children are all constants (it is evaluated once and becomes a constant).
    static void fold(std::unique_ptr<CNode>& node);

protected:
    CNode() = default;
    CNode(const CNode&) = delete;
    CNode& operator=(const CNode&) = delete;

    // Whether every child of this operation is a constant; false for leaves.
    virtual bool hasOnlyConstantChildren() const { return false; }

    static bool isFunction(const Reference& reference, BuiltinFunction function) {
        const auto* f = std::get_if<BuiltinFunction>(&reference);
        return f && *f == function;
    }
};

}  // namespace pk
