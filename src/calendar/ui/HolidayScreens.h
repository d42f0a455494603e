#pragma once
// Shared pieces of the Holidays screens: the flag picture of a country and the stops of the
// screenshot tour (the screens are declared in datetools.cmake).

#include <QString>

#include <string>

namespace pk {

// The URL of the country's flag picture (the globe when there is none); see Theme::resourcePicture.
QString holidayFlagSource(const std::string& countryCode);

void registerHolidaysTour();

}  // namespace pk
