#include "WalletItemViewController.h"

#include "WalletItemsViewController.h"
#include "foundation/Strings.h"
#include "platform/DeviceModel.h"
#include "wallet/WalletData.h"

#include "PictureViewController.h"

#include <QByteArray>
#include <QUrl>
#include <QVariantMap>

namespace pk {

using namespace wallet;

WalletItemViewController::WalletItemViewController(QObject* parent)
    : WalletItemViewController(AppContext::require("WalletItemViewController"), parent) {}

WalletItemViewController::WalletItemViewController(AppContext& context, QObject* parent)
    : QObject(parent), doc_(WalletDocument::shared(context)), guard_(doc_, "WalletItemViewController"),
      typeIndex_(doc_.pendingType), itemIndex_(doc_.pendingItem) {
    guard_.onUnlocked = [this] { loadData(); };
    loadData();
}

void WalletItemViewController::viewWillAppear() {
    guard_.viewWillAppear();
    loadData();
}

std::string WalletItemViewController::escaped(const std::string& text) {
    return QUrl::toPercentEncoding(QString::fromStdString(text), ":/?#[]@!$&'()*+,;=%~").toStdString();
}

std::string WalletItemViewController::urlForValue(const std::string& value) {
    const auto b = value.find_first_not_of(' ');
    const std::string trimmed =
        b == std::string::npos ? std::string() : value.substr(b, value.find_last_not_of(' ') - b + 1);
    const bool scheme = trimmed.rfind("http://", 0) == 0 || trimmed.rfind("https://", 0) == 0;
    return escaped(scheme ? trimmed : "http://" + trimmed);
}

void WalletItemViewController::loadData() {
    rows_.clear();
    values_.clear();
    const auto& w = doc_.wallet();
    const PlistDict* cat = w ? category(*w, typeIndex_) : nullptr;
    const PlistDict* record = w ? item(*w, typeIndex_, itemIndex_) : nullptr;
    if (!cat || !record) {
        emit changed();
        return;
    }
    itemName_ = qs(text(*record, ItemName));
    icon_ = iconNumber(text(*record, ItemIconPath));
    const int model = deviceModelCode(doc_.context().host.machineIdentifier());
    const bool phone = model >= 6 && model <= 9;
    for (const auto& f : fieldsOf(*cat)) {
        const PlistValue* v = valueOf(*record, f.id);
        QVariantMap row{{"name", qs(f.name)}, {"kind", "text"}, {"accessory", ""}, {"selectable", false},
                        {"height", 40},       {"picture", ""},  {"value", ""}};
        std::string raw;
        if (f.type == "Date") {
            if (v && v->isDate())
                row["value"] = qs(WalletItemsViewController::mediumDate(v->asDate().seconds));
        } else if (f.type == "Image") {
            row["kind"] = "image";
            raw = v && v->isString() && WalletStore::isPictureName(v->asString()) ? v->asString()
                                                                                  : std::string();
            if (raw.empty()) {
                row["value"] = walletText("No image");
            } else {
                row["picture"] = doc_.pictureUrl(raw + "thumb");
                row["selectable"] = true;
                row["height"] = 160;
            }
        } else {
            raw = v ? v->toString() : std::string();
            row["value"] = qs(raw);
            if (!raw.empty()) {
                if (f.type == "Phone" && phone) row["accessory"] = "phone";
                if (f.type == "URL") row["accessory"] = "web";
                if (f.type == "Email") row["accessory"] = "email";
                row["selectable"] = !row["accessory"].toString().isEmpty();
            }
        }
        rows_.append(row);
        values_.push_back(raw);
    }
    const PlistValue* memo = valueOf(*record, Memo);
    rows_.append(QVariantMap{{"name", walletText("Memo")},
                             {"kind", "memo"},
                             {"accessory", ""},
                             {"selectable", false},
                             {"height", 131},
                             {"picture", ""},
                             {"value", qs(memo ? memo->toString() : "")}});
    values_.push_back({});
    emit changed();
}

void WalletItemViewController::selectRow(int row) {
    if (row < 0 || row >= rows_.size() || !rows_[row].toMap()["selectable"].toBool()) return;
    const QVariantMap r = rows_[row].toMap();
    const std::string value = values_[static_cast<size_t>(row)];
    auto& host = doc_.context().host;
    const QString accessory = r["accessory"].toString();
    if (r["kind"] == "image") {
        doc_.pictureUrl(value);  // the viewer reads through the wallet's picture reader
        PictureViewController::setPendingImagePath(
            value,
            [](AppContext& c) {
                return std::make_unique<WalletGuard>(WalletDocument::shared(c), "PictureViewController",
                                                     false, false);
            },
            WalletDocument::kPictureSource);
        host.pushScreen("PictureViewController", true);
    } else if (accessory == "phone") {
        ActionSheet sheet{Strings::tr("common", "Would you like to make a phone call or SMS?"),
                          Strings::tr("common", "Cancel"),
                          "",
                          {Strings::tr("common", "Phone Call"), Strings::tr("common", "Send SMS")}};
        host.showActionSheet(sheet, [&host, value](int index) {
            if (index == 0) host.openUrl("tel:" + escaped(value));
            if (index == 1) host.openUrl("sms:" + escaped(value));
        });
    } else if (accessory == "web") {
        host.openUrl(urlForValue(value));
    } else if (accessory == "email") {
        if (!host.canSendMail()) {
            doc_.info(Strings::tr("common", "NoEmail"));
            return;
        }
        MailMessage mail;
        mail.recipients = {value};
        host.composeMail(mail, [](MailResult) {});
    }
}

void WalletItemViewController::edit() {
    doc_.pendingType = typeIndex_;
    doc_.pendingItem = itemIndex_;
    doc_.context().host.pushScreen("WalletEditItemViewController", true);
}

void WalletItemViewController::deleteItem() {
    auto& host = doc_.context().host;
    ActionSheet sheet{"", Strings::tr("common", "Cancel"), Strings::tr("common", "Delete"), {}};
    host.showActionSheet(sheet, lifetime_.guard([this, &host](int index) {
        if (index != 0 || !doc_.wallet()) return;
        if (!doc_.store().deleteItem(*doc_.wallet(), typeIndex_, itemIndex_)) {
            doc_.info(Strings::tr("common", "The wallet could not be saved."));
            return;
        }
        host.popScreen(true);
    }));
}

QString WalletItemViewController::tr(const QString& text) const {
    return walletText(text.toUtf8().constData());
}

}  // namespace pk
