#include "cli/Commands.h"

#include <cstdio>

int runRegistryCommand(const CommandArgs&) {
    std::fprintf(stderr, "registry: not available yet\n");
    return 1;
}
