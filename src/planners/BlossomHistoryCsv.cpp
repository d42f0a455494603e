#include "BlossomHistoryCsv.h"

#include "formats/Csv.h"

namespace pk {

std::string BlossomHistoryCsv::write(const BlossomData& data) {
    std::string text = Csv::row({"start", "end", "cycle_length"});
    for (const auto& e : data.history)
        if (e.isInput()) text += Csv::row({e.start.isoString(), e.end.isoString(), e.cycleLength});
    return text;
}

}  // namespace pk
