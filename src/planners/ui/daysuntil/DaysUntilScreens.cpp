#include "DaysUntilScreens.h"

#include "DaysUntilDocument.h"
#include "EventEdit.h"
#include "foundation/AppLifecycle.h"
#include "foundation/ScreenCatalog.h"
#include "planners/DaysUntilBadge.h"

#include <cmath>
#include <filesystem>

namespace pk {

namespace {

// A landscape picture for the tour: sky, sun, hills and a sea line in the given colours.
Image drawScene(HostServices& host, Color sky, Color ground, double sunX) {
    return host.drawPicture(640, 480, [&](Canvas& c) {
        for (int band = 0; band < 12; ++band) {
            const double k = band / 12.0;
            c.fillRect(0, band * 26, 640, 27,
                       Color{sky.r + (1 - sky.r) * k * 0.6, sky.g + (1 - sky.g) * k * 0.6,
                             sky.b + (1 - sky.b) * k * 0.4, 1});
        }
        c.fillPie(sunX, 60, 110, 110, 0, 360, Color{1, 0.85, 0.35, 1});
        c.fillPie(-120, 250, 520, 360, 180, 180, Color{ground.r * 0.8, ground.g * 0.8, ground.b * 0.8, 1});
        c.fillPie(220, 270, 560, 300, 180, 180, ground);
        c.fillRect(0, 400, 640, 80, Color{ground.r * 0.6, ground.g * 0.6, ground.b * 0.6, 1});
    });
}

PlistDict sample(const std::string& title, double start, double end, int type, int repeat, int alertType,
                 int term, bool countdown) {
    return {{DDayKeys::Title, PlistValue(title)},
            {DDayKeys::Memo, PlistValue("")},
            {DDayKeys::Date, PlistValue(PlistDate{start})},
            {DDayKeys::Ends, PlistValue(PlistDate{end})},
            {DDayKeys::Type, PlistValue(type)},
            {DDayKeys::Repeat, PlistValue(repeat)},
            {DDayKeys::AlertType, PlistValue(alertType)},
            {DDayKeys::AlertTerm, PlistValue(term)},
            {DDayKeys::ShowCountdown, PlistValue(countdown ? "YES" : "NO")}};
}

double at(const CalendarDay& day, int hour, int minute) {
    return LocalDateTime{day.year, day.month, day.day, hour, minute, 0}.timeStamp();
}

}  // namespace

void storeSampleEvents(AppContext& context, bool photos) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::remove(context.dataPath(DaysUntilData::kFileName), ec);
    for (fs::directory_iterator it(context.paths.libraryDir(), ec), end; !ec && it != end; it.increment(ec))
        if (DaysUntilData::isPhotoName(it->path().filename().string())) fs::remove(it->path(), ec);

    const double now = std::floor(context.host.now());
    const CalendarDay today = LocalDateTime::at(now).calendarDay();
    DaysUntilData data = DaysUntilData::forContext(context);
    data.prepareData(true);
    auto photo = [&](Color sky, Color ground, double sun) -> std::optional<Image> {
        if (!photos) return std::nullopt;
        return DaysUntilData::eventPhoto(drawScene(context.host, sky, ground, sun));
    };
    const double trip = now + 86400 + 2 * 3600 + 3 * 60 + 4;
    data.insertDDay(sample("Summer Trip", trip, trip + 3 * 86400, 1, 0, 2, 7, true),
                    photo({0.35, 0.6, 0.95, 1}, {0.2, 0.55, 0.3, 1}, 420));
    data.insertDDay(sample("Conference", at(today.addingDays(-1), 9, 0), at(today.addingDays(1), 17, 0), 1, 0,
                           0, 1, false),
                    photo({0.55, 0.45, 0.75, 1}, {0.3, 0.3, 0.45, 1}, 90));
    data.insertDDay(sample("Mom's Birthday",
                           at(CalendarDay::make(today.year - 30, today.month, today.day).addingDays(9), 0, 0),
                           at(CalendarDay::make(today.year - 30, today.month, today.day).addingDays(9), 0, 0),
                           0, 5, 2, 10, false),
                    photo({0.95, 0.6, 0.45, 1}, {0.55, 0.4, 0.25, 1}, 260));
    data.insertDDay(sample("Tax Return", at(today.addingDays(-20), 0, 0), at(today.addingDays(-20), 0, 0), 0,
                           0, 0, 1, false),
                    std::nullopt);
    data.insertDDay(sample("Team Lunch", at(today.addingDays(-15), 12, 30), at(today.addingDays(-15), 13, 30),
                           1, 2, 1, 3, false),
                    std::nullopt);
    context.host.setApplicationBadgeNumber(data.badgeValue());
}

void registerDaysUntil() {
    AppLifecycle::observe(LifecycleStep::DeferredStartup,
                          [](AppContext& c) { DaysUntilBadge::refreshBadge(c); });
    AppLifecycle::observe(LifecycleStep::DidEnterBackground,
                          [](AppContext& c) { DaysUntilBadge::applicationDidEnterBackground(c); });

    auto withView = [](int view, bool photos) {
        return [view, photos](AppContext& c) {
            storeSampleEvents(c, photos);
            c.settings.setInteger(DaysUntilSettings::LastViewIndex, view);
            c.settings.synchronize();
        };
    };
    ScreenCatalog::registerTourStop({"daysuntil-list", {"DaysUntilMainViewController"}, withView(0, false)});
    ScreenCatalog::registerTourStop(
        {"daysuntil-photo-list", {"DaysUntilMainViewController"}, withView(1, true)});
    ScreenCatalog::registerTourStop(
        {"daysuntil-photo-pages", {"DaysUntilMainViewController"}, withView(2, true)});
    // The editor on the trip (the first upcoming event), one stop per page.
    for (const auto& [name, page] :
         {std::pair{"daysuntil-edit", 0}, std::pair{"daysuntil-edit-starts-ends", 3},
          std::pair{"daysuntil-edit-repeat", 4}, std::pair{"daysuntil-edit-badge", 5}}) {
        const int p = page;
        TourStop stop{name, {"DaysUntilMainViewController", "EventEdit"}, [](AppContext& c) {
                          storeSampleEvents(c, true);
                          c.settings.setInteger(DaysUntilSettings::LastViewIndex, 0);
                      }};
        stop.arguments = [p](AppContext&, const std::string& screen) {
            return screen == "EventEdit" ? EventEdit::arguments(DaysUntilData::IndexPath{0, 0}, p)
                                         : PlistDict{};
        };
        ScreenCatalog::registerTourStop(std::move(stop));
    }
    ScreenCatalog::registerTourStop({"daysuntil-settings",
                                     {"DaysUntilMainViewController", "DaysUntilSettingViewController"},
                                     [](AppContext& c) {
                                         storeSampleEvents(c, false);
                                         c.settings.setInteger(DaysUntilSettings::BadgeType, 2);
                                         c.settings.synchronize();
                                     }});
}

}  // namespace pk
