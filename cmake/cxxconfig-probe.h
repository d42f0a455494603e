// Read by the build to find where the compiler takes the standard library's configuration from.
#include <bits/c++config.h>
