#include "numpad/CUnknownVarNode.h"

#include "numpad/CMathParser.h"

#include <limits>

namespace pk {

double CUnknownVarNode::evaluate() {
    // The node is only built while a resolver is set; a resolver removed afterwards reads NaN.
    if (!owner_->unknownVariableResolver) return std::numeric_limits<double>::quiet_NaN();
    return owner_->unknownVariableResolver(*owner_, name_);
}

}  // namespace pk
