#include "BlossomCalendarViewController.h"

#include "BlossomUi.h"
#include "app/PasscodeLock.h"
#include "calendar/MRKDateLib.h"

#include <QVariantMap>

namespace pk {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

constexpr const char* kCheckPasscodeKey = "kDefaultPCalendarCheckPasscode";
constexpr const char* kValuePasscodeKey = "kDefaultPCalendarValuePasscode";
constexpr const char* kSignedKey = "kDefaultPCalendarWarningMessageSigned";
constexpr const char* kInstructionKey = "DoNotShowInstructionForPCalendar";

std::optional<CalendarDay> g_firstMonth;

CalendarDay firstMonthOnOpen(double now) {
    const CalendarDay day = g_firstMonth.value_or(MRKDateLib::justDateWithDate(now));
    g_firstMonth.reset();
    return day;
}

}  // namespace

BlossomCalendarViewController::BlossomCalendarViewController(QObject* parent)
    : BlossomCalendarViewController(AppContext::require("BlossomCalendarViewController"), parent) {}

BlossomCalendarViewController::BlossomCalendarViewController(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context), doc_(BlossomDocument::open(context)),
      pager_(firstMonthOnOpen(context.host.now())),
      guard_(context, "BlossomCalendarViewController", [this] { accessChanged(); }) {
    connect(doc_.get(), &BlossomDocument::changed, this, &BlossomCalendarViewController::redraw);
}

BlossomCalendarViewController::~BlossomCalendarViewController() {
    cancelTimer(turnTimer_);
    cancelTimer(hideTimer_);
}

void BlossomCalendarViewController::cancelTimer(TimerId& id) {
    if (id) ctx_.host.cancelTimer(id);
    id = 0;
}

// ---- texts -------------------------------------------------------------------------------------

QString BlossomCalendarViewController::title() const {
    return q(ctx_.nameForToolID(PCalendarGuard::kToolId, Strings::tr("common", "pCalendar")));
}
QString BlossomCalendarViewController::editTitle() const { return blossom::text("Edit"); }
QString BlossomCalendarViewController::lastPeriodTitle() const { return blossom::text("Last Period"); }
QString BlossomCalendarViewController::nextPeriodTitle() const { return blossom::text("Next Period"); }

QString BlossomCalendarViewController::lastPeriodText() const {
    const auto* last = unlocked() ? doc_->data().lastInput() : nullptr;
    return last ? q(MRKDateLib::stringFromDate(last->start)) : blossom::text("Add Day");
}
QString BlossomCalendarViewController::lastPeriodDuration() const {
    const auto* last = unlocked() ? doc_->data().lastInput() : nullptr;
    return last ? blossom::durationText(last->cycleLength) : QString();
}
QString BlossomCalendarViewController::nextPeriodText() const {
    const auto* next = unlocked() ? doc_->data().firstPredict() : nullptr;
    return next ? q(MRKDateLib::stringFromDate(next->start)) : blossom::text("Estimate");
}
QString BlossomCalendarViewController::nextPeriodDuration() const {
    const auto* next = unlocked() ? doc_->data().firstPredict() : nullptr;
    return next ? blossom::durationText(next->cycleLength) : QString();
}
QString BlossomCalendarViewController::nextPeriodNote() const {
    return unlocked() && doc_->data().firstPredict() ? blossom::text("+/- 2days") : QString();
}

QVariantList BlossomCalendarViewController::legend() const {
    QVariantList out;
    const std::pair<const char*, BlossomDayColor> items[] = {
        {"Menstrual Period", BlossomDayColor::Bleeding},
        {"Increased Probability of Pregnancy", BlossomDayColor::Fertile},
        {"Ovulation - Highest Probability", BlossomDayColor::Ovulation},
    };
    for (const auto& [key, color] : items)
        out.push_back(QVariantMap{{"text", blossom::text(key)}, {"color", blossom::colorName(color)}});
    return out;
}

// ---- plates ------------------------------------------------------------------------------------

QString BlossomCalendarViewController::colorOfDay(const CalendarDay& day) const {
    if (!unlocked()) return {};
    return blossom::colorName(BlossomColoring(doc_->data()).colorOfDay(day));
}

QVariantList BlossomCalendarViewController::plates() const {
    if (plates_.isEmpty()) plates_ = makePlates();
    return plates_;
}

void BlossomCalendarViewController::updatePlates() {
    QVariantList made = makePlates();
    if (made == plates_) return;
    plates_ = std::move(made);
    emit platesChanged();
}

QVariantList BlossomCalendarViewController::makePlates() const {
    if (!unlocked()) return {};
    const CalendarDay today = MRKDateLib::justDateWithDate(ctx_.host.now());
    const BlossomColoring coloring(unlocked() ? doc_->data() : BlossomData{});
    const std::string language = Strings::preferredLanguage();
    QVariantList weekdays;
    for (const auto& name : BlossomCalendarPlate::shortWeekdayNames()) weekdays.push_back(q(name));
    QVariantList out;
    for (int i = 0; i < BlossomCalendarPager::kPlates; ++i) {
        const auto& m = pager_.months()[static_cast<size_t>(i)];
        const int rows = BlossomCalendarPlate::rowCount(m.year, m.month);
        QVariantList cells;
        int todayIndex = -1;
        for (const auto& cell : BlossomCalendarPlate::cells(m.year, m.month, today, coloring)) {
            if (cell.isToday) todayIndex = static_cast<int>(cells.size());
            QString color = blossom::colorName(cell.color);
            if (color.isEmpty() && !cell.inMonth) color = blossom::neighbourFill();
            cells.push_back(QVariantMap{{"text", QString::number(cell.day.day)},
                                        {"inMonth", cell.inMonth},
                                        {"isToday", cell.isToday},
                                        {"color", color}});
        }
        out.push_back(QVariantMap{{"x", BlossomCalendarPager::plateX(i)},
                                  {"title", q(BlossomCalendarPlate::title(m.year, m.month, language))},
                                  {"weekdays", weekdays},
                                  {"rows", rows},
                                  {"rowHeight", BlossomCalendarPlate::rowHeight(rows)},
                                  {"cells", cells},
                                  {"today", todayIndex}});
    }
    return out;
}

void BlossomCalendarViewController::redraw() {
    updatePlates();
    emit summaryChanged();
}

void BlossomCalendarViewController::touchBegan() {
    cancelTimer(hideTimer_);
    if (!sidePlatesVisible_) {
        sidePlatesVisible_ = true;
        emit sidePlatesVisibleChanged();
    }
}

void BlossomCalendarViewController::dragMoved(qreal dx) {
    if (turnTimer_) return;  // the plates are still turning
    touchBegan();
    settling_ = false;
    shift_ = dx;
    emit plateShiftChanged();
}

void BlossomCalendarViewController::dragEnded(qreal dx) {
    if (turnTimer_) return;
    const int step = BlossomCalendarPager::stepForDrag(dx);
    settling_ = true;
    shift_ = 160.0 * step;
    emit plateShiftChanged();
    turnTimer_ = ctx_.host.startTimer(kTurnSeconds, false, lifetime_.guard([this, step] {
        turnTimer_ = 0;
        pager_.rotate(step);
        settling_ = false;
        shift_ = 0;
        updatePlates();
        emit plateShiftChanged();
    }));
    restartHideTimer();
}

void BlossomCalendarViewController::restartHideTimer() {
    cancelTimer(hideTimer_);
    hideTimer_ = ctx_.host.startTimer(kHideSeconds, false, lifetime_.guard([this] {
        hideTimer_ = 0;
        sidePlatesVisible_ = false;
        emit sidePlatesVisibleChanged();
    }));
}

// ---- buttons and notices -----------------------------------------------------------------------

void BlossomCalendarViewController::appsButton() {
    // Leaving the area starts its grace time and closes it.
    PasscodeLock(ctx_.settings, ctx_.host, ctx_.build.passphrase).recordAreaLeft(PasscodeAreaCode::PCalendar);
    ctx_.host.popToRootScreen(true);
}

void BlossomCalendarViewController::editButton() {
    if (unlocked()) ctx_.host.pushScreen("BlossomViewController", true);
}

void BlossomCalendarViewController::showInstruction() {
    ctx_.settings.setBool(kInstructionKey, true);
    ctx_.settings.synchronize();
    ctx_.host.showAlert(Alert{Strings::tr("common", "How To Use"),
                              Strings::tr("common", "pCalendarHelp"),
                              {Strings::tr("common", "OK")}});
}

void BlossomCalendarViewController::infoButton() {
    if (unlocked()) showInstruction();
}

void BlossomCalendarViewController::showFirstOpenNotices() {
    if (!unlocked()) {
        noticesWaiting_ = true;
        return;
    }
    noticesWaiting_ = false;
    auto& s = ctx_.settings;
    if (s.boolForKey(kCheckPasscodeKey)) {
        // The area's own passcode of older versions: the application passcode took its place.
        s.removeObject(kCheckPasscodeKey);
        s.removeObject(kValuePasscodeKey);
        s.setBool(kSignedKey, true);
        s.setBool(kInstructionKey, true);
        s.synchronize();
        ctx_.host.showAlert(
            Alert{Strings::tr("common", "About your PASSCODE feature"),
                  Strings::tr("common", "PASSCODE setting has been moved to entire application. Tap "
                                        "\"Settings > Security\" in the main icon screen to lock Pocketkit."),
                  {Strings::tr("common", "OK")}});
    } else if (s.boolForKey(kSignedKey)) {
        if (!s.boolForKey(kInstructionKey)) showInstruction();
    } else {
        s.setBool(kSignedKey, true);
        s.synchronize();
        ctx_.host.showAlert(Alert{Strings::tr("common", "Disclaimer"),
                                  Strings::tr("common", "DisclaimerMsg"),
                                  {Strings::tr("common", "I Agree")}},
                            lifetime_.guard([this](int) {
                                if (!ctx_.settings.boolForKey(kInstructionKey)) showInstruction();
                            }));
    }
}

// ---- guard -------------------------------------------------------------------------------------

void BlossomCalendarViewController::accessChanged() {
    emit unlockedChanged();
    redraw();
    if (unlocked() && noticesWaiting_) showFirstOpenNotices();
}

void BlossomCalendarViewController::setFirstMonthOnOpen(int year, int month) {
    g_firstMonth = CalendarDay::make(year, month, 1);
}

void BlossomCalendarViewController::viewWillAppear() {
    guard_.viewWillAppear();
    redraw();
}

void BlossomCalendarViewController::applicationDidBecomeActive() { redraw(); }

}  // namespace pk
