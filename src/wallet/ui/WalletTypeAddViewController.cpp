#include "WalletTypeAddViewController.h"

#include "foundation/Strings.h"
#include "wallet/WalletData.h"

#include <QVariantMap>

#include <algorithm>

namespace pk {

using namespace wallet;

WalletTypeAddViewController::WalletTypeAddViewController(QObject* parent)
    : WalletTypeAddViewController(AppContext::require("WalletTypeAddViewController"), parent) {}

WalletTypeAddViewController::WalletTypeAddViewController(AppContext& context, QObject* parent)
    : QObject(parent), doc_(WalletDocument::shared(context)), guard_(doc_, "WalletTypeAddViewController"),
      typeIndex_(doc_.pendingType) {
    const auto& w = doc_.wallet();
    const PlistDict* cat = w && typeIndex_ >= 0 ? category(*w, typeIndex_) : nullptr;
    if (!cat) {
        typeIndex_ = -1;
        return;
    }
    name_ = qs(text(*cat, TypeName));
    if (auto i = text(*cat, TypeIconPath); !i.empty()) icon_ = i;
    for (const auto& f : fieldsOf(*cat)) fields_.push_back(fieldRecord(f));
}

WalletTypeAddViewController::~WalletTypeAddViewController() {
    lifetime_.end();
    if (doc_.editingFields == &fields_) doc_.editingFields = nullptr;
}

QString WalletTypeAddViewController::title() const {
    return walletText(existing() ? "Edit Category" : "Add Category");
}

void WalletTypeAddViewController::setName(const QString& name) {
    if (name == name_) return;
    name_ = name;
    emit changed();
}

QVariantList WalletTypeAddViewController::fields() const {
    QVariantList out;
    for (const auto& v : fields_)
        if (v.isDict())
            out.append(QVariantMap{{"name", qs(text(v.asDict(), FieldName))},
                                   {"type", walletText(text(v.asDict(), FieldType).c_str())},
                                   {"style", walletText(text(v.asDict(), FieldStyle).c_str())}});
    return out;
}

void WalletTypeAddViewController::viewWillAppear() {
    guard_.viewWillAppear();
    emit changed();
}

void WalletTypeAddViewController::chooseIcon() {
    const LifetimeToken alive = lifetime_.token();
    doc_.iconShown = icon_;
    doc_.iconChosen = [this, alive](const std::string& icon) {
        if (!alive.alive()) return;
        icon_ = icon;
        emit changed();
    };
    doc_.context().host.presentScreen("WalletIconSelectViewController", true);
}

void WalletTypeAddViewController::addField() { editField(-1); }

void WalletTypeAddViewController::editField(int index) {
    const LifetimeToken alive = lifetime_.token();
    doc_.editingFields = &fields_;
    doc_.pendingField = index;
    doc_.fieldsChanged = [this, alive] {
        if (!!alive.alive()) emit changed();
    };
    doc_.context().host.pushScreen("EditWalletFieldViewController", true);
}

void WalletTypeAddViewController::moveField(int from, int to) {
    const int n = static_cast<int>(fields_.size());
    if (from < 0 || from >= n || to < 0 || to >= n || from == to) return;
    PlistValue moved = fields_[static_cast<size_t>(from)];
    fields_.erase(fields_.begin() + from);
    fields_.insert(fields_.begin() + to, std::move(moved));
    emit changed();
}

void WalletTypeAddViewController::removeField(int index) {
    if (index < 0 || index >= static_cast<int>(fields_.size())) return;
    fields_.erase(fields_.begin() + index);
    emit changed();
}

void WalletTypeAddViewController::save() {
    auto& w = doc_.wallet();
    if (!w) return;
    PlistArray* types = arrayAt(*w, TypeInfoArray);
    if (!types) {
        (*w)[TypeInfoArray] = PlistArray{};
        types = arrayAt(*w, TypeInfoArray);
    }
    if (typeIndex_ >= 0 && typeIndex_ < static_cast<int>(types->size()) &&
        (*types)[static_cast<size_t>(typeIndex_)].isDict()) {
        PlistDict& cat = (*types)[static_cast<size_t>(typeIndex_)].asDict();
        cat[TypeName] = name_.toStdString();
        cat[TypeIconPath] = icon_;
        cat[FieldInfoArray] = fields_;
    } else {
        types->push_back(PlistDict{{TypeID, WalletStore::newCategoryId(*types)},
                                   {TypeName, name_.toStdString()},
                                   {TypeIconPath, icon_},
                                   {FieldInfoArray, fields_}});
    }
    std::stable_sort(types->begin(), types->end(), [](const PlistValue& a, const PlistValue& b) {
        const std::string an = a.isDict() ? text(a.asDict(), TypeName) : std::string();
        const std::string bn = b.isDict() ? text(b.asDict(), TypeName) : std::string();
        return an < bn;
    });
    if (doc_.save()) doc_.context().host.popScreen(true);
}

void WalletTypeAddViewController::cancel() { doc_.context().host.popScreen(true); }

void WalletTypeAddViewController::deleteItem() {
    if (!existing()) return;
    auto& host = doc_.context().host;
    ActionSheet sheet{"", Strings::tr("common", "Cancel"), Strings::tr("common", "Delete Category"), {}};
    const LifetimeToken alive = lifetime_.token();
    host.showActionSheet(sheet, [this, alive, &host](int index) {
        if (!alive.alive() || index != 0 || !doc_.wallet()) return;
        PlistArray* types = arrayAt(*doc_.wallet(), TypeInfoArray);
        if (!types || typeIndex_ >= static_cast<int>(types->size())) return;
        // The category record goes; its items stay in the file, unseen.
        types->erase(types->begin() + typeIndex_);
        if (doc_.save()) host.popScreen(true);
    });
}

QString WalletTypeAddViewController::tr(const QString& text) const {
    return walletText(text.toUtf8().constData());
}

EditWalletFieldViewController::EditWalletFieldViewController(QObject* parent)
    : EditWalletFieldViewController(AppContext::require("EditWalletFieldViewController"), parent) {}

EditWalletFieldViewController::EditWalletFieldViewController(AppContext& context, QObject* parent)
    : QObject(parent), doc_(WalletDocument::shared(context)), guard_(doc_, "EditWalletFieldViewController"),
      fields_(doc_.editingFields), index_(doc_.pendingField), fieldsChanged_(doc_.fieldsChanged) {
    field_ = Field{{}, {}, "Text", "Normal"};
    if (fields_ && index_ >= 0 && index_ < static_cast<int>(fields_->size()) &&
        (*fields_)[static_cast<size_t>(index_)].isDict()) {
        const PlistDict& f = (*fields_)[static_cast<size_t>(index_)].asDict();
        field_ = Field{text(f, FieldID), text(f, FieldName), text(f, FieldType), text(f, FieldStyle)};
        if (field_.type.empty()) field_.type = "Text";
        if (field_.style.empty()) field_.style = "Normal";
    } else {
        index_ = -1;
        field_.id = WalletStore::newFieldId(fields_ ? *fields_ : PlistArray{});
    }
}

EditWalletFieldViewController::~EditWalletFieldViewController() { lifetime_.end(); }

QString EditWalletFieldViewController::title() const {
    return walletText(index_ >= 0 ? "Edit Field" : "New Field");
}

void EditWalletFieldViewController::setName(const QString& name) {
    field_.name = name.toStdString();
    emit changed();
}

QString EditWalletFieldViewController::typeText() const { return walletText(field_.type.c_str()); }
QString EditWalletFieldViewController::styleText() const { return walletText(field_.style.c_str()); }

void EditWalletFieldViewController::viewWillAppear() {
    guard_.viewWillAppear();
    emit changed();
}

void EditWalletFieldViewController::chooseType() {
    const LifetimeToken alive = lifetime_.token();
    doc_.choiceShown = field_.type;
    doc_.choiceMade = [this, alive](const std::string& type) {
        if (!alive.alive()) return;
        field_.type = type;
        emit changed();
    };
    doc_.context().host.pushScreen("WalletFieldTypeViewController", true);
}

void EditWalletFieldViewController::chooseStyle() {
    if (!styleShown()) return;
    const LifetimeToken alive = lifetime_.token();
    doc_.choiceShown = field_.style;
    doc_.choiceMade = [this, alive](const std::string& style) {
        if (!alive.alive()) return;
        field_.style = style;
        emit changed();
    };
    doc_.context().host.pushScreen("WalletFieldStyleViewController", true);
}

void EditWalletFieldViewController::save() {
    if (!fields_ || doc_.editingFields != fields_) {
        doc_.context().host.popScreen(true);
        return;
    }
    if (field_.type == "Image") field_.style = "Normal";
    if (index_ >= 0 && index_ < static_cast<int>(fields_->size()))
        (*fields_)[static_cast<size_t>(index_)] = fieldRecord(field_);
    else
        fields_->push_back(fieldRecord(field_));
    if (fieldsChanged_) fieldsChanged_();
    doc_.context().host.popScreen(true);
}

void EditWalletFieldViewController::cancel() { doc_.context().host.popScreen(true); }

QString EditWalletFieldViewController::tr(const QString& text) const {
    return walletText(text.toUtf8().constData());
}

}  // namespace pk
