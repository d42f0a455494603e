#include "DashboardViewController.h"

#include "app/PasscodeLock.h"
#include "app/ToolSwitcher.h"
#include "calendar/DateCalculator.h"
#include "calendar/ui/HolidayScreens.h"
#include "dashboard/DashboardBackground.h"
#include "devicetools/SystemUsage.h"
#include "foundation/AppLifecycle.h"
#include "foundation/CommonUI.h"
#include "foundation/Strings.h"
#include "money/ui/CurrencyPictures.h"

#include <QUrl>
#include <QVariantMap>

#include <filesystem>

namespace pk {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
QString common(const char* key) { return q(Strings::tr("common", key)); }
QString twoDigits(int n) { return QString::asprintf("%02d", n); }

const char* kindOf(int id) {
    switch (id) {
    case DashboardSection::DaysUntil:
        return "daysUntil";
    case DashboardSection::Currency:
        return "currency";
    case DashboardSection::Holidays:
        return "holidays";
    case DashboardSection::SystemInfo:
        return "systemInfo";
    case DashboardSection::BatteryLife:
        return "battery";
    default:
        return "";
    }
}

}  // namespace

// ---- rows ----------------------------------------------------------------------------------------

DashboardCountdownRow::DashboardCountdownRow(DashboardEvent event, QObject* parent)
    : QObject(parent), event_(std::move(event)) {}

QString DashboardCountdownRow::hours() const { return twoDigits(counter_.hours); }
QString DashboardCountdownRow::minutes() const { return twoDigits(counter_.minutes); }
QString DashboardCountdownRow::seconds() const { return twoDigits(counter_.seconds); }

void DashboardCountdownRow::update(double now) {
    const DashboardCounter next = DashboardData::counter(event_, now);
    if (counted_ && next == counter_) return;
    counter_ = next;
    counted_ = true;
    emit countChanged();
}

DashboardSystemInfoRow::DashboardSystemInfoRow(double storage, QObject* parent)
    : QObject(parent), storage_(storage) {}

QString DashboardSystemInfoRow::storageText() const {
    return q(DashboardData::memoryText(storage_));  // the same whole-percent rule
}

void DashboardSystemInfoRow::setMemory(double fraction) {
    const QString text = q(DashboardData::memoryText(fraction));
    const int gauge = DashboardData::gaugeWidth(fraction);
    if (text == memoryText_ && gauge == memoryGauge_) return;
    memoryText_ = text;
    memoryGauge_ = gauge;
    emit memoryChanged();
}

// ---- the screen ----------------------------------------------------------------------------------

DashboardViewController::DashboardViewController(QObject* parent)
    : DashboardViewController(AppContext::require("DashboardViewController"), parent) {}

DashboardViewController::DashboardViewController(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context) {
    ctx_.host.setBatteryMonitoringEnabled(true);
    passcodeAnswer_.ctx = &ctx_;
    lockFollower_.owner = this;
    GuardedScreen::add("DashboardViewController", &lockFollower_);
    // Coming back to the front may lock the Days Until area again (the areas close in the
    // background): its events go before anything shows.
    lifecycleListener_ = AppLifecycle::add({[this] { followLock(); }, {}});
}

DashboardViewController::~DashboardViewController() {
    AppLifecycle::remove(lifecycleListener_);
    GuardedScreen::remove(&lockFollower_);
    if (updateTimer_) ctx_.host.cancelTimer(updateTimer_);
}

bool DashboardViewController::PasscodeAnswer::verifyPasscode(const std::string& text, int) {
    return PasscodeLock(ctx->settings, ctx->host, ctx->build.passphrase).verifyStoredPasscode(text);
}

void DashboardViewController::followLock() {
    if (sections_.isEmpty()) return;  // not loaded yet: loading looks at the lock
    const bool locked = PasscodeGuard::areaLocked(ctx_.host, ctx_.settings, ctx_.build.passphrase,
                                                  PasscodeAreaCode::DaysUntil);
    if (locked != daysUntilLocked_) loadData();
}

QString DashboardViewController::title() const {
    return q(ctx_.nameForToolID(kToolId, Strings::tr("common", "Dashboard")));
}
QString DashboardViewController::settingsTitle() const { return common("Settings"); }
QStringList DashboardViewController::counterLabels() const {
    return {common("Days"), common("Hours"), common("Mins"), common("Secs")};
}
QString DashboardViewController::memoryLabel() const { return common("Memory"); }
QString DashboardViewController::storageLabel() const { return common("Storage"); }
QString DashboardViewController::batteryLabel() const { return common("Battery"); }

void DashboardViewController::viewWillAppear() {
    // The first appearance builds the view, later ones (back from the settings screen) rebuild it
    // the same way: the picture and the data may have changed meanwhile.
    setBackgroundImage();
    loadData();
    startUpdateTimer();
}

void DashboardViewController::viewDidDisappear() { stopUpdateTimer(); }

void DashboardViewController::setBackgroundImage() {
    const std::string path = DashboardBackground::path(ctx_);
    const QString source = path.empty() ? QString() : QUrl::fromLocalFile(q(path)).toString();
    // The file keeps its name when the picture changes: clearing first makes the view read it again.
    if (!background_.isEmpty()) {
        background_.clear();
        emit backgroundChanged();
    }
    if (source != background_) {
        background_ = source;
        emit backgroundChanged();
    }
}

void DashboardViewController::cleanData() {
    for (auto* row : daysUntilCellDictionary_) row->deleteLater();
    daysUntilCellDictionary_.clear();
    if (systemInfoCell_) systemInfoCell_->deleteLater();
    systemInfoCell_ = nullptr;
    sections_.clear();
}

void DashboardViewController::loadData() {
    cleanData();
    data_ = DashboardData::load(ctx_);
    // A locked Days Until area keeps its events to itself: none is kept, counted or shown.
    daysUntilLocked_ = PasscodeGuard::areaLocked(ctx_.host, ctx_.settings, ctx_.build.passphrase,
                                                 PasscodeAreaCode::DaysUntil);
    if (daysUntilLocked_) {
        data_.daysUntilArray.clear();
        data_.numDaysUntil = 0;
    }
    const double now = ctx_.host.now();
    for (int r = 0; r < data_.numDaysUntil; ++r) {
        auto* row = new DashboardCountdownRow(data_.daysUntilArray[static_cast<std::size_t>(r)], this);
        row->update(now);
        daysUntilCellDictionary_.push_back(row);
    }
    systemInfoCell_ = new DashboardSystemInfoRow(getStorageUsage(), this);
    systemInfoCell_->setMemory(getMemUsage());
    for (int s = 1; s < data_.numberOfSections(); ++s) sections_.push_back(sectionMap(s));
    emit sectionsChanged();
}

QVariantMap DashboardViewController::sectionMap(int section) {
    const int id = data_.sectionID(section);
    const DashboardSectionInfo* info = DashboardSettings::section(id);
    QVariantMap m{{"section", section},
                  {"sectionId", id},
                  {"kind", QString::fromLatin1(kindOf(id))},
                  {"title", info ? common(info->title) : QString()},
                  {"rows", data_.numberOfRows(section)},
                  {"locked", false}};
    if (id == DashboardSection::DaysUntil && daysUntilLocked_) {
        m["locked"] = true;
        m["lockedText"] = common("Locked");
        m["cells"] = QVariantList{};
        return m;
    }
    switch (id) {
    case DashboardSection::DaysUntil: {
        QVariantList cells;
        for (auto* row : daysUntilCellDictionary_) cells.push_back(QVariant::fromValue<QObject*>(row));
        m["cells"] = cells;
        break;
    }
    case DashboardSection::Currency: {
        QVariantList list;
        for (const auto& c :
             DashboardData::currencyRows(data_.currencyArray, data_.maxNumberOfCurrencies,
                                         CommonUI::newDecimalFormatter(0, 3), ctx_.host.now()))
            list.push_back(QVariantMap{{"code", q(c.code)},
                                       {"text", q(c.text)},
                                       {"value", q(c.value)},
                                       {"rateDate", q(c.rateDate)},
                                       {"rateStale", c.rateStale},
                                       {"flagSource", CurrencyPictures::flagSource(c.flag)}});
        m["currencies"] = list;
        m["lastUpdate"] = q(DashboardData::lastUpdateText(data_.currencyArray));
        break;
    }
    case DashboardSection::Holidays: {
        QVariantList list;
        const int rows = data_.numberOfRows(section);
        for (int r = 0; r < rows; ++r) {
            const UpcomingHoliday& h = data_.holidaysArray[static_cast<std::size_t>(r)];
            list.push_back(QVariantMap{
                {"title", q(h.title)},
                {"code", q(h.code)},
                {"date", q(DateCalculator::stringFromDay(h.day, DateCalculator::DayStyle::Medium))},
                {"flagSource", holidayFlagSource(h.code)}});
        }
        m["holidays"] = list;
        break;
    }
    case DashboardSection::BatteryLife: {
        const double level = ctx_.host.batteryLevel();
        const bool present = ctx_.host.hasBattery();
        m["hasBattery"] = present;
        m["text"] = q(DashboardData::batteryText(level, present));
        m["gauge"] = DashboardData::gaugeWidth(DashboardData::batteryFraction(level));
        m["warning"] = present && DashboardData::batteryWarning(level);
        break;
    }
    default:
        break;
    }
    return m;
}

void DashboardViewController::startUpdateTimer() {
    stopUpdateTimer();
    updateTimer_ =
        ctx_.host.startTimer(kUpdateInterval, true, lifetime_.guard([this] { updateRemainingDate(); }));
    emit timerRunningChanged();
    updateRemainingDate();  // at once, not a second late
}

void DashboardViewController::stopUpdateTimer() {
    if (!updateTimer_) return;
    ctx_.host.cancelTimer(updateTimer_);
    updateTimer_ = 0;
    emit timerRunningChanged();
}

void DashboardViewController::updateRemainingDate() {
    const double now = ctx_.host.now();
    for (auto* row : daysUntilCellDictionary_) row->update(now);
    if (systemInfoCell_) systemInfoCell_->setMemory(getMemUsage());
}

double DashboardViewController::getMemUsage() {
    return SystemUsage::memoryUsage(ctx_.host.memoryStatistics(), ctx_.settings);
}

double DashboardViewController::getStorageUsage() {
    std::error_code ec;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(ec);
    return SystemUsage::storageUsage(ctx_.host, ec ? ctx_.paths.home() : temp.string());
}

void DashboardViewController::selectSection(int section) {
    const int id = data_.sectionID(section);
    const DashboardSectionInfo* info = DashboardSettings::section(id);
    if (!info) return;                                    // the spacer only deselects
    if (id == DashboardSection::DaysUntil) followLock();  // it may have opened meanwhile
    if (id == DashboardSection::DaysUntil && daysUntilLocked_) {
        PasscodeCheck::presentPasscodeCheck(ctx_.host, ctx_.settings, ctx_.build.passphrase, &passcodeAnswer_,
                                            PasscodeTag::Check, true, [this](bool valid) {
                                                if (!valid) return;
                                                PasscodeGuard::markUnlocked(PasscodeAreaCode::DaysUntil);
                                                unlockedHere_ = true;
                                                loadData();
                                                updateRemainingDate();
                                            });
        return;
    }
    stopUpdateTimer();
    leaving(info->toolId);
    ctx_.host.popToRootScreen(false);
    ToolSwitcher::switchToolWithToolID(info->toolId);
}

void DashboardViewController::leaving(int toolId) {
    // Opened here, the Days Until area is left with the Dashboard (its grace time starts), unless
    // the user goes on into Days Until itself (the area's code is its tool ID).
    if (!unlockedHere_ || toolId == PasscodeAreaCode::DaysUntil) return;
    unlockedHere_ = false;
    PasscodeLock(ctx_.settings, ctx_.host, ctx_.build.passphrase).recordAreaLeft(PasscodeAreaCode::DaysUntil);
}

void DashboardViewController::settingsAction() {
    ctx_.host.pushScreen("DashboardSettingsViewController", true);
}

void DashboardViewController::appsAction() {
    stopUpdateTimer();
    leaving(-1);
}

}  // namespace pk
