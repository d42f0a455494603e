// The translator.
#include "foundation/ToolModule.h"

namespace pk {

std::vector<ToolModule> toolModules_translator() {
    ToolModule translator{ToolIds::Translator, "Translator", "translator", "TranslatorMainViewController",
                          "translate",         0x0fa39b};
    // The tool's one data file, given by bare name; the returned list holds just this tool.
    translator.dataFiles = {"translatorFavorites.db"};
    return {translator};
}

}  // namespace pk
