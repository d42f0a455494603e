// The translator.
#include "foundation/ToolModule.h"

namespace pk {

std::vector<ToolModule> toolModules_translator() {
    return {
        {ToolIds::Translator, "Translator", "translator", "TranslatorMainViewController", "translate",
         0x0fa39b},
    };
}

}  // namespace pk
