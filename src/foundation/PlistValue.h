#pragma once
// Property-list values live with the platform interface, which passes them as screen arguments;
// foundation code keeps including them from here.

#include "platform/PlistValue.h"
