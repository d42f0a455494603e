#pragma once
// The category editor ("Add Category" / "Edit Category"): name, icon, the fields in order (add,
// edit, move, delete), and "Delete Category" for an existing one. "Save" stores the category and
// sorts the categories by name. The field editor ("New Field" / "Edit Field") edits one field of
// the category being edited; the category is stored when the category editor saves.

#include "WalletSessionUi.h"
#include "foundation/Lifetime.h"
#include "wallet/WalletData.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace pk {

class WalletTypeAddViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(int icon READ icon NOTIFY changed)
    Q_PROPERTY(bool existing READ existing CONSTANT)
    // Maps {name, type, style}.
    Q_PROPERTY(QVariantList fields READ fields NOTIFY changed)

public:
    explicit WalletTypeAddViewController(QObject* parent = nullptr);
    WalletTypeAddViewController(AppContext& context, QObject* parent = nullptr);
    ~WalletTypeAddViewController() override;

    QString title() const;
    QString name() const { return name_; }
    void setName(const QString& name);
    int icon() const { return iconNumber(icon_); }
    bool existing() const { return typeIndex_ >= 0; }
    QVariantList fields() const;

    Q_INVOKABLE void viewWillAppear();
    Q_INVOKABLE void chooseIcon();
    Q_INVOKABLE void addField();
    Q_INVOKABLE void editField(int index);
    Q_INVOKABLE void moveField(int from, int to);
    Q_INVOKABLE void removeField(int index);
    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE void deleteItem();
    Q_INVOKABLE QString tr(const QString& text) const;

signals:
    void changed();

private:
    WalletDocument& doc_;
    WalletGuard guard_;
    int typeIndex_ = -1;
    QString name_;
    std::string icon_ = "icon_wallet_01.png";
    PlistArray fields_;
    Lifetime lifetime_;
};

class EditWalletFieldViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY changed)
    Q_PROPERTY(QString type READ typeText NOTIFY changed)
    Q_PROPERTY(QString style READ styleText NOTIFY changed)
    Q_PROPERTY(bool styleShown READ styleShown NOTIFY changed)

public:
    explicit EditWalletFieldViewController(QObject* parent = nullptr);
    EditWalletFieldViewController(AppContext& context, QObject* parent = nullptr);
    ~EditWalletFieldViewController() override;

    QString title() const;
    QString name() const { return QString::fromStdString(field_.name); }
    void setName(const QString& name);
    QString typeText() const;
    QString styleText() const;
    bool styleShown() const { return field_.type != "Image"; }

    Q_INVOKABLE void viewWillAppear();
    Q_INVOKABLE void chooseType();
    Q_INVOKABLE void chooseStyle();
    Q_INVOKABLE void save();
    Q_INVOKABLE void cancel();
    Q_INVOKABLE QString tr(const QString& text) const;

signals:
    void changed();

private:
    WalletDocument& doc_;
    WalletGuard guard_;
    PlistArray* fields_ = nullptr;
    int index_ = -1;
    wallet::Field field_;
    std::function<void()> fieldsChanged_;
    Lifetime lifetime_;
};

}  // namespace pk
