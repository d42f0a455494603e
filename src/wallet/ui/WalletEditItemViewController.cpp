#include "WalletEditItemViewController.h"

#include "WalletItemsViewController.h"
#include "app/PhotoCrop.h"
#include "devicetools/PictureOperations.h"
#include "foundation/Strings.h"
#include "wallet/WalletData.h"

#include <QUrl>
#include <QVariantMap>

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace pk {

using namespace wallet;

WalletEditItemViewController::WalletEditItemViewController(QObject* parent)
    : WalletEditItemViewController(AppContext::require("WalletEditItemViewController"), parent) {}

WalletEditItemViewController::WalletEditItemViewController(AppContext& context, QObject* parent)
    : QObject(parent), doc_(WalletDocument::shared(context)), guard_(doc_, "WalletEditItemViewController"),
      typeIndex_(doc_.pendingType), itemIndex_(doc_.pendingItem) {
    const auto& w = doc_.wallet();
    const PlistDict* cat = w ? category(*w, typeIndex_) : nullptr;
    const PlistDict* record = w && itemIndex_ >= 0 ? item(*w, typeIndex_, itemIndex_) : nullptr;
    if (itemIndex_ >= 0 && !record) itemIndex_ = -1;
    if (cat) {
        icon_ = text(*cat, TypeIconPath);
        for (const auto& f : fieldsOf(*cat)) {
            Row r;
            r.fieldId = f.id;
            r.fieldName = f.name;
            r.type = f.type;
            if (record) {
                const PlistValue* v = valueOf(*record, f.id);
                if (f.type == "Date") {
                    if (v && v->isDate()) r.date = v->asDate().seconds;
                } else if (f.type == "Image") {
                    if (v && v->isString() && WalletStore::isPictureName(v->asString()))
                        r.imageFilename = v->asString();
                } else if (v) {
                    r.text = v->toString();
                }
            }
            rows_.push_back(std::move(r));
        }
    }
    if (record) {
        name_ = qs(text(*record, ItemName));
        if (auto i = text(*record, ItemIconPath); !i.empty()) icon_ = i;
        if (const PlistValue* m = valueOf(*record, Memo)) memo_ = qs(m->toString());
    }
    if (icon_.empty()) icon_ = "icon_wallet_01.png";
}

WalletEditItemViewController::~WalletEditItemViewController() {
    lifetime_.end();
    // Closed without "Save" or "Cancel" (the Wallet gave way to the launcher): as "Cancel".
    for (auto& r : rows_) discardPicked(r);
}

QString WalletEditItemViewController::title() const {
    return walletText(itemIndex_ >= 0 ? "Edit Item" : "Add Item");
}

void WalletEditItemViewController::setItemName(const QString& name) {
    if (name == name_) return;
    name_ = name;
    emit changed();
}

int WalletEditItemViewController::icon() const { return iconNumber(icon_); }

void WalletEditItemViewController::setMemo(const QString& memo) {
    if (memo == memo_) return;
    memo_ = memo;
    emit changed();
}

QVariantList WalletEditItemViewController::rows() const {
    QVariantList out;
    const char* lang = std::getenv("LANGUAGE");
    const std::string first = lang && *lang ? std::string(lang).substr(0, 2) : std::string();
    for (const auto& r : rows_) {
        QVariantMap m{{"fieldName", qs(r.fieldName)},
                      {"type", qs(r.type)},
                      {"text", qs(r.text)},
                      {"picture", ""},
                      {"showClear", false}};
        if (r.type == "Date") {
            m["text"] = r.date ? qs(WalletItemsViewController::mediumDate(*r.date)) : QString();
            m["showClear"] = r.date.has_value();
        } else if (r.type == "Image") {
            const bool removed = r.newImageFilename == DeleteMarker;
            if (!r.preview.isEmpty())
                m["picture"] = r.preview;
            else if (!removed && !r.imageFilename.empty())
                m["picture"] = doc_.pictureUrl(r.imageFilename + "thumb");
            m["showClear"] = !m["picture"].toString().isEmpty();
        }
        m["keyboard"] = r.type == "Number" || r.type == "Phone" ? "number"
                        : r.type == "URL"                       ? "url"
                        : r.type == "Email"                     ? "email"
                                                                : "text";
        m["capitalise"] = m["keyboard"] == "text" && first != "ko";
        out.append(m);
    }
    return out;
}

double WalletEditItemViewController::pickerDate() const {
    if (dateRow_ >= 0 && rows_[static_cast<size_t>(dateRow_)].date)
        return *rows_[static_cast<size_t>(dateRow_)].date;
    return doc_.context().host.now();
}

int WalletEditItemViewController::pickerPart(int part) const {
    const std::time_t t = static_cast<std::time_t>(pickerDate());
    std::tm local{};
    localtime_r(&t, &local);
    return part == 0 ? local.tm_year + 1900 : part == 1 ? local.tm_mon + 1 : local.tm_mday;
}

void WalletEditItemViewController::datePicked(int year, int month, int day) {
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_isdst = -1;
    dateChanged(static_cast<double>(std::mktime(&local)));
}

void WalletEditItemViewController::viewWillAppear() { guard_.viewWillAppear(); }

void WalletEditItemViewController::setRowText(int row, const QString& text) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    rows_[static_cast<size_t>(row)].text = text.toStdString();
}

void WalletEditItemViewController::selectDateRow(int row) {
    dateRow_ =
        row >= 0 && row < static_cast<int>(rows_.size()) && rows_[static_cast<size_t>(row)].type == "Date"
            ? row
            : -1;
    emit changed();
}

void WalletEditItemViewController::dateChanged(double seconds) {
    if (dateRow_ < 0) return;
    rows_[static_cast<size_t>(dateRow_)].date = seconds;
    emit changed();
}

void WalletEditItemViewController::discardPicked(Row& r) {
    if (r.pendingWrite) {
        doc_.context().host.cancelTimer(r.pendingWrite);
        r.pendingWrite = 0;
    }
    if (!r.newImageFilename.empty() && r.newImageFilename != DeleteMarker)
        doc_.store().removePicture(r.newImageFilename);
    r.newImageFilename.clear();
    r.preview.clear();
    r.pendingPicture = {};
    r.pendingThumb.clear();
}

bool WalletEditItemViewController::writePending(Row& r) {
    if (r.pendingWrite) doc_.context().host.cancelTimer(r.pendingWrite);
    r.pendingWrite = 0;
    if (r.pendingPicture.isNull()) return true;
    const bool ok = doc_.store().writePicture(r.newImageFilename,
                                              doc_.context().host.encodeJpeg(r.pendingPicture, 1.0)) &&
                    doc_.store().writePicture(r.newImageFilename + "thumb", r.pendingThumb);
    if (!ok) std::fprintf(stderr, "Critical Error: Fail to write wallet image file\n");
    r.pendingPicture = {};
    r.pendingThumb.clear();
    return ok;
}

void WalletEditItemViewController::clearRow(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    Row& r = rows_[static_cast<size_t>(row)];
    if (r.type == "Date") {
        r.date.reset();
    } else if (r.type == "Image") {
        discardPicked(r);
        r.newImageFilename = DeleteMarker;
    }
    emit changed();
}

void WalletEditItemViewController::setImageButtonAction(int row) {
    if (row < 0 || row >= static_cast<int>(rows_.size()) || rows_[static_cast<size_t>(row)].type != "Image")
        return;
    auto& host = doc_.context().host;
    const bool camera = host.photoSourceAvailable(PhotoSource::Camera);
    ActionSheet sheet{"", Strings::tr("common", "Cancel"), "", {}};
    if (camera) sheet.otherButtons.push_back(Strings::tr("common", "Take Photo"));
    sheet.otherButtons.push_back(Strings::tr("common", "Choose Existing"));
    sheet.otherButtons.push_back(Strings::tr("common", "Choose and Resize"));
    sheetOpen_ = true;
    const int token = ++sheetToken_;
    const LifetimeToken alive = lifetime_.token();
    host.showActionSheet(sheet, [this, alive, token, row, camera](int index) {
        if (!alive.alive() || token != sheetToken_ || !sheetOpen_) return;
        sheetOpen_ = false;
        const int choice = camera ? index : index + 1;  // 0 camera, 1 library, 2 library with crop
        if (choice == 0) pick(row, PhotoSource::Camera, false);
        if (choice == 1) pick(row, PhotoSource::Library, false);
        if (choice == 2) pick(row, PhotoSource::Library, true);
    });
}

void WalletEditItemViewController::applicationWillResignActive() { sheetOpen_ = false; }

void WalletEditItemViewController::pick(int row, PhotoSource source, bool crop) {
    const LifetimeToken alive = lifetime_.token();
    auto& host = doc_.context().host;
    auto deliver = [this, alive, row](std::optional<Image> picture) {
        if (!alive.alive() || !picture || picture->isNull()) return;  // cancelled: no change
        saveImage(row, *picture);
    };
    if (crop) {
        PhotoCrop::chooseAndResize(host, 640, deliver);
        return;
    }
    host.pickPhoto(source, [&host, deliver](std::optional<Bytes> bytes) {
        deliver(bytes ? host.decodeImage(*bytes) : std::nullopt);
    });
}

std::pair<int, int> WalletEditItemViewController::thumbSize(int width, int height) {
    if (width <= 0 || height <= 0) return {0, 0};
    const double scale =
        width < height ? std::max(320.0 / width, 480.0 / height) : std::max(480.0 / width, 320.0 / height);
    return {static_cast<int>(std::lround(width * scale)), static_cast<int>(std::lround(height * scale))};
}

void WalletEditItemViewController::saveImage(int row, const Image& picture) {
    if (row < 0 || row >= static_cast<int>(rows_.size())) return;
    Row& r = rows_[static_cast<size_t>(row)];
    discardPicked(r);  // a picture picked before in this edit goes, and its pending write with it
    auto& host = doc_.context().host;
    const std::string name = doc_.store().newPictureName(host.now());
    const auto [tw, th] = thumbSize(picture.width, picture.height);
    const Image thumb = pictures::resized(picture, tw, th, pictures::InterpolationQuality::Medium);
    const Bytes thumbJpeg = host.encodeJpeg(thumb, 1.0);
    r.newImageFilename = name;
    r.preview = QStringLiteral("data:image/jpeg;base64,") +
                QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(thumbJpeg.data()),
                                               static_cast<qsizetype>(thumbJpeg.size()))
                                        .toBase64());
    r.pendingPicture = picture;
    r.pendingThumb = thumbJpeg;
    const LifetimeToken alive = lifetime_.token();
    r.pendingWrite = host.startTimer(kWriteDelay, false, [this, alive, row] {
        if (!alive.alive()) return;
        Row& waiting = rows_[static_cast<size_t>(row)];
        waiting.pendingWrite = 0;
        writePending(waiting);
    });
    emit changed();
}

void WalletEditItemViewController::iconChange() {
    const LifetimeToken alive = lifetime_.token();
    doc_.iconShown = icon_;
    doc_.iconChosen = [this, alive](const std::string& icon) {
        if (!alive.alive()) return;
        icon_ = icon;
        emit changed();
    };
    doc_.context().host.presentScreen("WalletIconSelectViewController", true);
}

void WalletEditItemViewController::rightButton() {
    auto& w = doc_.wallet();
    const PlistDict* cat = w ? category(*w, typeIndex_) : nullptr;
    if (!cat) return;
    const std::string typeId = text(*cat, TypeID);
    // Pictures still waiting are written now, so the saved item never names a missing file.
    for (auto& r : rows_)
        if (!writePending(r)) {
            doc_.info(Strings::tr("common", "The picture could not be saved."));
            return;
        }
    PlistDict values;
    std::vector<std::string> dropped;
    for (auto& r : rows_) {
        if (r.type == "Date") {
            if (r.date) values[r.fieldId] = PlistDate{*r.date};
        } else if (r.type == "Image") {
            if (r.newImageFilename == DeleteMarker) {
                if (!r.imageFilename.empty()) dropped.push_back(r.imageFilename);
            } else if (!r.newImageFilename.empty()) {
                values[r.fieldId] = r.newImageFilename;
                if (!r.imageFilename.empty()) dropped.push_back(r.imageFilename);
            } else if (!r.imageFilename.empty()) {
                values[r.fieldId] = r.imageFilename;
            }
        } else {
            values[r.fieldId] = r.text;
        }
    }
    values[Memo] = memo_.toStdString();
    values[LastUpdated] = PlistDate{doc_.context().host.now()};
    PlistDict record{{ItemName, name_.toStdString()}, {ItemIconPath, icon_}, {ValueDictionary, values}};

    PlistArray* items = arrayAt(*w, typeId);
    if (!items) {
        (*w)[typeId] = PlistArray{};
        items = arrayAt(*w, typeId);
    }
    if (itemIndex_ >= 0 && itemIndex_ < static_cast<int>(items->size()))
        (*items)[static_cast<size_t>(itemIndex_)] = record;
    else
        items->push_back(record);
    if (!doc_.save()) {
        doc_.reload();
        return;
    }
    for (const auto& name : dropped) doc_.store().removePicture(name);
    for (auto& r : rows_) r.newImageFilename.clear();  // now the item's: "Cancel" no longer removes them
    doc_.context().host.popScreen(true);
}

void WalletEditItemViewController::leftButton() {
    // The view's back button closes the screen.
    for (auto& r : rows_) discardPicked(r);
}

QString WalletEditItemViewController::tr(const QString& text) const {
    return walletText(text.toUtf8().constData());
}

}  // namespace pk
