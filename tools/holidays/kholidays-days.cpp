// Prints the holidays that KDE's holiday library (KHolidays) knows for a region and a year, for
// compare-with-date-holidays. A developer tool only: neither the build nor the tests use it.
//
//   kholidays-days --regions        one line per region: code, country code, language
//   kholidays-days REGION YEAR      one line per day of a holiday: YYYY-MM-DD, "off" for a
//                                   day off work (else "work"), categories, name
//
// Built by the comparison script with the compiler and the flags of Debian's
// libkf5holidays-dev (pkg-config Qt5Core).
#include <KHolidays/HolidayRegion>

#include <QDate>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc == 2 && QString::fromUtf8(argv[1]) == QLatin1String("--regions")) {
        for (const QString& code : KHolidays::HolidayRegion::regionCodes())
            std::printf("%s\t%s\t%s\n", qPrintable(code),
                        qPrintable(KHolidays::HolidayRegion::countryCode(code)),
                        qPrintable(KHolidays::HolidayRegion::languageCode(code)));
        return 0;
    }
    if (argc != 3) {
        std::fprintf(stderr, "usage: kholidays-days --regions | REGION YEAR\n");
        return 2;
    }
    const KHolidays::HolidayRegion region(QString::fromUtf8(argv[1]));
    if (!region.isValid()) {
        std::fprintf(stderr, "unknown region %s\n", argv[1]);
        return 1;
    }
    const int year = std::atoi(argv[2]);
    for (const KHolidays::Holiday& h : region.rawHolidays(QDate(year, 1, 1), QDate(year, 12, 31))) {
        for (QDate d = h.observedStartDate(); d.isValid() && d <= h.observedEndDate(); d = d.addDays(1)) {
            if (d.year() != year) continue;
            std::printf("%s\t%s\t%s\t%s\n", qPrintable(d.toString(Qt::ISODate)),
                        h.dayType() == KHolidays::Holiday::NonWorkday ? "off" : "work",
                        qPrintable(h.categoryList().join(QLatin1Char(','))), qPrintable(h.name()));
        }
    }
    return 0;
}
