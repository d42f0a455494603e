// The pCalendar screens' controllers, headless on the scripted host, run once in en_US and once
// in de_DE: the calendar's summary, colours, paging and first-open notices, the list, and the
// editor driven by turning the wheels and typing digits.
#include "BlossomCalendarViewController.h"
#include "BlossomEditViewController.h"
#include "BlossomViewController.h"

#include "app/PasscodeGuard.h"
#include "calendar/LocalCalendar.h"
#include "calendar/MRKDateLib.h"
#include "foundation/AppLifecycle.h"
#include "foundation/PlistFile.h"
#include "foundation/testing/TestContext.h"

#include <gtest/gtest.h>

#include <QVariantMap>

#include <cstdlib>

using namespace pk;

namespace {

CalendarDay day(const char* iso) { return *CalendarDay::fromIsoString(iso); }
QString shown(const char* iso) { return QString::fromStdString(MRKDateLib::stringFromDate(day(iso))); }
bool german() { return std::string(std::getenv("LANG")).rfind("de", 0) == 0; }
QString dur(int days) {
    return (german() ? QStringLiteral("Dauer %1 Tage") : QStringLiteral("Dur %1 days")).arg(days);
}

struct BlossomScreens : ::testing::Test {
    test::TestContext t;

    BlossomScreens() {
        t.host.clock = LocalCalendar::current().midnightOf(day("2012-03-20")) + 10 * 3600;
        t.settings.setBool("kDefaultPCalendarWarningMessageSigned", true);
        t.settings.setBool("DoNotShowInstructionForPCalendar", true);
    }
    std::string path() { return t.ctx.dataPath("blossomData.db"); }
    void record(std::vector<BlossomEntry> entries) {
        BlossomData d;
        d.history = std::move(entries);
        d.makePrediction(BlossomData::offsetFromGMT(t.host.clock));
        ASSERT_TRUE(BlossomStore::write(path(), d));
    }
    static QVariantMap row(const BlossomViewController& list, int i) { return list.rows().at(i).toMap(); }
};

BlossomEntry input(const char* start, const char* end, const char* cycle) {
    return {BlossomData::kInput, day(start), day(end), cycle};
}

namespace K = PasscodeKeys;

// The area behind the application passcode (simple form "1234"), with the screens' names on the
// scripted navigation stack as the application pushes them.
struct LockedBlossom : BlossomScreens {
    LockedBlossom() {
        PasscodeCheck::reset();
        PasscodeGuard::lockAreas();
        t.settings.setBool(K::UseSimple, true);
        PasscodeLock(t.settings, t.host, t.build.passphrase).storePasscode("1234", "");
        t.settings.setBool(K::RequireApp, false);
        t.settings.setBool(K::RequirePCalendar, true);
        record({input("2012-03-01", "2012-03-05", "28")});
    }
    ~LockedBlossom() override {
        PasscodeCheck::reset();
        PasscodeGuard::lockAreas();
    }
    bool prompted() const {
        return !t.host.presentedScreens.empty() && t.host.presentedScreens.back() == "PasscodeViewController";
    }
    // The passcode screen answers (or is cancelled) and closes, as its controller does.
    void answer(const char* text) {
        auto request = PasscodeCheck::takePending();
        ASSERT_TRUE(request);
        if (text)
            request->result = request->delegate && request->delegate->verifyPasscode(text, request->tag);
        t.host.dismissScreen(false);
        PasscodeCheck::finish(request);
    }
    // The application leaves the front and comes back `seconds` later, as the main controller
    // drives it: the areas close, the area in front records when it was left, and on return the
    // visible screen checks its own area.
    void awayFor(double seconds) {
        PasscodeGuard::lockAreas();
        t.settings.setObject(K::PCalendarLastActive, PlistValue(PlistDate{t.host.clock}));
        t.host.advance(seconds);
        AppLifecycle::didBecomeActive();
        if (GuardedScreen* screen = GuardedScreen::find(t.host.visibleScreen()))
            screen->applicationDidBecomeActive();
    }
};

}  // namespace

TEST_F(BlossomScreens, CalendarSummaryAndColours) {
    {
        BlossomCalendarViewController empty(t.ctx);
        EXPECT_EQ(empty.lastPeriodText(), german() ? "Tag eintragen" : "Add Day");
        EXPECT_EQ(empty.nextPeriodText(), german() ? "Schätzung" : "Estimate");
        EXPECT_EQ(empty.nextPeriodNote(), "");
        EXPECT_FALSE(std::filesystem::exists(path()));  // opening writes nothing without data
    }
    record({input("2012-03-01", "2012-03-05", "28")});
    BlossomCalendarViewController calendar(t.ctx);
    EXPECT_TRUE(calendar.unlocked());
    EXPECT_EQ(calendar.lastPeriodText(), shown("2012-03-01"));
    EXPECT_EQ(calendar.lastPeriodDuration(), dur(28));
    EXPECT_EQ(calendar.nextPeriodText(), shown("2012-03-29"));
    EXPECT_EQ(calendar.nextPeriodNote(), german() ? "+/- 2 Tage" : "+/- 2days");

    // Deeper colours up to the last recorded end, lighter ones after it.
    const std::vector<std::pair<const char*, const char*>> colours = {
        {"2012-03-03", "#ccfa90bf"}, {"2012-02-16", "#cc98de21"}, {"2012-02-20", "#cc96d8f2"},
        {"2012-03-30", "#ccfcbcd9"}, {"2012-03-15", "#ccc1eb7a"}, {"2012-03-18", "#ccc0e8f5"},
        {"2012-03-25", ""}};
    for (const auto& [iso, colour] : colours) EXPECT_EQ(calendar.colorOfDay(day(iso)), colour) << iso;

    // The plate of March (plate 2) draws them; its neighbours' days are grey or coloured.
    const auto plate = calendar.plates().at(2).toMap();
    EXPECT_EQ(plate.value("title").toString(), german() ? "2012-03" : "Mar, 2012");
    const auto cells = plate.value("cells").toList();
    EXPECT_EQ(cells.at(0).toMap().value("text"), "26");  // 26 February, a neighbour's day
    EXPECT_EQ(cells.at(0).toMap().value("color"), "#d5d5d5");
    EXPECT_FALSE(cells.at(0).toMap().value("inMonth").toBool());
    EXPECT_EQ(cells.at(6).toMap().value("color"), "#ccfa90bf");   // 3 March
    EXPECT_TRUE(cells.at(23).toMap().value("isToday").toBool());  // 20 March
}

TEST_F(BlossomScreens, FirstOpenNoticesInTheirOrder) {
    t.settings.removeObject("kDefaultPCalendarWarningMessageSigned");
    t.settings.removeObject("DoNotShowInstructionForPCalendar");
    {
        BlossomCalendarViewController calendar(t.ctx);
        calendar.showFirstOpenNotices();
        ASSERT_EQ(t.host.alerts.size(), 1u);
        EXPECT_EQ(t.host.alerts[0].alert.buttons,
                  std::vector<std::string>{german() ? "Ich stimme zu" : "I Agree"});
        EXPECT_TRUE(t.host.pressAlertButton(0));
        ASSERT_EQ(t.host.alerts.size(), 2u);  // then "How To Use", once
        EXPECT_EQ(t.host.alerts[1].alert.title, german() ? "Anleitung" : "How To Use");
    }
    BlossomCalendarViewController again(t.ctx);
    again.showFirstOpenNotices();
    EXPECT_EQ(t.host.alerts.size(), 2u);

    // The area passcode of older versions is dropped with a notice.
    t.settings.setBool("kDefaultPCalendarCheckPasscode", true);
    t.settings.setString("kDefaultPCalendarValuePasscode", "1234");
    again.showFirstOpenNotices();
    ASSERT_EQ(t.host.alerts.size(), 3u);
    EXPECT_EQ(t.host.alerts[2].alert.title, german() ? "Zu Ihrem Code" : "About your PASSCODE feature");
    EXPECT_FALSE(t.settings.objectForKey("kDefaultPCalendarCheckPasscode"));
    EXPECT_FALSE(t.settings.objectForKey("kDefaultPCalendarValuePasscode"));

    // "Apps" stamps when the area was left.
    again.appsButton();
    EXPECT_EQ(t.settings.objectForKey("kDefaultPCalendarLastTimeActive"),
              PlistValue(PlistDate{t.host.clock}));
}

TEST_F(BlossomScreens, DraggingPagesTheMonths) {
    BlossomCalendarViewController calendar(t.ctx);
    using M = BlossomCalendarPager::Month;
    calendar.dragMoved(-100);
    EXPECT_EQ(calendar.plateShift(), -100);
    calendar.dragEnded(-100);
    EXPECT_EQ(calendar.plateShift(), -160);  // animating to one plate on
    EXPECT_EQ(calendar.pager().months()[2], (M{2012, 3}));
    t.host.advance(0.3);
    EXPECT_EQ(calendar.pager().months()[2], (M{2012, 4}));
    EXPECT_EQ(calendar.plateShift(), 0);
    calendar.dragEnded(-300);
    t.host.advance(0.3);
    EXPECT_EQ(calendar.pager().months()[2], (M{2012, 6}));
    EXPECT_TRUE(calendar.sidePlatesVisible());
    t.host.advance(1.8);
    EXPECT_FALSE(calendar.sidePlatesVisible());
    calendar.touchBegan();
    EXPECT_TRUE(calendar.sidePlatesVisible());
}

TEST_F(BlossomScreens, EditorWheelsAndDigitsThenTheList) {
    record({input("2012-03-01", "2012-03-05", "28")});
    BlossomCalendarViewController calendar(t.ctx);
    auto doc = BlossomDocument::shared(t.ctx);
    BlossomViewController list(t.ctx, doc);
    EXPECT_EQ(list.header(), german() ? "Zum Bearbeiten tippen" : "Tap to edit dates");
    list.addButton();
    EXPECT_EQ(t.host.screenStack.back(), "BlossomEditViewController");

    BlossomEditViewController edit(t.ctx, doc, -1);
    EXPECT_EQ(edit.title(), german() ? "Periode hinzufügen" : "Add Period");
    EXPECT_EQ(edit.startText(), shown("2012-03-20"));
    EXPECT_EQ(edit.cycleText(), "28");
    EXPECT_FALSE(edit.canDelete());
    edit.datePicked(2012, 3, 30);  // the wheels stop on 30 March
    EXPECT_EQ(edit.endText(), shown("2012-04-03"));
    EXPECT_EQ(edit.cycleText(), "29");
    edit.selectInput(BlossomEditor::CycleInput);
    EXPECT_TRUE(edit.keyboardVisible());
    EXPECT_EQ(edit.cycleText(), "0");
    for (const char* key : {"3", "1", "7", "5"}) edit.typeDigit(key);  // the fourth digit is refused
    EXPECT_EQ(edit.cycleText(), "317");
    edit.deleteBackward();
    edit.deleteBackward();
    EXPECT_EQ(edit.cycleText(), "3");
    edit.typeDigit("1");
    EXPECT_EQ(edit.nextPeriodText(), shown("2012-04-30"));
    edit.tapOutside();
    EXPECT_FALSE(edit.keyboardVisible());
    edit.saveButton();
    EXPECT_TRUE(t.host.alerts.empty());

    // The list (and the calendar) follow: the first cycle is now 29 days.
    ASSERT_EQ(list.rows().size(), 5);
    EXPECT_EQ(row(list, 0).value("dateText"), shown("2012-03-01"));
    EXPECT_EQ(row(list, 0).value("durationText"), dur(29));
    EXPECT_EQ(row(list, 1).value("durationText"), dur(31));
    EXPECT_TRUE(row(list, 1).value("recorded").toBool());
    EXPECT_FALSE(row(list, 2).value("recorded").toBool());
    EXPECT_EQ(row(list, 2).value("dateText"), shown("2012-04-30"));
    EXPECT_EQ(calendar.nextPeriodText(), shown("2012-04-30"));
    EXPECT_EQ(BlossomStore::read(path(), 0).data.history.size(), 5u);
}

TEST_F(BlossomScreens, EditorRefusesAndConfirms) {
    record({input("2012-03-01", "2012-03-05", "28")});
    auto doc = BlossomDocument::open(t.ctx);

    BlossomEditViewController equal(t.ctx, doc, -1);
    equal.selectInput(BlossomEditor::EndInput);
    equal.datePicked(2012, 3, 20);
    equal.saveButton();
    ASSERT_EQ(t.host.alerts.size(), 1u);
    EXPECT_EQ(t.host.alerts[0].alert.message, german()
                                                  ? "Das Enddatum liegt vor dem Startdatum."
                                                  : "The end date you entered occurs before the start date.");

    BlossomEditViewController zero(t.ctx, doc, -1);
    zero.selectInput(BlossomEditor::CycleInput);
    zero.saveButton();
    ASSERT_EQ(t.host.alerts.size(), 2u);
    EXPECT_EQ(doc->data().history.size(), 4u);

    // 20 March overlaps the period of 1 March: "Cancel" stays, "Continue" saves.
    BlossomEditViewController overlap(t.ctx, doc, -1);
    overlap.saveButton();
    ASSERT_EQ(t.host.alerts.size(), 3u);
    EXPECT_EQ(t.host.alerts[2].alert.buttons.size(), 2u);
    t.host.pressAlertButton(0);
    EXPECT_EQ(doc->data().history.size(), 4u);
    overlap.saveButton();
    t.host.pressAlertButton(1);
    EXPECT_EQ(doc->data().history.size(), 5u);
    EXPECT_TRUE(t.host.hasCall("popScreen"));
}

TEST_F(BlossomScreens, DeletingTheOnlyPeriodEmptiesTheFile) {
    record({input("2012-03-01", "2012-03-05", "28")});
    auto doc = BlossomDocument::open(t.ctx);
    BlossomViewController list(t.ctx, doc);
    EXPECT_FALSE(list.canDeleteRow(1));  // predictions cannot be deleted
    list.deleteRow(1);
    EXPECT_EQ(list.rows().size(), 4);
    BlossomEditViewController edit(t.ctx, doc, 0);
    EXPECT_TRUE(edit.canDelete());
    EXPECT_EQ(edit.title(), german() ? "Periode bearbeiten" : "Edit Period");
    edit.deleteButton();
    EXPECT_EQ(list.rows().size(), 0);
    EXPECT_EQ(list.header(), german() ? "Tippen Sie auf Hinzufügen, um ein Datum einzutragen"
                                      : "Tap Add button to enter new date");
    EXPECT_EQ(PlistFile::read(path()), PlistValue(PlistDict{}));
}

// Opening the area asks first; until the right passcode nothing of a period is shown or made.
TEST_F(LockedBlossom, OpeningAsksAndShowsNoDayBeforeTheRightPasscode) {
    t.settings.removeObject("DoNotShowInstructionForPCalendar");
    t.host.screenStack.push_back("BlossomCalendarViewController");
    BlossomCalendarViewController calendar(t.ctx);
    calendar.viewWillAppear();
    calendar.showFirstOpenNotices();
    ASSERT_TRUE(prompted());
    EXPECT_FALSE(calendar.unlocked());
    EXPECT_TRUE(calendar.plates().isEmpty());
    EXPECT_EQ(calendar.colorOfDay(day("2012-03-03")), "");
    EXPECT_NE(calendar.lastPeriodText(), shown("2012-03-01"));
    EXPECT_TRUE(t.host.alerts.empty()) << "the notices wait for the area to open";
    calendar.editButton();
    EXPECT_EQ(t.host.screenStack.size(), 1u);

    answer("0000");  // wrong, then abandoned: back to the springboard
    EXPECT_TRUE(t.host.hasCall("popToRootScreen animated"));
    EXPECT_FALSE(calendar.unlocked());

    t.host.calls.clear();
    BlossomCalendarViewController again(t.ctx);
    again.viewWillAppear();
    again.showFirstOpenNotices();
    ASSERT_TRUE(prompted());
    answer("1234");
    EXPECT_FALSE(t.host.hasCall("popToRootScreen"));
    EXPECT_TRUE(again.unlocked());
    EXPECT_EQ(again.lastPeriodText(), shown("2012-03-01"));
    EXPECT_EQ(again.plates().size(), 6);
    ASSERT_EQ(t.host.alerts.size(), 1u);  // "How To Use", now that the area is open
}

// The list and the editor guard themselves too: opened while the area is locked (the check
// owed after the application came back) they show no row and no day.
TEST_F(LockedBlossom, ListAndEditorShowNothingWhileLocked) {
    t.host.screenStack = {"BlossomCalendarViewController", "BlossomViewController"};
    auto doc = BlossomDocument::shared(t.ctx);
    BlossomViewController list(t.ctx, doc);
    list.viewWillAppear();
    ASSERT_TRUE(prompted());
    EXPECT_TRUE(list.rows().isEmpty());
    EXPECT_EQ(list.header(), "");
    EXPECT_FALSE(list.canDeleteRow(0));
    list.selectRow(0);
    EXPECT_EQ(t.host.screenStack.size(), 2u);
    answer("1234");
    EXPECT_EQ(list.rows().size(), 4);

    // Back from the background past the grace time, the editor in front asks again and shows
    // no day meanwhile.
    t.host.screenStack.push_back("BlossomEditViewController");
    BlossomEditViewController editor(t.ctx, doc, 0);
    editor.viewWillAppear();
    EXPECT_EQ(editor.startText(), shown("2012-03-01"));
    awayFor(60);
    ASSERT_TRUE(prompted());
    EXPECT_FALSE(editor.unlocked());
    EXPECT_FALSE(list.unlocked()) << "the screens below lock as well";
    for (const QString& text :
         {editor.startText(), editor.endText(), editor.nextPeriodText(), editor.cycleText()})
        EXPECT_EQ(text, "");
    editor.saveButton();
    EXPECT_EQ(t.host.screenStack.size(), 3u);
    answer("1234");
    EXPECT_EQ(editor.endText(), shown("2012-03-05"));
}

// Every grace time on the virtual clock: reopening after "Apps" and coming back from the
// background ask from the grace time on, not a second before.
TEST_F(LockedBlossom, EachGraceTimeOnReopeningAndOnReturn) {
    for (int minutes : PasscodeLock::graceChoices()) {
        SCOPED_TRACE(minutes);
        t.settings.setInteger(K::AfterMinutes, minutes);
        t.settings.removeObject(K::PCalendarLastActive);
        const double grace = minutes * 60.0;
        t.host.screenStack = {"BlossomCalendarViewController"};
        {
            BlossomCalendarViewController calendar(t.ctx);
            calendar.viewWillAppear();
            ASSERT_TRUE(prompted()) << "never left: asks on the first opening";
            answer("1234");
            ASSERT_TRUE(calendar.unlocked());
            if (grace > 0) {
                awayFor(grace - 1);
                EXPECT_FALSE(prompted());
                EXPECT_TRUE(calendar.unlocked());
            }
            awayFor(grace);
            ASSERT_TRUE(prompted());
            EXPECT_FALSE(calendar.unlocked());
            answer("1234");
            calendar.appsButton();
        }
        if (grace > 0) {
            t.host.advance(grace - 1);
            BlossomCalendarViewController within(t.ctx);
            within.viewWillAppear();
            EXPECT_FALSE(prompted());
            EXPECT_TRUE(within.unlocked());
        }
        t.host.advance(1);
        BlossomCalendarViewController after(t.ctx);
        EXPECT_FALSE(after.unlocked());
        after.viewWillAppear();
        ASSERT_TRUE(prompted());
        answer(nullptr);  // cancelled
        EXPECT_FALSE(after.unlocked());
    }
}

// The list's export mails the recorded periods (no predictions) as the command line writes
// them, and only once the area's passcode has been given.
TEST_F(LockedBlossom, ExportMailsTheRecordedPeriodsOnceUnlocked) {
    t.host.screenStack = {"BlossomCalendarViewController", "BlossomViewController"};
    BlossomViewController list(t.ctx, BlossomDocument::shared(t.ctx));
    list.viewWillAppear();
    ASSERT_TRUE(prompted());
    list.exportButton();
    EXPECT_TRUE(t.host.mails.empty());
    answer("1234");
    ASSERT_TRUE(list.unlocked());
    list.exportButton();
    ASSERT_EQ(t.host.mails.size(), 1u);
    ASSERT_EQ(t.host.mails[0].attachments.size(), 1u);
    const MailAttachment& file = t.host.mails[0].attachments[0];
    EXPECT_EQ(file.fileName, "periods.csv");
    EXPECT_EQ(file.mimeType, "text/csv");
    EXPECT_EQ(std::string(file.data.begin(), file.data.end()),
              "start,end,cycle_length\r\n2012-03-01,2012-03-05,28\r\n");
}
