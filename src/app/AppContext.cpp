#include "app/AppContext.h"

namespace pk {

namespace {
AppContext* g_current = nullptr;
}

AppContext* AppContext::current() { return g_current; }
void AppContext::setCurrent(AppContext* context) { g_current = context; }

}  // namespace pk
