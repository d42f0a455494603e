#pragma once
// Arithmetic expression evaluator: turns a text such as "12.5*(3+4)" into a tree of nodes and
// computes its value as a double.
//
// Beyond what the number pad types it understands named functions with fixed or variable
// argument counts, named variables, comparison and logical operators, exponent notation and
// three kinds of brackets. Parse errors are thrown as CParserException; arithmetic itself never
// throws (1/0 is an infinity, 0/0 NaN).
//
// Numbers are read as strtod reads them in the "C" locale, whatever the process locale is.
// Texts longer than kMaxExpressionLength characters and trees nested deeper than
// kMaxNestingDepth levels are refused with an error, so hostile texts cannot exhaust the stack.

#include "numpad/CNode.h"
#include "numpad/CParserException.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace pk {

class CMathParser {
public:
    using UnknownVariableResolver = std::function<double(CMathParser& parser, const std::string& name)>;

    static constexpr std::size_t kMaxNameLength = 255;
    static constexpr std::size_t kMaxExpressionLength = 10000;
    static constexpr int kMaxNestingDepth = 256;

    CMathParser();
    virtual ~CMathParser();
    CMathParser(const CMathParser&) = delete;
    CMathParser& operator=(const CMathParser&) = delete;

    // Stores the text; the next evaluate parses it.
    void setExpression(const std::string& expression);
    const std::string& expression() const { return expression_; }

    // Parses first when needed, then evaluates the tree. Throws CParserException on a parse error.
    double evaluate();

    // Sets a variable (name case-insensitive). A new name is checked first; an existing variable
    // keeps its storage, so trees already parsed see the new value.
    void defineVariable(const std::string& name, double value);
    // Adds a function; arity -1 takes any number of arguments (at least one).
    void defineFunction(const std::string& name, int arity, BuiltinFunction function);

    // Constant folding after each parse (off by default).
    bool foldConstants() const { return fold_; }
    void setFoldConstants(bool fold) { fold_ = fold; }

    // Optional: the value of names that are neither numbers nor variables.
    UnknownVariableResolver unknownVariableResolver;

    // Lookups by name (case-insensitive): the storage of a variable, a function and its arity.
    const double* variableStorage(const std::string& name);
    std::optional<std::pair<BuiltinFunction, int>> function(const std::string& name);
    // The current tree, absent before the first successful parse and after a failed one.
    const CNode* root() const { return root_.get(); }
    bool needsParse() const { return needsParse_; }

    // Evaluates a text with a fresh evaluator without throwing: the value, or the message of
    // the failure. For callers outside the number-entry code.
    struct Outcome {
        bool ok = false;
        double value = 0;
        std::string message;
    };
    static Outcome evaluateText(const std::string& text);

protected:
    // The default sets, registered before first use (functions first, then variables) through
    // these virtual calls, so a derived evaluator can replace either set.
    virtual void registerDefaultVariables();
    virtual void registerDefaultFunctions();

private:
    struct FunctionEntry {
        BuiltinFunction function;
        int arity;
    };

    void ensureDefaults();
    void parse();
    std::unique_ptr<CNode> buildNode(const std::string& piece, int depth);
    int findSplit(const std::string& s) const;
    std::unique_ptr<CNode> tryOneArgument(const std::string& s, int p, int depth);
    std::unique_ptr<CNode> tryTwoArguments(const std::string& s, int p, int depth);
    std::unique_ptr<CNode> tryNArguments(const std::string& s, int depth);
    // Reads the function name at the start of s into the name scratch and returns the position
    // of the first character after it and the spaces that follow. Throws for a name of 256 or
    // more characters.
    std::size_t readCallName(const std::string& s, std::string& name);
    [[noreturn]] void throwSyntaxError(const std::string& piece) const;
    static void checkName(const std::string& givenName, const std::string& upperName);

    char nameScratch_[kMaxNameLength + 1] = {};
    std::string expression_;
    bool needsParse_ = true;
    bool fold_ = false;
    bool defaultsRegistered_ = false;
    std::unique_ptr<CNode> root_;
    std::map<std::string, std::unique_ptr<double>> variables_;
    std::map<std::string, FunctionEntry> functions_;
};

}  // namespace pk
