#include "BlossomScreens.h"

#include "BlossomCalendarViewController.h"
#include "BlossomEditViewController.h"
#include "app/PasscodeLock.h"
#include "calendar/MRKDateLib.h"
#include "foundation/ScreenCatalog.h"
#include "planners/BlossomCalendarPlate.h"

namespace pk {

namespace {

// Two recorded periods, the last one ended yesterday, so the current month shows recorded days
// in the deeper colours and the predictions in the lighter ones.
void storeSamplePeriods(AppContext& context, bool signedDisclaimer) {
    const CalendarDay today = MRKDateLib::justDateWithDate(context.host.now());
    BlossomData data;
    data.history = {{BlossomData::kInput, today.addingDays(-34), today.addingDays(-30), "29"},
                    {BlossomData::kInput, today.addingDays(-5), today.addingDays(-1), "28"}};
    data.makePrediction(BlossomData::offsetFromGMT(context.host.now()));
    BlossomStore::write(context.dataPath(BlossomData::kFileName), data);
    if (signedDisclaimer) {
        context.settings.setBool("kDefaultPCalendarWarningMessageSigned", true);
        context.settings.setBool("DoNotShowInstructionForPCalendar", true);
    } else {
        context.settings.removeObject("kDefaultPCalendarWarningMessageSigned");
        context.settings.removeObject("DoNotShowInstructionForPCalendar");
    }
    context.settings.synchronize();
}

// The application passcode (simple form) guards the area, which was never left: opening it asks.
void lockArea(AppContext& context) {
    context.settings.setBool(PasscodeKeys::UseSimple, true);
    PasscodeLock(context.settings, context.host, context.build.passphrase).storePasscode("1234", "");
    context.settings.setBool(PasscodeKeys::RequireApp, false);
    context.settings.setBool(PasscodeKeys::RequirePCalendar, true);
    context.settings.removeObject(PasscodeKeys::PCalendarLastActive);
    context.settings.synchronize();
}

}  // namespace

void registerPCalendarTour() {
    ScreenCatalog::registerTourStop({"pcalendar-calendar",
                                     {"BlossomCalendarViewController"},
                                     [](AppContext& c) { storeSamplePeriods(c, true); }});
    ScreenCatalog::registerTourStop(
        {"pcalendar-six-weeks", {"BlossomCalendarViewController"}, [](AppContext& c) {
             storeSamplePeriods(c, true);
             // The first month from now on that needs a sixth row.
             CalendarDay first = MRKDateLib::justDateWithDate(c.host.now());
             first = CalendarDay::make(first.year, first.month, 1);
             while (BlossomCalendarPlate::rowCount(first.year, first.month) < 6)
                 first = CalendarDay::make(first.year, first.month + 1, 1);
             BlossomCalendarViewController::setFirstMonthOnOpen(first.year, first.month);
         }});
    ScreenCatalog::registerTourStop({"pcalendar-list",
                                     {"BlossomCalendarViewController", "BlossomViewController"},
                                     [](AppContext& c) { storeSamplePeriods(c, true); }});
    // The editor on a new period, and on the second row.
    for (const auto& [name, row] :
         {std::pair{"pcalendar-edit-new", -1}, std::pair{"pcalendar-edit-period", 1}}) {
        TourStop stop{name,
                      {"BlossomCalendarViewController", "BlossomViewController", "BlossomEditViewController"},
                      [](AppContext& c) { storeSamplePeriods(c, true); }};
        stop.arguments = [row = row](AppContext&, const std::string& screen) {
            return screen == "BlossomEditViewController" ? BlossomEditViewController::arguments(row)
                                                         : PlistDict{};
        };
        ScreenCatalog::registerTourStop(std::move(stop));
    }
    // Locked: the prompt over the bare backdrop, no period behind it.
    ScreenCatalog::registerTourStop({"pcalendar-locked",
                                     {"BlossomCalendarViewController"},
                                     [](AppContext& c) {
                                         storeSamplePeriods(c, true);
                                         lockArea(c);
                                     },
                                     450,
                                     "PasscodeViewController"});
    ScreenCatalog::registerTourStop({"pcalendar-disclaimer",
                                     {"BlossomCalendarViewController"},
                                     [](AppContext& c) { storeSamplePeriods(c, false); }});
}

}  // namespace pk
