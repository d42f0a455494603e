#pragma once
// The currency converter's screen: it holds the list view and the picker view, shows the one
// the user last chose, flips between them, opens the Add screen, runs the automatic rate update
// when it is built, and shows the "How To Use" alert on first use.

#include "CurrencyViewController.h"
#include "CurrencyViewControllerV2.h"
#include "foundation/AppContext.h"
#include "money/CurrencyRateUpdater.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace pk {

class CurrencyMainViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString addButtonTitle READ addButtonTitle CONSTANT)
    // "kCurrencyViewNameCurrencyTable" (list view) or "kCurrencyViewNameCurrencyPicker".
    Q_PROPERTY(QString currentViewName READ currentViewName NOTIFY currentViewNameChanged)
    Q_PROPERTY(bool showingTable READ showingTable NOTIFY currentViewNameChanged)
    Q_PROPERTY(pk::CurrencyViewControllerV2* tableView READ tableView CONSTANT)
    Q_PROPERTY(pk::CurrencyViewController* pickerView READ pickerView CONSTANT)

public:
    static constexpr const char* kTableViewName = "kCurrencyViewNameCurrencyTable";
    static constexpr const char* kPickerViewName = "kCurrencyViewNameCurrencyPicker";

    // From QML: the context of AppContext::current().
    explicit CurrencyMainViewController(QObject* parent = nullptr);
    explicit CurrencyMainViewController(AppContext& context, QObject* parent = nullptr);
    ~CurrencyMainViewController() override;

    QString title() const;
    QString addButtonTitle() const;
    QString currentViewName() const;
    bool showingTable() const { return showingTable_; }
    CurrencyViewControllerV2* tableView() const { return table_; }
    CurrencyViewController* pickerView() const { return picker_; }
    CurrencyRateUpdater& updater() { return *updater_; }

    // Each time the screen comes on top: the first time it shows its view and the first-use
    // alert; later, it reloads its view.
    Q_INVOKABLE void viewWillAppear();
    // Once the screen is in place (its slide-in ended): the first time, the automatic rate
    // update, so that its start does not hold up the screen's first frame.
    Q_INVOKABLE void viewDidAppear();
    Q_INVOKABLE void viewWillDisappear();
    Q_INVOKABLE void flipView();
    Q_INVOKABLE void addButton();
    Q_INVOKABLE void helpButton();

signals:
    void currentViewNameChanged();

private:
    void showCurrentView();
    void stopShakes();

    AppContext& ctx_;
    std::shared_ptr<CurrencyRateUpdater> updater_;
    CurrencyViewControllerV2* table_;
    CurrencyViewController* picker_;
    bool showingTable_ = false;
    bool built_ = false;
    bool autoUpdateChecked_ = false;
};

}  // namespace pk
