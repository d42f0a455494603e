#pragma once
// Every tool module the build declares (generated into ToolModules.cpp): registers their
// screens and screenshot-tour stops with the screen catalog.

namespace pk {

void registerToolModules();

}  // namespace pk
