#pragma once
namespace pk {
// The pCalendar stops of the screenshot tour.
void registerPCalendarTour();
}  // namespace pk
