#pragma once
// The loan calculator tool (tool ID 5): two tabs, "Amortization" (one loan, its schedule and
// report) and "Comparison" (two loans side by side), each a LoanCalculatorSubViewController.
//
// The tool opens on the tab it was left on. While it is shown, the selected tab's marker
// blinks and, when the setting is on, a shake clears that tab's inputs; both stop when the
// tool is left or covered by another screen. The "How To Use" alert is shown on the first
// visit.

#include "LoanCalculatorSubViewController.h"
#include "foundation/AppContext.h"
#include "foundation/ToolIds.h"
#include "money/LoanSchedule.h"
#include "numpad/ShakeToClear.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace pk {

class LoanCalculatorViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(int selectedTab READ selectedTab WRITE selectTab NOTIFY selectedTabChanged)
    Q_PROPERTY(pk::LoanCalculatorSubViewController* amortization READ amortization CONSTANT)
    Q_PROPERTY(pk::LoanCalculatorSubViewController* comparison READ comparison CONSTANT)
    Q_PROPERTY(pk::LoanCalculatorSubViewController* currentTab READ currentTab NOTIFY selectedTabChanged)

public:
    static constexpr int kToolID = ToolIds::Loan;

    // From QML: the application's current context.
    explicit LoanCalculatorViewController(QObject* parent = nullptr);
    explicit LoanCalculatorViewController(AppContext& context, QObject* parent = nullptr);
    ~LoanCalculatorViewController() override;

    // Registers the tool's settings defaults (done each time the tool is created).
    static void registerDefaults(AppContext& context);

    // A sample loan in the stored inputs, for demonstrations such as the screenshot tour: the
    // Amortization tab holds 250,000 over 30 years at 4.5 %, the Comparison tab the same loan
    // against 15 years at 3.9 %; `tab` is the tab the tool opens on. The first-use alert counts
    // as shown.
    static void storeSampleLoans(AppContext& context, int tab);
    // The Amortization sample loan's figures, as the schedule screen is opened with them.
    static LoanScheduleFigures sampleScheduleFigures(AppContext& context);

    QString title() const;
    int selectedTab() const { return selectedTab_; }
    LoanCalculatorSubViewController* amortization() const { return tabs_[0]; }
    LoanCalculatorSubViewController* comparison() const { return tabs_[1]; }
    LoanCalculatorSubViewController* currentTab() const { return tabs_[selectedTab_]; }
    const ShakeToClear& shake() const { return *shake_; }

    // A tab was selected: remembered at once, and the shake now clears that tab.
    Q_INVOKABLE void selectTab(int index);
    // The tool's screen is on top (opened, or uncovered again) / is left or covered.
    Q_INVOKABLE void viewDidAppear();
    Q_INVOKABLE void viewWillDisappear();
    // A text of the "common" string table (captions, buttons).
    Q_INVOKABLE QString text(const QString& key) const;

signals:
    void selectedTabChanged();

private:
    AppContext& ctx_;
    LoanCalculatorSubViewController* tabs_[2];
    int selectedTab_ = 0;
    bool shown_ = false;
    std::unique_ptr<ShakeToClear> shake_;
};

}  // namespace pk
