#include "planners/DaysUntilData.h"

#include "devicetools/PictureOperations.h"
#include "foundation/AppContext.h"
#include "foundation/PlistFile.h"
#include "foundation/RegionTime.h"
#include "foundation/Resources.h"

#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>

namespace fs = std::filesystem;

namespace pk {

namespace {

const PlistValue* member(const PlistDict& r, const char* key) {
    auto it = r.find(key);
    return it == r.end() ? nullptr : &it->second;
}

int intMember(const PlistDict& r, const char* key, int fallback, int lo, int hi) {
    const PlistValue* v = member(r, key);
    if (!v) return fallback;
    const auto n = v->integerValue();
    if (!n || *n < lo || *n > hi) return fallback;
    return static_cast<int>(*n);
}

std::optional<double> dateMember(const PlistDict& r, const char* key) {
    const PlistValue* v = member(r, key);
    if (!v || !v->isDate() || !std::isfinite(v->asDate().seconds)) return std::nullopt;
    return v->asDate().seconds;
}

// The wall-clock components with the hour and minute of `time` on `day` (lenient day), seconds 0.
double atTimeOf(const LocalDateTime& time, int year, int month, int day) {
    return LocalDateTime{year, month, day, time.hour, time.minute, 0}.timeStamp();
}

icu::Locale regionLocale() { return icu::Locale(RegionTime::localeName().c_str()); }

std::string toUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

bool isRegularFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(fs::symlink_status(p, ec));
}

}  // namespace

// ---- records ------------------------------------------------------------------------------------

std::string DDayItem::title(const PlistDict& r) {
    const PlistValue* v = member(r, DDayKeys::Title);
    return v && v->isString() ? v->asString() : std::string();
}

std::string DDayItem::memo(const PlistDict& r) {
    const PlistValue* v = member(r, DDayKeys::Memo);
    return v && v->isString() ? v->asString() : std::string();
}

double DDayItem::start(const PlistDict& r) { return dateMember(r, DDayKeys::Date).value_or(0); }
std::optional<double> DDayItem::end(const PlistDict& r) { return dateMember(r, DDayKeys::Ends); }
int DDayItem::type(const PlistDict& r) { return intMember(r, DDayKeys::Type, 0, 0, 1); }
int DDayItem::repeat(const PlistDict& r) { return intMember(r, DDayKeys::Repeat, 0, 0, 5); }
int DDayItem::alertType(const PlistDict& r) { return intMember(r, DDayKeys::AlertType, 0, 0, 3); }
int DDayItem::alertTerm(const PlistDict& r) { return intMember(r, DDayKeys::AlertTerm, 1, 1, 1000000); }

bool DDayItem::showCountdown(const PlistDict& r) {
    const PlistValue* v = member(r, DDayKeys::ShowCountdown);
    return v && v->toBool(false);
}

std::string DDayItem::imageFilename(const PlistDict& r) {
    const PlistValue* v = member(r, DDayKeys::ImageFilename);
    if (!v || !v->isString() || !DaysUntilData::isPhotoName(v->asString())) return {};
    return v->asString();
}

// ---- the store ----------------------------------------------------------------------------------

DaysUntilData::DaysUntilData(std::string dataFolder, std::function<double()> clock, HostServices* pictures)
    : folder_(std::move(dataFolder)), clock_(std::move(clock)), pictures_(pictures) {}

DaysUntilData DaysUntilData::forContext(AppContext& context) {
    DaysUntilData data(
        context.paths.libraryDir(), [&host = context.host] { return host.now(); }, &context.host);
    data.badgeType = static_cast<int>(context.settings.integerForKey(DaysUntilSettings::BadgeType));
    return data;
}

const std::vector<PlistDict>& DaysUntilData::section(int s) const {
    static const std::vector<PlistDict> none;
    switch (s) {
    case Upcoming:
        return upcoming_;
    case Ongoing:
        return ongoing_;
    case Elapsed:
        return elapsed_;
    default:
        return none;
    }
}

std::vector<PlistDict>* DaysUntilData::mutableSection(int s) {
    switch (s) {
    case Upcoming:
        return &upcoming_;
    case Ongoing:
        return &ongoing_;
    case Elapsed:
        return &elapsed_;
    default:
        return nullptr;
    }
}

std::vector<PlistDict> DaysUntilData::ddayArray() const {
    std::vector<PlistDict> all;
    all.reserve(upcoming_.size() + ongoing_.size() + elapsed_.size());
    for (const auto* list : {&upcoming_, &ongoing_, &elapsed_})
        all.insert(all.end(), list->begin(), list->end());
    return all;
}

const PlistDict* DaysUntilData::itemAt(IndexPath path) const {
    const auto& list = section(path.section);
    if (path.row < 0 || path.row >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<size_t>(path.row)];
}

double DaysUntilData::nextStart(const PlistDict& item, double now) {
    const double start = DDayItem::start(item);
    const int repeat = DDayItem::repeat(item);
    if (repeat == DDayRepeat::None) return start;
    const LocalDateTime event = LocalDateTime::at(start);
    const LocalDateTime today = LocalDateTime::at(now);
    const CalendarDay todayDay = today.calendarDay();
    switch (repeat) {
    case DDayRepeat::EveryDay: {
        const CalendarDay tomorrow = todayDay.addingDays(1);
        return atTimeOf(event, tomorrow.year, tomorrow.month, tomorrow.day);
    }
    case DDayRepeat::EveryWeek:
    case DDayRepeat::Every2Weeks: {
        // The event's weekday in this week, or in the next one when it has passed.
        CalendarDay day = todayDay.addingDays((event.weekday() - todayDay.weekday() + 7) % 7);
        // Every other week: an odd number of weeks from the event's day is the off week.
        if (repeat == DDayRepeat::Every2Weeks && (day.daysSince(event.calendarDay()) / 7) % 2 != 0)
            day = day.addingDays(7);
        return atTimeOf(event, day.year, day.month, day.day);
    }
    case DDayRepeat::EveryMonth: {
        const double candidate = atTimeOf(event, today.year, today.month, event.day);
        if (candidate >= now) return candidate;
        return atTimeOf(event, today.year, today.month + 1, event.day);
    }
    case DDayRepeat::EveryYear: {
        const double candidate = atTimeOf(event, today.year, event.month, event.day);
        if (candidate >= now) return candidate;
        return atTimeOf(event, today.year + 1, event.month, event.day);
    }
    default:
        return start;
    }
}

std::optional<long long> DaysUntilData::dayWindow(const PlistDict& item) {
    switch (DDayItem::alertType(item)) {
    case DDayAlert::Days:
        return DDayItem::alertTerm(item);
    case DDayAlert::Months:
        return DDayItem::alertTerm(item) * 30LL;
    default:
        return std::nullopt;
    }
}

int DaysUntilData::alertCount(const PlistDict& item) const {
    if (badgeType != 1) return 0;
    const double now = clock_();
    const double start = DDayItem::start(item);
    long long units = 0;
    switch (DDayItem::alertType(item)) {
    case DDayAlert::Hours:
        units = LocalDateMath::wholeHours(now, start);
        break;
    case DDayAlert::Days:
        units = LocalDateMath::wholeDays(now, start);
        break;
    case DDayAlert::Months:
        units = LocalDateMath::wholeMonths(now, start);
        break;
    default:
        return 0;
    }
    return units < DDayItem::alertTerm(item) ? 1 : 0;
}

long long DaysUntilData::ddayForTheDate(double date) const {
    return LocalDateTime::at(clock_()).calendarDay().daysSince(LocalDateTime::at(date).calendarDay());
}

int DaysUntilData::prepareData(bool load) {
    const std::string path = (fs::path(folder_) / kFileName).string();
    std::vector<PlistDict> events;
    if (load) {
        unreadable_ = false;
        std::error_code ec;
        if (fs::exists(path, ec)) {
            auto value = PlistFile::read(path);
            if (!value || !value->isArray()) {
                unreadable_ = true;
                std::cerr << "Days Until: the event file cannot be read; it is left as it is\n";
            } else {
                for (const auto& element : value->asArray())
                    if (element.isDict()) events.push_back(element.asDict());
            }
        }
    } else {
        events = ddayArray();
    }

    const double now = clock_();
    const CalendarDay today = LocalDateTime::at(now).calendarDay();
    upcoming_.clear();
    ongoing_.clear();
    elapsed_.clear();
    int upcomingInWindow = 0;
    for (auto& event : events) {
        const double start = DDayItem::start(event);
        const std::optional<double> end = DDayItem::end(event);
        if (start >= now) {
            upcoming_.push_back(std::move(event));
        } else if (LocalDateTime::at(start).calendarDay() == today || (end && *end > now)) {
            ongoing_.push_back(std::move(event));
        } else if (DDayItem::repeat(event) == DDayRepeat::None) {
            elapsed_.push_back(std::move(event));
        } else {
            const double next = nextStart(event, now);
            if (end) {
                const DateSpan span = LocalDateMath::spanBetween(start, *end);
                event[DDayKeys::Ends] = PlistValue(PlistDate{LocalDateMath::adding(next, span)});
            }
            event[DDayKeys::Date] = PlistValue(PlistDate{next});
            upcoming_.push_back(std::move(event));
        }
    }
    auto byStart = [](const PlistDict& a, const PlistDict& b) {
        return DDayItem::start(a) < DDayItem::start(b);
    };
    for (auto* list : {&upcoming_, &ongoing_, &elapsed_})
        std::stable_sort(list->begin(), list->end(), byStart);
    for (const auto& event : upcoming_) upcomingInWindow += alertCount(event);

    hasPhotos_.clear();
    for (int s = Upcoming; s <= Elapsed; ++s) {
        const auto& list = section(s);
        for (size_t row = 0; row < list.size(); ++row)
            if (DDayItem::hasPhoto(list[row])) hasPhotos_.push_back({static_cast<int>(row), s});
    }

    long long badge = 0;
    if (badgeType == 1) {
        badge = upcomingInWindow;
    } else if (badgeType == 2) {
        for (const auto& event : upcoming_) {
            const auto window = dayWindow(event);
            if (!window) continue;
            const long long days = std::llabs(ddayForTheDate(DDayItem::start(event)));
            badge = days <= *window ? days : 0;
            break;
        }
    }
    badge_ = static_cast<int>(std::min<long long>(std::llabs(badge), 1000000));

    if (!load) {
        const auto all = ddayArray();
        if (all.empty()) {
            std::error_code ec;
            fs::remove(path, ec);
            badge_ = 0;
        } else {
            PlistArray array;
            array.reserve(all.size());
            for (const auto& event : all) array.emplace_back(event);
            if (!PlistFile::writeXml(path, PlistValue(std::move(array))))
                std::cerr << "Days Until: writing the event file failed\n";
        }
    } else if (upcoming_.empty() && ongoing_.empty() && elapsed_.empty()) {
        badge_ = 0;
    }
    return badge_;
}

// ---- editing ------------------------------------------------------------------------------------

void DaysUntilData::insertDDay(PlistDict record, const std::optional<Image>& image) {
    std::string name;
    if (image && !image->isNull()) name = writeImage(*image, newPhotoName());
    record[DDayKeys::ImageFilename] = PlistValue(name);
    upcoming_.push_back(std::move(record));
    writeToFile();
}

bool DaysUntilData::replaceDDay(PlistDict record, const std::optional<Image>& image, IndexPath path,
                                bool imageUpdated) {
    auto* list = mutableSection(path.section);
    if (!list || path.row < 0 || path.row >= static_cast<int>(list->size())) return false;
    if (imageUpdated && image && !image->isNull()) {
        std::string name = DDayItem::imageFilename(record);
        if (name.empty()) name = newPhotoName();
        record[DDayKeys::ImageFilename] = PlistValue(writeImage(*image, name));
    }
    (*list)[static_cast<size_t>(path.row)] = std::move(record);
    writeToFile();
    return true;
}

bool DaysUntilData::deleteItemAtIndexPath(IndexPath path) {
    auto* list = mutableSection(path.section);
    if (!list || path.row < 0 || path.row >= static_cast<int>(list->size())) return false;
    const std::string name = DDayItem::imageFilename((*list)[static_cast<size_t>(path.row)]);
    list->erase(list->begin() + path.row);
    removeImagesOfFilename(name);
    writeToFile();
    return true;
}

// ---- photos -------------------------------------------------------------------------------------

bool DaysUntilData::isPhotoName(const std::string& name) {
    static const std::string prefix = "ddayimage";
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
    return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](char c) { return (c >= '0' && c <= '9') || c == '-'; });
}

namespace {

// A photo name, or a photo name followed by "thumbnail" (the older companion).
bool isPhotoOrCompanionName(const std::string& name) {
    static const std::string suffix = "thumbnail";
    if (DaysUntilData::isPhotoName(name)) return true;
    return name.size() > suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0 &&
           DaysUntilData::isPhotoName(name.substr(0, name.size() - suffix.size()));
}

}  // namespace

void DaysUntilData::removeImagesOfFilename(const std::string& name) const {
    if (!isPhotoName(name)) return;
    for (const std::string& file : {name, name + "thumbnail"}) {
        const fs::path p = fs::path(folder_) / file;
        std::error_code ec;
        if (isRegularFile(p)) fs::remove(p, ec);
    }
}

std::string DaysUntilData::getImagePath(const std::string& name) const {
    if (!isPhotoName(name)) return {};
    return (fs::path(folder_) / name).string();
}

std::string DaysUntilData::placeholderImagePath() {
    return Resources::path(std::string("daysuntil/") + kPlaceholderImage + ".png");
}

std::string DaysUntilData::imagePathOrPlaceholder(const std::string& name) const {
    const std::string p = getImagePath(name);
    if (!p.empty() && isRegularFile(p)) return p;
    return placeholderImagePath();
}

std::optional<Image> DaysUntilData::getImageOfFilename(const std::string& name) const {
    if (!pictures_) return std::nullopt;
    const std::string p = getImagePath(name);
    if (!p.empty() && isRegularFile(p)) {
        if (auto bytes = readWholeFile(p)) {
            if (auto image = pictures_->decodeImage(Bytes(bytes->begin(), bytes->end()))) return image;
        }
    }
    if (auto bytes = readWholeFile(placeholderImagePath()))
        return pictures_->decodeImage(Bytes(bytes->begin(), bytes->end()));
    return std::nullopt;
}

bool DaysUntilData::fileReferenced(const std::string& name) const {
    std::error_code ec;
    return fs::exists(fs::symlink_status(fs::path(folder_) / name, ec));
}

std::string DaysUntilData::newPhotoName() const {
    const LocalDateTime t = LocalDateTime::at(clock_());
    char buf[64];
    std::snprintf(buf, sizeof buf, "ddayimage%04d-%02d-%02d%02d%02d%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    const std::string base = buf;
    // A name taken already (a photo made in the same second) gets a counter.
    std::string name = base;
    for (int n = 2; fileReferenced(name) || fileReferenced(name + "thumbnail"); ++n)
        name = base + "-" + std::to_string(n);
    return name;
}

std::string DaysUntilData::writeImage(const Image& image, std::string name) {
    if (!pictures_ || !isPhotoName(name)) return {};
    const Bytes png = pictures_->encodePng(image);
    if (png.empty()) return {};
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (!writeFileAtomically((fs::path(folder_) / name).string(), std::string(png.begin(), png.end())))
        return {};
    return name;
}

Image DaysUntilData::eventPhoto(const Image& picked) {
    if (picked.isNull()) return {};
    const bool landscape = picked.width > picked.height;
    const int width = landscape ? 286 : 167;
    const int height = landscape ? 214 : 257;
    auto filled = pictures::resizedWithContentMode(picked, pictures::ContentMode::ScaleAspectFill, width,
                                                   height, pictures::InterpolationQuality::High);
    if (!filled || filled->isNull()) return {};
    const pictures::PixelRect centre{(filled->width - width) / 2, (filled->height - height) / 2, width,
                                     height};
    return pictures::cropped(*filled, centre);
}

int DaysUntilData::removeUnlinkedImages() {
    prepareData(true);
    if (unreadable_) return 0;  // the names in a damaged file are unknown: keep every photo
    std::set<std::string> linked;
    for (const auto& event : ddayArray()) {
        const PlistValue* v = member(event, DDayKeys::ImageFilename);
        if (v && v->isString()) linked.insert(v->asString());
    }
    int removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!isPhotoOrCompanionName(name) || linked.count(name) || !isRegularFile(it->path())) continue;
        std::cerr << "Found unlinked image file " << name << "\n";
        std::error_code rm;
        if (fs::remove(it->path(), rm)) ++removed;
    }
    return removed;
}

int DaysUntilData::renameAllImages() {
    prepareData(true);
    if (unreadable_) return 0;
    int renamed = 0;
    for (auto* list : {&upcoming_, &ongoing_, &elapsed_}) {
        for (auto& event : *list) {
            const std::string name = DDayItem::imageFilename(event);
            if (name.empty() || !isRegularFile(fs::path(folder_) / name)) continue;
            const std::string fresh = newPhotoName();
            std::error_code ec;
            fs::rename(fs::path(folder_) / name, fs::path(folder_) / fresh, ec);
            if (ec) {
                std::cerr << "Critical Error: Fail to rename image file\n";
                continue;
            }
            event[DDayKeys::ImageFilename] = PlistValue(fresh);
            ++renamed;
        }
    }
    if (renamed > 0) writeToFile();
    return renamed;
}

DaysUntilData::Countdown DaysUntilData::countdown(double start, double now) {
    Countdown c;
    c.days = LocalDateMath::wholeDays(start, now);
    const double afterDays = LocalDateMath::adding(start, {0, 0, static_cast<int>(c.days), 0, 0, 0});
    const auto rest = static_cast<long long>(std::llabs(static_cast<long long>(std::trunc(now - afterDays))));
    c.hours = static_cast<int>(rest / 3600);
    c.minutes = static_cast<int>(rest % 3600 / 60);
    c.seconds = static_cast<int>(rest % 60);
    return c;
}

// ---- texts --------------------------------------------------------------------------------------

std::string DaysUntilData::dateStringFromItem(const PlistDict& item, bool forStart) {
    const double when = forStart ? DDayItem::start(item) : DDayItem::endOrStart(item);
    const LocalDateTime t = LocalDateTime::at(when);
    // Format the wall-clock components as UTC so the text shows them whatever zone ICU assumes.
    const double wall = static_cast<double>(t.calendarDay().dayNumber()) * 86400.0 + t.hour * 3600.0 +
                        t.minute * 60.0 + t.second;
    const icu::Locale locale = regionLocale();
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat weekday(icu::UnicodeString::fromUTF8("EEE,"), locale, status);
    std::unique_ptr<icu::DateFormat> date(icu::DateFormat::createDateTimeInstance(
        icu::DateFormat::kMedium,
        DDayItem::type(item) == 1 ? icu::DateFormat::kShort : icu::DateFormat::kNone, locale));
    if (U_FAILURE(status) || !date) return t.calendarDay().isoString();
    weekday.adoptTimeZone(icu::TimeZone::createTimeZone("Etc/UTC"));
    date->adoptTimeZone(icu::TimeZone::createTimeZone("Etc/UTC"));
    icu::UnicodeString a, b;
    weekday.format(wall * 1000.0, a);
    date->format(wall * 1000.0, b);
    return toUtf8(a) + " " + toUtf8(b);
}

}  // namespace pk
