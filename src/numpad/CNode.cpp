#include "numpad/CNode.h"

#include "numpad/CBasicNode.h"

namespace pk {

void CNode::fold(std::unique_ptr<CNode>& node) {
    node->simplifyChildren();
    if (node->kind() >= OneParam && node->hasOnlyConstantChildren())
        node = std::make_unique<CBasicNode>(node->evaluate());
}

}  // namespace pk
