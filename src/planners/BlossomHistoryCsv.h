#pragma once
// The recorded periods as comma-separated values, "start,end,cycle_length" (days as
// YYYY-MM-DD), one row per recorded entry of the history in its order; predictions are left out.

#include "planners/BlossomData.h"

#include <string>

namespace pk {

class BlossomHistoryCsv {
public:
    BlossomHistoryCsv() = delete;

    static constexpr const char* kFileName = "periods.csv";
    static constexpr const char* kMimeType = "text/csv";

    static std::string write(const BlossomData& data);
};

}  // namespace pk
