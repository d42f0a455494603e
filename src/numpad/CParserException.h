#pragma once
// The one failure the expression evaluator raises. It is thrown by value while parsing and
// caught by whoever evaluates a text (the number pad, the command line); it never leaves the
// number-entry code.

#include <string>
#include <utility>

namespace pk {

class CParserException {
public:
    explicit CParserException(std::string message, std::string subExpression = {})
        : message_(std::move(message)), subExpression_(std::move(subExpression)) {}

    // The text for the diagnostic log.
    const std::string& message() const { return message_; }
    // The piece of the expression the message is about (upper case); empty when the message
    // is about the whole text or about a name given to defineVariable/defineFunction.
    const std::string& subExpression() const { return subExpression_; }

private:
    std::string message_;
    std::string subExpression_;
};

}  // namespace pk
