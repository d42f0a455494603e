#include "foundation/AppContext.h"

#include <cstdio>
#include <cstdlib>

namespace pk {

namespace {
AppContext* g_current = nullptr;
}

std::string AppContext::nameForToolID(std::int64_t toolId, const std::string& fallback) const {
    if (toolName)
        if (auto name = toolName(toolId)) return *name;
    return fallback;
}

AppContext* AppContext::current() { return g_current; }

AppContext& AppContext::require(const char* controllerName) {
    if (!g_current) {
        std::fprintf(stderr, "%s: no application context is set; create the screen inside the application\n",
                     controllerName);
        std::abort();
    }
    return *g_current;
}
void AppContext::setCurrent(AppContext* context) { g_current = context; }

}  // namespace pk
