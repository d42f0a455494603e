#pragma once
// Shared pieces of the Holidays screens: the flag picture of a country and the stops of the
// screenshot tour (the screens are declared in datetools.cmake).

#include <QString>

#include <string>

namespace pk {

// A file URL of the country's flag picture (the globe when there is none).
QString holidayFlagSource(const std::string& countryCode);

void registerHolidaysTour();

}  // namespace pk
