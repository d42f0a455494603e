#include "EventEdit.h"

#include "app/PhotoCrop.h"
#include "calendar/LocalCalendar.h"
#include "devicetools/PictureOperations.h"
#include "foundation/PlistFile.h"
#include "foundation/Strings.h"
#include "foundation/TextPattern.h"

#include <QDir>
#include <QUrl>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <unistd.h>

namespace pk {

namespace {

std::string text(const char* key) { return Strings::tr("common", key); }
QString q(const std::string& s) { return QString::fromStdString(s); }

// A span of time: whole days, hours, or both.
constexpr const char* kDays = "{days, plural, one {# day} other {# days}}";
constexpr const char* kHours = "{hours, plural, one {# hour} other {# hours}}";
constexpr const char* kDaysAndHours =
    "{days, plural, one {# day} other {# days}} {hours, plural, one {# hour} other {# hours}}";

const char* const kRepeatNames[] = {"None",          "Every Day",   "Every Week",
                                    "Every 2 Weeks", "Every Month", "Every Year"};
constexpr int kTermMaximum[] = {1, 23, 30, 12};

}  // namespace

PlistDict EventEdit::arguments(std::optional<DaysUntilData::IndexPath> path, int page) {
    PlistDict out{{"page", page}};
    if (path) {
        out["row"] = path->row;
        out["section"] = path->section;
    }
    return out;
}

namespace {

std::optional<DaysUntilData::IndexPath> editPathFrom(const ScreenRequest& request) {
    if (!request.has("row")) return std::nullopt;
    return DaysUntilData::IndexPath{int(request.argument("row").toInteger()),
                                    int(request.argument("section").toInteger())};
}

}  // namespace

EventEdit::EventEdit(QObject* parent) : EventEdit(AppContext::require("EventEdit"), parent) {}

EventEdit::EventEdit(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context), doc_(DaysUntilDocument::shared(context)),
      guard_(context.host, context.settings, context.build.passphrase, "EventEdit"),
      editPath_(editPathFrom(context.host.visibleScreenRequest())) {
    guard_.viewWillAppear();
    page_ = int(context.host.visibleScreenRequest().argument("page").toInteger());
    const PlistDict* event = editPath_ ? doc_->data().itemAt(*editPath_) : nullptr;
    if (!event) editPath_.reset();
    if (event) {
        original_ = *event;
        title_ = q(DDayItem::title(*event));
        memo_ = q(DDayItem::memo(*event));
        type_ = DDayItem::type(*event);
        start_ = DDayItem::start(*event);
        end_ = DDayItem::endOrStart(*event);
        repeat_ = DDayItem::repeat(*event);
        alertType_ = DDayItem::alertType(*event);
        alertTerm_ = std::clamp(DDayItem::alertTerm(*event), 1, kTermMaximum[alertType_]);
        showCountdown_ = DDayItem::showCountdown(*event);
        photoName_ = DDayItem::imageFilename(*event);
        setDuration_ = end_ != start_;
        if (setDuration_) {
            const long long n =
                type_ == 0 ? LocalDateMath::wholeDays(start_, end_) : LocalDateMath::wholeHours(start_, end_);
            durationInput_ = QString::number(n);
        }
    } else {
        start_ = end_ = LocalCalendar::current().startOfDay(ctx_.host.now());
    }
    previousRepeat_ = repeat_;
    previousAlertType_ = alertType_;
    showPreview();
}

EventEdit::~EventEdit() {
    if (!previewPath_.empty()) {
        std::error_code ec;
        std::filesystem::remove(previewPath_, ec);
    }
}

QString EventEdit::tr(const QString& key) const { return q(Strings::tr("common", key.toStdString())); }

void EventEdit::changed() { emit valuesChanged(); }

// ---- pages -----------------------------------------------------------------------------------

QString EventEdit::screenTitle() const {
    switch (page_) {
    case 3:
        return q(text("Starts & Ends"));
    case 4:
        return q(text("Repeat Event"));
    case 5:
        return q(text("Badge"));
    default:
        return q(text(editing() ? "Edit Event" : "Add Event"));
    }
}

void EventEdit::openPage(int page) {
    if (page != 0 && page != 3 && page != 4 && page != 5) return;
    page_ = page;
    if (page == 3) {
        editingEnd_ = false;
        emit pickerChanged();
    }
    emit pageChanged();
}

void EventEdit::back() {
    previousRepeat_ = repeat_;
    previousAlertType_ = alertType_;
    openPage(0);
    changed();
}

void EventEdit::setEventTitle(const QString& t) {
    if (t == title_) return;
    title_ = t;
    changed();
}

void EventEdit::setMemo(const QString& m) {
    if (m == memo_) return;
    memo_ = m;
    changed();
}

void EventEdit::setShowCountdown(bool on) {
    showCountdown_ = on;
    changed();
}

// ---- starts and ends ---------------------------------------------------------------------------

double EventEdit::tune(double when) const {
    LocalDateTime t = LocalDateTime::at(when);
    t.second = 0;
    if (type_ == 0) t.hour = 0;
    return t.timeStamp();
}

double EventEdit::applyDuration(long long n) const {
    if (type_ == 0) return LocalDateMath::adding(start_, {0, 0, static_cast<int>(n), 0, 0, 0});
    return start_ + static_cast<double>(n) * 3600.0;
}

void EventEdit::setStart(double when) {
    const double tuned = tune(when);
    const double moved = tuned - start_;
    start_ = tuned;
    end_ = setDuration_ ? end_ + moved : start_;
    changed();
    emit pickerChanged();
}

void EventEdit::setEnd(double when) {
    const double tuned = tune(when);
    if (tuned < start_) {
        ctx_.host.showAlert(Alert{
            text("Info"), text("The end date you entered occurs before the start date."), {text("OK")}});
        editingEnd_ = false;  // the wheels go back to the start
        emit pickerChanged();
        return;
    }
    end_ = tuned;
    changed();
    emit pickerChanged();
}

void EventEdit::setAllDay(bool on) {
    if (on == (type_ == 0)) return;
    if (on) {
        type_ = 0;
        setStart(start_);
    } else {
        type_ = 1;
        LocalDateTime t = LocalDateTime::at(start_);
        t.hour = LocalDateTime::at(ctx_.host.now()).hour;
        t.minute = 0;
        durationInput_ = "1";
        setStart(t.timeStamp());
    }
    if (setDuration_) end_ = applyDuration(durationInput_.toLongLong());
    changed();
    emit pickerChanged();
}

void EventEdit::setSetDuration(bool on) {
    if (on == setDuration_) return;
    setDuration_ = on;
    if (on) {
        bool ok = false;
        const long long n = durationInput_.toLongLong(&ok);
        end_ = applyDuration(ok && n >= 0 ? n : 1);
    } else {
        end_ = start_;
        editingEnd_ = false;
        emit pickerChanged();
    }
    changed();
}

void EventEdit::typeDuration(const QString& input) {
    bool ok = false;
    const long long n = input.trimmed().toLongLong(&ok);
    if (!ok || n < 0 || n > 100000) {
        emit valuesChanged();  // the field shows the last good value again
        return;
    }
    durationInput_ = QString::number(n);
    if (setDuration_) end_ = applyDuration(n);
    changed();
}

QString EventEdit::durationText() const {
    const long long days = LocalDateMath::wholeDays(start_, end_);
    if (type_ == 0)
        return q(TextPattern::format("common", kDays, {{"days", static_cast<std::int64_t>(days)}}));
    if (days <= 0)
        return q(TextPattern::format(
            "common", kHours,
            {{"hours", static_cast<std::int64_t>(LocalDateMath::wholeHours(start_, end_))}}));
    const double afterDays = LocalDateMath::adding(start_, {0, 0, static_cast<int>(days), 0, 0, 0});
    return q(TextPattern::format(
        "common", kDaysAndHours,
        {{"days", static_cast<std::int64_t>(days)},
         {"hours", static_cast<std::int64_t>(LocalDateMath::wholeHours(afterDays, end_))}}));
}

PlistDict EventEdit::record() const {
    PlistDict r = original_;
    r[DDayKeys::Title] = PlistValue(title_.toStdString());
    r[DDayKeys::Memo] = PlistValue(memo_.toStdString());
    r[DDayKeys::Date] = PlistValue(PlistDate{start_});
    r[DDayKeys::Ends] = PlistValue(PlistDate{setDuration_ ? end_ : start_});
    r[DDayKeys::Type] = PlistValue(type_);
    r[DDayKeys::Repeat] = PlistValue(repeat_);
    r[DDayKeys::AlertType] = PlistValue(alertType_);
    r[DDayKeys::AlertTerm] = PlistValue(alertTerm_);
    r[DDayKeys::ShowCountdown] = PlistValue(showCountdown_ ? "YES" : "NO");
    r[DDayKeys::ImageFilename] = PlistValue(photoName_);
    return r;
}

QString EventEdit::startText() const { return q(DaysUntilData::dateStringFromItem(record(), true)); }
QString EventEdit::endText() const { return q(DaysUntilData::dateStringFromItem(record(), false)); }

void EventEdit::editStart() {
    editingEnd_ = false;
    emit pickerChanged();
}

void EventEdit::editEnd() {
    if (!setDuration_) return;
    editingEnd_ = true;
    emit pickerChanged();
}

int EventEdit::pickerYear() const { return LocalDateTime::at(editingEnd_ ? end_ : start_).year; }
int EventEdit::pickerMonth() const { return LocalDateTime::at(editingEnd_ ? end_ : start_).month; }
int EventEdit::pickerDay() const { return LocalDateTime::at(editingEnd_ ? end_ : start_).day; }
int EventEdit::pickerHour() const { return LocalDateTime::at(editingEnd_ ? end_ : start_).hour; }
int EventEdit::pickerMinute() const { return LocalDateTime::at(editingEnd_ ? end_ : start_).minute; }

void EventEdit::pickDate(int year, int month, int day) {
    LocalDateTime t = LocalDateTime::at(editingEnd_ ? end_ : start_);
    t.year = year;
    t.month = month;
    t.day = std::min(day, CalendarDay::daysInMonth(year, month));
    if (editingEnd_)
        setEnd(t.timeStamp());
    else
        setStart(t.timeStamp());
}

void EventEdit::pickTime(int hour, int minute) {
    LocalDateTime t = LocalDateTime::at(editingEnd_ ? end_ : start_);
    t.hour = hour;
    t.minute = minute;
    if (editingEnd_)
        setEnd(t.timeStamp());
    else
        setStart(t.timeStamp());
}

// ---- repeat and badge --------------------------------------------------------------------------

QString EventEdit::repeatText() const { return q(text(kRepeatNames[repeat_])); }

QVariantList EventEdit::repeatRows() const {
    QVariantList rows;
    for (int i = 0; i <= 5; ++i)
        rows.append(QVariantMap{{"text", q(text(kRepeatNames[i]))},
                                {"checked", i == repeat_},
                                {"previous", i == previousRepeat_}});
    return rows;
}

void EventEdit::setRepeat(int repeat) {
    if (repeat < 0 || repeat > 5) return;
    repeat_ = repeat;
    changed();
}

int EventEdit::sliderMaximum() const { return kTermMaximum[alertType_]; }

QVariantList EventEdit::alertRows() const {
    static const char* one[] = {"", "1 hour before", "1 day before", "1 month before"};
    static const char* counted[] = {"", "{count, plural, one {# hour before} other {# hours before}}",
                                    "{count, plural, one {# day before} other {# days before}}",
                                    "{count, plural, one {# month before} other {# months before}}"};
    QVariantList rows;
    rows.append(QVariantMap{
        {"text", q(text("None"))}, {"checked", alertType_ == 0}, {"previous", previousAlertType_ == 0}});
    for (int unit = 1; unit <= 3; ++unit) {
        const std::string label = unit == alertType_
                                      ? TextPattern::format("common", counted[unit], {{"count", alertTerm_}})
                                      : text(one[unit]);
        rows.append(QVariantMap{
            {"text", q(label)}, {"checked", unit == alertType_}, {"previous", unit == previousAlertType_}});
    }
    return rows;
}

QString EventEdit::badgeText() const {
    const QVariantList rows = alertRows();
    return rows.at(alertType_).toMap().value("text").toString();
}

void EventEdit::setAlertType(int type) {
    if (type < 0 || type > 3) return;
    alertType_ = type;
    alertTerm_ = std::clamp(alertTerm_, 1, kTermMaximum[type]);
    changed();
}

void EventEdit::setAlertTerm(int term) {
    alertTerm_ = std::clamp(term, 1, kTermMaximum[alertType_]);
    changed();
}

// ---- photo -------------------------------------------------------------------------------------

void EventEdit::choosePhoto() {
    ActionSheet sheet;
    sheet.cancelButton = text("Cancel");
    const bool camera = ctx_.host.photoSourceAvailable(PhotoSource::Camera);
    if (camera) sheet.otherButtons.push_back(text("Take Photo"));
    sheet.otherButtons.push_back(text("Choose Existing"));
    sheet.otherButtons.push_back(text("Choose and Resize"));
    ctx_.host.showActionSheet(sheet, lifetime_.guard([this, camera](int index) {
        const int choice = camera ? index : index + 1;  // 0 camera, 1 library, 2 library and crop
        if (choice == 0) pickPhotoFrom(PhotoSource::Camera);
        if (choice == 1) pickPhotoFrom(PhotoSource::Library);
        if (choice == 2)
            PhotoCrop::chooseAndResize(ctx_.host, 640, lifetime_.guard([this](std::optional<Image> square) {
                if (square) photoPicked(square);
            }));
    }));
}

void EventEdit::pickPhotoFrom(PhotoSource source) {
    ctx_.host.pickPhoto(source, lifetime_.guard([this](std::optional<Bytes> bytes) {
        if (!bytes) return;  // cancelled: nothing changes
        auto picture = ctx_.host.decodeImage(*bytes);
        if (!picture) {
            ctx_.host.showAlert(Alert{text("Info"), text("The picture could not be read."), {text("OK")}});
            return;
        }
        photoPicked(picture);
    }));
}

void EventEdit::photoPicked(const std::optional<Image>& picture) {
    if (!picture || picture->isNull()) return;
    pickedImage_ = DaysUntilData::eventPhoto(*picture);
    imageChanged_ = true;
    showPreview();
    changed();
}

void EventEdit::removePhoto() {
    if (!photoName_.empty()) removedPhotos_.push_back(photoName_);
    photoName_.clear();
    pickedImage_.reset();
    imageChanged_ = true;
    showPreview();
    changed();
}

void EventEdit::showPreview() {
    photoSource_.clear();
    if (pickedImage_) {
        // The 100 x 100 preview with rounded corners, kept in a file for the view.
        const Image preview =
            pictures::thumbnail(*pickedImage_, 100, 100, 0, 5, pictures::InterpolationQuality::High);
        if (previewPath_.empty()) {
            static std::atomic<int> counter{0};
            previewPath_ =
                QDir::temp()
                    .filePath(QString("pocketkit-eventedit-%1-%2.png").arg(::getpid()).arg(counter++))
                    .toStdString();
        }
        const Bytes png = ctx_.host.encodePng(preview);
        if (writeFileAtomically(previewPath_, std::string(png.begin(), png.end())))
            photoSource_ =
                QUrl::fromLocalFile(q(previewPath_)).toString() + "?" + QString::number(png.size());
    } else if (!photoName_.empty()) {
        photoSource_ = QUrl::fromLocalFile(q(doc_->data().imagePathOrPlaceholder(photoName_))).toString();
    }
}

// ---- save, cancel, delete ----------------------------------------------------------------------

void EventEdit::save() {
    for (const auto& name : removedPhotos_)
        if (name != photoName_) doc_->data().removeImagesOfFilename(name);
    DaysUntilData& data = doc_->data();
    if (editPath_)
        data.replaceDDay(record(), pickedImage_, *editPath_, imageChanged_);
    else
        data.insertDDay(record(), pickedImage_);
    doc_->rebuild();
    ctx_.host.popScreen(true);
}

void EventEdit::cancel() { ctx_.host.popScreen(true); }

void EventEdit::deleteEvent() {
    if (!editPath_) return;
    ActionSheet sheet;
    sheet.destructiveButton = text("Delete");
    sheet.cancelButton = text("Cancel");
    ctx_.host.showActionSheet(sheet, lifetime_.guard([this](int index) {
        if (index != 0) return;
        doc_->data().deleteItemAtIndexPath(*editPath_);
        doc_->rebuild();
        ctx_.host.popScreen(true);
    }));
}

}  // namespace pk
