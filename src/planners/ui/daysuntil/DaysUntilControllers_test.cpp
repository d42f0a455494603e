// The Days Until screens driven as a user drives them, headless on the scripted host.
#include "DaysUntilMainViewController.h"
#include "DaysUntilSettingViewController.h"
#include "DaysUntilViews.h"
#include "EventEdit.h"

#include "app/PasscodeGuard.h"
#include "app/PasscodeLock.h"
#include "formats/DaysUntilCalendar.h"
#include "formats/ICalendar.h"
#include "foundation/PlistFile.h"
#include "foundation/Strings.h"
#include "foundation/testing/TestContext.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <filesystem>

namespace pk {
namespace {

double at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return LocalDateTime{y, mo, d, h, mi, s}.timeStamp();
}

// A table text with its numbers filled in, as the screens show it in the test's region.
QString shown(const char* key, std::initializer_list<long long> numbers = {}) {
    std::string text = Strings::tr("common", key);
    for (long long n : numbers)
        if (auto p = text.find("%d"); p != std::string::npos) text.replace(p, 2, std::to_string(n));
    return QString::fromStdString(text);
}

// A text the screens compose from whole-sentence patterns: the English or the German form.
QString composed(const char* english, const char* german) {
    return QString::fromUtf8(Strings::preferredLanguage() == "de" ? german : english);
}

Bytes picture(int w, int h) {
    Bytes b{'F', 'I', 'M', 'G'};
    for (int v : {w, h})
        for (int s = 0; s < 32; s += 8) b.push_back(static_cast<std::uint8_t>((v >> s) & 0xff));
    b.push_back('P');
    return b;
}

class DaysUntilScreens : public ::testing::Test {
protected:
    test::TestContext t;
    void SetUp() override { t.host.clock = at(2023, 5, 10, 14, 20, 30); }
    void writeEvents(const std::vector<PlistDict>& events) {
        PlistArray a;
        for (const auto& e : events) a.emplace_back(e);
        ASSERT_TRUE(PlistFile::writeXml(t.ctx.dataPath("DDayData.db"), PlistValue(a)));
    }
    std::vector<PlistDict> stored() {
        std::vector<PlistDict> out;
        if (auto v = PlistFile::read(t.ctx.dataPath("DDayData.db")))
            for (const auto& e : v->asArray()) out.push_back(e.asDict());
        return out;
    }
};

TEST_F(DaysUntilScreens, NewEventAllDayAndTimedDurationsAndTheEndBeforeStart) {
    EventEdit edit(t.ctx);
    EXPECT_EQ(edit.screenTitle(), shown("Add Event"));
    EXPECT_TRUE(edit.allDay());
    EXPECT_EQ(edit.start(), at(2023, 5, 10));
    EXPECT_EQ(edit.end(), edit.start());

    edit.openPage(3);
    EXPECT_EQ(edit.screenTitle(), shown("Starts & Ends"));
    edit.pickDate(2023, 6, 2);
    EXPECT_EQ(edit.start(), at(2023, 6, 2));

    // Timed: the current hour, minute 0, duration "1".
    edit.setAllDay(false);
    EXPECT_EQ(edit.start(), at(2023, 6, 2, 14, 0));
    EXPECT_EQ(edit.durationInput(), "1");
    edit.pickTime(9, 45);
    EXPECT_EQ(edit.start(), at(2023, 6, 2, 9, 45));

    edit.setSetDuration(true);
    EXPECT_EQ(edit.end(), at(2023, 6, 2, 10, 45));
    struct Case {
        const char* typed;
        QString text;
        double end;
    };
    for (const Case& c : {Case{"30", composed("1 day 6 hours", "1 Tag 6 Stunden"), at(2023, 6, 3, 15, 45)},
                          Case{"5", composed("5 hours", "5 Stunden"), at(2023, 6, 2, 14, 45)},
                          Case{"24", composed("1 day 0 hours", "1 Tag 0 Stunden"), at(2023, 6, 3, 9, 45)},
                          Case{"abc", composed("1 day 0 hours", "1 Tag 0 Stunden"), at(2023, 6, 3, 9, 45)}}) {
        SCOPED_TRACE(c.typed);
        edit.typeDuration(c.typed);
        EXPECT_EQ(edit.durationText(), c.text);
        EXPECT_EQ(edit.end(), c.end);
    }
    // Moving the start keeps the span.
    edit.pickTime(10, 0);
    EXPECT_EQ(edit.end(), at(2023, 6, 3, 10, 0));

    // Back to all-day: hour 0, the duration counted in days.
    edit.setAllDay(true);
    EXPECT_EQ(edit.start(), at(2023, 6, 2, 0, 0));
    edit.typeDuration("3");
    EXPECT_EQ(edit.end(), at(2023, 6, 5, 0, 0));
    EXPECT_EQ(edit.durationText(), composed("3 days", "3 Tage"));

    // An end before the start is refused and the wheels go back to the start.
    edit.editEnd();
    EXPECT_TRUE(edit.editingEnd());
    edit.pickDate(2023, 5, 1);
    ASSERT_NE(t.host.lastAlert(), nullptr);
    EXPECT_EQ(t.host.lastAlert()->alert.title, shown("Info").toStdString());
    EXPECT_EQ(t.host.lastAlert()->alert.message,
              shown("The end date you entered occurs before the start date.").toStdString());
    EXPECT_FALSE(edit.editingEnd());
    EXPECT_EQ(edit.end(), at(2023, 6, 5, 0, 0));
    EXPECT_EQ(edit.pickerMonth(), 6);

    // Without a duration the end is the start.
    edit.setSetDuration(false);
    EXPECT_EQ(edit.end(), edit.start());
}

TEST_F(DaysUntilScreens, BadgePageLabelsAndSliderBounds) {
    EventEdit edit(t.ctx);
    edit.openPage(5);
    auto label = [&](int row) { return edit.alertRows().at(row).toMap().value("text").toString(); };
    EXPECT_FALSE(edit.sliderVisible());
    EXPECT_EQ(label(1), shown("1 hour before"));
    edit.setAlertType(DDayAlert::Days);
    EXPECT_TRUE(edit.sliderVisible());
    EXPECT_EQ(edit.sliderMaximum(), 30);
    EXPECT_EQ(label(2), composed("1 day before", "1 Tag vorher"));
    edit.setAlertTerm(3);
    EXPECT_EQ(label(2), composed("3 days before", "3 Tage vorher"));
    EXPECT_EQ(label(1), shown("1 hour before"));
    EXPECT_EQ(label(3), shown("1 month before"));
    edit.setAlertTerm(99);
    EXPECT_EQ(edit.alertTerm(), 30);
    edit.setAlertType(DDayAlert::Months);  // the term follows the smaller maximum
    EXPECT_EQ(edit.alertTerm(), 12);
    EXPECT_EQ(label(3), composed("12 months before", "12 Monate vorher"));
    edit.setAlertType(DDayAlert::Hours);
    EXPECT_EQ(edit.sliderMaximum(), 23);
    EXPECT_EQ(label(1), composed("12 hours before", "12 Stunden vorher"));
    EXPECT_EQ(edit.alertRows().at(3).toMap().value("previous").toBool(), false);
    EXPECT_EQ(edit.alertRows().at(0).toMap().value("previous").toBool(), true);

    edit.back();
    edit.setEventTitle("Dentist");
    edit.openPage(4);
    edit.setRepeat(DDayRepeat::EveryMonth);
    edit.save();
    const auto events = stored();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(DDayItem::title(events[0]), "Dentist");
    EXPECT_EQ(DDayItem::alertType(events[0]), DDayAlert::Hours);
    EXPECT_EQ(DDayItem::alertTerm(events[0]), 12);
    EXPECT_EQ(DDayItem::repeat(events[0]), DDayRepeat::EveryMonth);
    EXPECT_EQ(events[0].at(DDayKeys::ShowCountdown), PlistValue("NO"));
    EXPECT_EQ(events[0].at(DDayKeys::Ends), events[0].at(DDayKeys::Date));
}

TEST_F(DaysUntilScreens, PhotosArePickedFittedSavedAndRemoved) {
    EventEdit edit(t.ctx);
    t.host.pickedPhoto = picture(1200, 1600);
    edit.choosePhoto();
    ASSERT_FALSE(t.host.sheets.empty());
    EXPECT_EQ(t.host.sheets.back().sheet.otherButtons,
              (std::vector<std::string>{Strings::tr("common", "Choose Existing"),
                                        Strings::tr("common", "Choose and Resize")}));
    ASSERT_TRUE(t.host.pressSheetButton(Strings::tr("common", "Choose Existing")));
    ASSERT_TRUE(edit.pickedImage());
    EXPECT_EQ(edit.pickedImage()->width, 167);
    EXPECT_EQ(edit.pickedImage()->height, 257);
    EXPECT_FALSE(edit.photoSource().isEmpty());

    // A cancelled picker changes nothing.
    t.host.pickedPhoto.reset();
    t.host.frontCamera = true;
    edit.choosePhoto();
    EXPECT_EQ(t.host.sheets.back().sheet.otherButtons.front(), Strings::tr("common", "Take Photo"));
    ASSERT_TRUE(t.host.pressSheetButton(Strings::tr("common", "Take Photo")));
    EXPECT_EQ(edit.pickedImage()->width, 167);

    edit.save();
    auto events = stored();
    ASSERT_EQ(events.size(), 1u);
    const std::string name = DDayItem::imageFilename(events[0]);
    ASSERT_FALSE(name.empty());
    EXPECT_TRUE(std::filesystem::exists(t.ctx.dataPath(name)));

    // Editing it (a new event starts today: it is ongoing): the photo goes on save, not before.
    t.host.pushScreen(
        "EventEdit", false,
        ScreenRequest{EventEdit::arguments(DaysUntilData::IndexPath{0, DaysUntilData::Ongoing}), {}});
    EventEdit again(t.ctx);
    EXPECT_EQ(again.screenTitle(), shown("Edit Event"));
    again.removePhoto();
    EXPECT_TRUE(std::filesystem::exists(t.ctx.dataPath(name)));
    again.save();
    EXPECT_FALSE(std::filesystem::exists(t.ctx.dataPath(name)));
    EXPECT_EQ(DDayItem::imageFilename(stored()[0]), "");

    // Deleting asks first.
    t.host.pushScreen(
        "EventEdit", false,
        ScreenRequest{EventEdit::arguments(DaysUntilData::IndexPath{0, DaysUntilData::Ongoing}), {}});
    EventEdit last(t.ctx);
    last.deleteEvent();
    ASSERT_TRUE(t.host.pressSheetButton(Strings::tr("common", "Delete")));
    EXPECT_FALSE(std::filesystem::exists(t.ctx.dataPath("DDayData.db")));
}

TEST_F(DaysUntilScreens, CountdownsChangeEverySecondWhileTheScreenShows) {
    const double start = t.host.clock + 86400 + 2 * 3600 + 3 * 60 + 4;
    writeEvents({{{DDayKeys::Title, PlistValue("Trip")},
                  {DDayKeys::Date, PlistValue(PlistDate{start})},
                  {DDayKeys::Type, PlistValue(1)},
                  {DDayKeys::ShowCountdown, PlistValue("YES")}}});
    DaysUntilMainViewController main(t.ctx);
    main.viewWillAppear();
    DaysUntilTableViewController list(t.ctx);
    // The screen's words come from the string tables (German in de_DE runs).
    EXPECT_EQ(main.addTitle(), shown("Add"));
    EXPECT_EQ(list.daysLabel(), shown("Days"));
    EXPECT_EQ(list.secsLabel(), shown("Secs"));
    const QVariantList rows = list.rows();
    ASSERT_EQ(rows.size(), 2);  // the section header, the event
    EXPECT_EQ(rows[0].toMap().value("text").toString(), shown("Upcoming Events") + " (1)");
    EXPECT_TRUE(rows[1].toMap().value("countdown").toBool());
    auto cd = [&] { return list.countdown(0, 0, list.clockTick()); };
    EXPECT_EQ(cd().value("days").toString(), "D-1");
    EXPECT_EQ(cd().value("hours").toString(), "2");
    EXPECT_EQ(cd().value("mins").toString(), "3");
    EXPECT_EQ(cd().value("secs").toString(), "4");
    const int tick = list.clockTick();
    t.host.advance(1);
    EXPECT_EQ(list.clockTick(), tick + 1);
    EXPECT_EQ(cd().value("secs").toString(), "3");
    t.host.advance(4);
    EXPECT_EQ(cd().value("mins").toString(), "2");
    EXPECT_EQ(cd().value("secs").toString(), "59");

    main.viewDidDisappear();
    EXPECT_FALSE(main.timerRunning());
    t.host.advance(5);
    EXPECT_EQ(list.clockTick(), tick + 5);
}

TEST_F(DaysUntilScreens, AListWithoutCountdownsDoesNotTick) {
    writeEvents({{{DDayKeys::Title, PlistValue("Trip")},
                  {DDayKeys::Date, PlistValue(PlistDate{t.host.clock + 3 * 86400})},
                  {DDayKeys::Type, PlistValue(1)}}});
    DaysUntilMainViewController main(t.ctx);
    main.viewWillAppear();
    DaysUntilTableViewController list(t.ctx);
    EXPECT_FALSE(main.timerRunning());
    const int tick = list.clockTick();
    t.host.advance(5);
    EXPECT_EQ(list.clockTick(), tick);
}

TEST_F(DaysUntilScreens, PhotoViewsNeedPhotos) {
    writeEvents({{{DDayKeys::Title, PlistValue("Plain")},
                  {DDayKeys::Date, PlistValue(PlistDate{t.host.clock + 3600})}}});
    t.settings.setInteger("kDaysUntilLastViewIndex", 2);
    DaysUntilMainViewController main(t.ctx);
    main.viewWillAppear();
    EXPECT_EQ(main.viewIndex(), 0);
    EXPECT_EQ(t.settings.integerForKey("kDaysUntilLastViewIndex"), 0);
    main.selectView(1);
    ASSERT_NE(t.host.lastAlert(), nullptr);
    EXPECT_EQ(t.host.lastAlert()->alert.title, Strings::tr("common", "Sorry, no photos"));
    EXPECT_EQ(t.host.lastAlert()->alert.message,
              Strings::tr("common", "This feature requires at least one photo event."));
    EXPECT_EQ(main.viewIndex(), 0);

    main.addEvent();
    EXPECT_EQ(t.host.screenStack.back(), "EventEdit");
    main.leaveArea();
    EXPECT_TRUE(t.settings.objectForKey("kDefaultDaysUntilLastTimeActive").has_value());
}

TEST_F(DaysUntilScreens, BadgeOptionIsStoredAndShownAtOnce) {
    writeEvents({{{DDayKeys::Title, PlistValue("Soon")},
                  {DDayKeys::Date, PlistValue(PlistDate{at(2023, 5, 13, 9)})},
                  {DDayKeys::AlertType, PlistValue(2)},
                  {DDayKeys::AlertTerm, PlistValue(5)}}});
    DaysUntilSettingViewController settings(t.ctx);
    EXPECT_EQ(settings.title(), shown("Days Until Settings"));
    EXPECT_EQ(settings.rows().at(1).toMap().value("text").toString(), shown("Number of Upcoming Events"));
    EXPECT_TRUE(settings.rows().at(0).toMap().value("checked").toBool());
    settings.selectRow(2);
    EXPECT_EQ(t.settings.integerForKey("kUserDefautsBadgeType"), 2);
    EXPECT_EQ(t.host.badgeNumber, 3);
    settings.selectRow(1);
    EXPECT_EQ(t.host.badgeNumber, 1);
    settings.selectRow(0);
    EXPECT_EQ(t.host.badgeNumber, 0);
    EXPECT_TRUE(settings.rows().at(0).toMap().value("checked").toBool());
}

}  // namespace
}  // namespace pk

namespace pk {
namespace {

TEST_F(DaysUntilScreens, ExportMailsTheEventsAsACalendarFileOnlyWhenUnlocked) {
    writeEvents(
        {{{DDayKeys::Title, PlistValue("Trip")}, {DDayKeys::Date, PlistValue(PlistDate{at(2023, 6, 1)})}},
         {{DDayKeys::Title, PlistValue("Gym")},
          {DDayKeys::Date, PlistValue(PlistDate{at(2023, 5, 1, 18, 30)})},
          {DDayKeys::Type, PlistValue(1)},
          {DDayKeys::Repeat, PlistValue(DDayRepeat::EveryWeek)}}});
    DaysUntilMainViewController main(t.ctx);
    main.viewWillAppear();
    main.exportButton();
    ASSERT_EQ(t.host.mails.size(), 1u);
    ASSERT_EQ(t.host.mails[0].attachments.size(), 1u);
    const MailAttachment& file = t.host.mails[0].attachments[0];
    EXPECT_EQ(file.fileName, "DaysUntil.ics");
    EXPECT_EQ(file.mimeType, "text/calendar");
    const auto parsed = ICalendar::parse(std::string(file.data.begin(), file.data.end()));
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const auto back = DaysUntilCalendar::importEvents(parsed.calendars);
    ASSERT_EQ(back.records.size(), 2u);
    EXPECT_EQ(DDayItem::repeat(back.records[0]), DDayRepeat::EveryWeek);  // rolled forward, upcoming first
    EXPECT_EQ(DDayItem::title(back.records[1]), "Trip");

    t.host.mailAvailable = false;
    main.exportButton();
    EXPECT_EQ(t.host.mails.size(), 1u);
    ASSERT_NE(t.host.lastAlert(), nullptr);
    EXPECT_EQ(t.host.lastAlert()->alert.message, Strings::tr("common", "NoEmail"));

    // With the passcode guarding the area, nothing leaves before it was given.
    t.host.mailAvailable = true;
    ASSERT_TRUE(PasscodeLock(t.settings, t.host, t.ctx.build.passphrase).storePasscode("4711", ""));
    t.settings.setBool(PasscodeKeys::RequireDaysUntil, true);
    PasscodeGuard::lockAreas();
    main.exportButton();
    EXPECT_EQ(t.host.mails.size(), 1u);
    PasscodeGuard::markUnlocked(PasscodeAreaCode::DaysUntil);
    main.exportButton();
    EXPECT_EQ(t.host.mails.size(), 2u);
    PasscodeGuard::lockAreas();
}

}  // namespace
}  // namespace pk
