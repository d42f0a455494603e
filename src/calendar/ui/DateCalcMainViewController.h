#pragma once
// The Date Calc tool: four pages behind tabs (days between, adding days, day of week, solar and
// lunar). It reopens on the page shown last ("kDefaultLastViewDateCalc"), and the page on
// screen holds the accelerometer for shake to clear.

#include "DateCalcViewControllers.h"
#include "foundation/AppContext.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>

namespace pk {

class DateCalcMainViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QStringList tabTitles READ tabTitles CONSTANT)
    Q_PROPERTY(QVariantList pages READ pages CONSTANT)
    Q_PROPERTY(int currentTab READ currentTab NOTIFY currentTabChanged)
    Q_PROPERTY(pk::DateCalcViewControllers* currentPage READ currentPage NOTIFY currentTabChanged)

public:
    explicit DateCalcMainViewController(QObject* parent = nullptr);
    explicit DateCalcMainViewController(AppContext& context, QObject* parent = nullptr);
    ~DateCalcMainViewController() override;

    QString title() const;
    QStringList tabTitles() const;
    QVariantList pages() const;
    int currentTab() const { return currentTab_; }
    DateCalcViewControllers* currentPage() const { return pages_[static_cast<std::size_t>(currentTab_)]; }
    DateCalcViewControllers* page(int viewMode) const { return pages_[static_cast<std::size_t>(viewMode)]; }

    Q_INVOKABLE void selectTab(int index);
    Q_INVOKABLE void viewDidAppear();
    Q_INVOKABLE void viewWillDisappear();

    // Settings for the tour's pictures: sample inputs on every page, `page` shown.
    static void storeSample(AppContext& context, int page);

signals:
    void currentTabChanged();

private:
    AppContext& ctx_;
    std::array<DateCalcViewControllers*, 4> pages_{};
    int currentTab_ = 0;
    bool onScreen_ = false;
};

}  // namespace pk
