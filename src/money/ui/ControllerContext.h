#pragma once
// The context a screen controller created from QML works in: the application's current
// context, or, where a view is loaded without an application around it (a QML previewer), a
// detached one with an in-memory settings store and a host that reaches nothing.

#include "app/AppContext.h"

namespace pk {

AppContext& controllerContext(const char* controllerName);

}  // namespace pk
