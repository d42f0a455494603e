#include "NationalHolidayViewController.h"

#include "HolidayScreens.h"
#include "calendar/HolidayCountry.h"
#include "calendar/HolidayNationsFile.h"
#include "calendar/HolidayRows.h"
#include "calendar/HolidayYearStrip.h"
#include "calendar/MRKDateLib.h"
#include "formats/HolidayCalendar.h"
#include "formats/ICalendar.h"
#include "foundation/CommonUI.h"
#include "foundation/InstructionAlert.h"
#include "foundation/MailExport.h"
#include "foundation/Strings.h"
#include "foundation/ToolIds.h"

#include <QVariantMap>

namespace pk {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
constexpr std::int64_t kToolID = ToolIds::Holidays;
}  // namespace

NationalHolidayViewController::NationalHolidayViewController(QObject* parent)
    : NationalHolidayViewController(AppContext::require("NationalHolidayViewController"), parent) {}

NationalHolidayViewController::NationalHolidayViewController(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context), year_(MRKDateLib::justDateWithDate(context.host.now()).year) {}

NationalHolidayViewController::~NationalHolidayViewController() {
    if (rebuildTimer_) ctx_.host.cancelTimer(*rebuildTimer_);
}

QString NationalHolidayViewController::title() const {
    return q(ctx_.nameForToolID(kToolID, Strings::tr("common", "Holidays")));
}
QString NationalHolidayViewController::addButtonTitle() const { return q(Strings::tr("common", "Add")); }

QVariantList NationalHolidayViewController::yearLabels() const {
    QVariantList labels;
    const int half = HolidayYearStrip::kLabelCount / 2;
    for (int y = year_ - half; y <= year_ + half; ++y) labels.push_back(y);
    return labels;
}

void NationalHolidayViewController::viewWillAppear() {
    rebuild();
    if (!appeared_) {
        appeared_ = true;
        InstructionAlert::instructionAlert(ctx_, InstructionTool::Holidays);
    }
}

void NationalHolidayViewController::infoButton() {
    ctx_.settings.setBool(InstructionAlert::shownOnceKey(InstructionTool::Holidays), true);
    ctx_.settings.synchronize();
    ctx_.host.showAlert(Alert{Strings::tr("common", "How To Use"),
                              Strings::tr("holidays", "HolidayHelp"),
                              {Strings::tr("common", "OK")}});
}

void NationalHolidayViewController::addButton() {
    ctx_.host.pushScreen("HolidayCountryAddViewController", true);
}

void NationalHolidayViewController::exportButton() {
    composeMailOrTell(ctx_.host, [&] {
        const std::string stamp = ICalendar::utcStamp(ctx_.host.now());
        MailMessage mail;
        mail.subject = title().toStdString() + " " + std::to_string(year_);
        for (const auto& code : nations_) {
            const auto cal = HolidayCalendar::build(code, year_, year_, stamp);
            if (!cal) continue;
            const std::string text = ICalendar::serialize(*cal);
            mail.attachments.push_back({Bytes(text.begin(), text.end()), "text/calendar",
                                        code + "-" + std::to_string(year_) + ".ics"});
        }
        return mail;
    });
}

void NationalHolidayViewController::yearStripReleased(qreal startX, qreal releaseX, qreal travelled) {
    const int next = HolidayYearStrip::yearAfterTouch(year_, startX, releaseX, travelled);
    if (next != year_) {
        year_ = next;
        emit yearChanged();
    }
    // The lists follow a moment later, so the strip's snap-back is not held up by the rebuild.
    if (rebuildTimer_) ctx_.host.cancelTimer(*rebuildTimer_);
    rebuildTimer_ = ctx_.host.startTimer(0.1, false, lifetime_.guard([this] {
        rebuildTimer_.reset();
        rebuild();
    }));
}

void NationalHolidayViewController::rebuild() {
    nations_ = HolidayNationsFile::readChosenNations(ctx_.dataPath(HolidayNationsFile::kFileName),
                                                     CommonUI::userRegionCode());
    showLunar_ = ctx_.settings.boolForKey("HolidayShowLunarDate");
    const bool byDate = ctx_.settings.boolForKey("HolidaySortWithDate");
    lists_ = std::make_unique<HolidayNationLists>(nations_, year_, byDate);

    const CalendarDay today = MRKDateLib::justDateWithDate(ctx_.host.now());
    sections_.clear();
    entries_.clear();
    for (int n = 0; n < lists_->countOfNation(); ++n) {
        const std::string code = lists_->codeForNation(n);
        QVariantList rows;
        int shade = 0;
        for (const auto& row : HolidayRows::rowsFor(lists_->listForNation(n), today, showLunar_)) {
            QVariantMap m;
            m["title"] = q(row.title);
            m["notice"] = row.notice;
            m["countdown"] = q(row.countdown);
            m["upcoming"] = row.daysFromToday < 0;
            m["fullDate"] = q(row.fullDate);
            m["movedFrom"] = q(row.movedFrom);
            m["lunarDate"] = q(row.lunarDate);
            m["shade"] = shade++ % 2;
            rows.push_back(m);
        }
        QVariantMap section;
        section["code"] = q(code);
        section["header"] = q(HolidayRows::sectionHeader(HolidayCountry::nameForCode(code),
                                                         lists_->countOfHolidaysForNation(n)));
        section["flagSource"] = holidayFlagSource(code);
        entries_.push_back(QVariantMap{
            {"header", true}, {"text", section["header"]}, {"flagSource", section["flagSource"]}});
        for (const QVariant& row : rows) entries_.push_back(row);
        section["rows"] = rows;
        sections_.push_back(section);
    }
    emit sectionsChanged();
}

void NationalHolidayViewController::storeSample(AppContext& context, const std::vector<std::string>& codes,
                                                bool showLunar) {
    HolidayNationsFile::write(context.dataPath(HolidayNationsFile::kFileName), codes);
    context.settings.setString("HolidayShowLunarDate", showLunar ? "YES" : "NO");
    context.settings.setString("HolidaySortWithDate", "YES");
    context.settings.setBool(InstructionAlert::shownOnceKey(InstructionTool::Holidays), true);
    context.settings.synchronize();
}

}  // namespace pk
