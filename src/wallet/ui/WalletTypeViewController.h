#pragma once
// The Wallet's first screen: "All Categories" with the number of items (or "Add Catetory" when
// there is no category), then the categories sorted by name with their icons and counts. "Edit"
// lets categories be opened in the category editor, added and deleted (deleting hides the
// category's items, it does not delete them). "Encryption Setting" opens the key switch.

#include "WalletSessionUi.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace pk {

class WalletTypeViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool editing READ editing NOTIFY rowsChanged)
    Q_PROPERTY(int numberOfAllItems READ numberOfAllItems NOTIFY rowsChanged)
    // True while the wallet's key is being derived on a worker thread; the rows follow.
    Q_PROPERTY(bool loading READ loading NOTIFY rowsChanged)

public:
    explicit WalletTypeViewController(QObject* parent = nullptr);
    WalletTypeViewController(AppContext& context, QObject* parent = nullptr);

    QString title() const;
    // Maps {kind: "all" | "add" | "category", name, count, icon, typeIndex}.
    QVariantList rows() const { return rows_; }
    bool editing() const { return editing_; }
    int numberOfAllItems() const { return total_; }
    bool loading() const { return loading_; }

    Q_INVOKABLE void viewWillAppear();
    Q_INVOKABLE void loadData();
    Q_INVOKABLE void selectRow(int row);
    Q_INVOKABLE void toggleEditing();
    Q_INVOKABLE void addCategory();
    Q_INVOKABLE void deleteRow(int row);
    Q_INVOKABLE void encryptionSetting();
    // The way back to the launcher: remembers when the Wallet was left.
    Q_INVOKABLE void leave();
    Q_INVOKABLE QString tr(const QString& text) const;

signals:
    void rowsChanged();

private:
    void appear();
    void updateNumberOfAllItems();

    WalletDocument& doc_;
    WalletGuard guard_;
    QVariantList rows_;
    bool editing_ = false;
    bool loading_ = false;
    int total_ = 0;
};

}  // namespace pk
