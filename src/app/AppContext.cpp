#include "app/AppContext.h"

#include "app/ToolRegistry.h"

namespace pk {

namespace {
AppContext* g_current = nullptr;
}

std::string AppContext::nameForToolID(std::int64_t toolId) const {
    if (toolName)
        if (auto name = toolName(toolId)) return *name;
    return ToolRegistry::defaultName(toolId).value_or("");
}

AppContext* AppContext::current() { return g_current; }
void AppContext::setCurrent(AppContext* context) { g_current = context; }

}  // namespace pk
