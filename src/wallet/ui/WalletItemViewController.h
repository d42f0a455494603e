#pragma once
// One item: its icon and name, one row per field (values unmasked, dates in the medium style,
// pictures as 150-point previews), then the memo. Phone rows call or text on phones, URL rows
// open the page, e-mail rows compose a mail, pictures open the viewer; "Delete" removes the item.

#include "WalletSessionUi.h"
#include "foundation/Lifetime.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace pk {

class WalletItemViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString itemName READ itemName NOTIFY changed)
    Q_PROPERTY(int icon READ icon NOTIFY changed)
    // Maps {name, value, kind: "text" | "image" | "memo", picture, accessory: "" | "phone" | "web"
    // | "email", selectable, height}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    explicit WalletItemViewController(QObject* parent = nullptr);
    WalletItemViewController(AppContext& context, QObject* parent = nullptr);

    QString itemName() const { return itemName_; }
    int icon() const { return icon_; }
    QVariantList rows() const { return rows_; }

    Q_INVOKABLE void viewWillAppear();
    Q_INVOKABLE void loadData();
    Q_INVOKABLE void selectRow(int row);
    Q_INVOKABLE void edit();
    Q_INVOKABLE void deleteItem();
    Q_INVOKABLE QString tr(const QString& text) const;

    // The address a URL value opens: trimmed, "http://" in front when it has no scheme,
    // percent-escaped.
    static std::string urlForValue(const std::string& value);
    static std::string escaped(const std::string& text);

signals:
    void changed();

private:
    WalletDocument& doc_;
    WalletGuard guard_;
    int typeIndex_ = -1;
    int itemIndex_ = -1;
    QString itemName_;
    int icon_ = 1;
    QVariantList rows_;
    std::vector<std::string> values_;  // per row: the raw value the row acts on
    // Host callbacks (alerts, sheets, timers, motion) run only while this screen lives.
    Lifetime lifetime_;
};

}  // namespace pk
