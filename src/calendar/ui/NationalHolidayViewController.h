#pragma once
// The Holidays tool's main screen: the chosen countries' holiday lists for one year, a section
// per country, and the strip of years above them. The year starts as the current one each time
// the screen is made; the lists are rebuilt on every appearance and 0.1 s after a year change.

// moc (C++17 mode here) cannot read <compare>; it needs none of the core's types.
#ifndef Q_MOC_RUN
#include "calendar/HolidayNationLists.h"
#include "foundation/Lifetime.h"
#endif
#include "foundation/AppContext.h"
#include "platform/HostServices.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace pk {

class NationalHolidayViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString addButtonTitle READ addButtonTitle CONSTANT)
    Q_PROPERTY(int year READ year NOTIFY yearChanged)
    // The 15 labels of the strip: year - 7 ... year + 7.
    Q_PROPERTY(QVariantList yearLabels READ yearLabels NOTIFY yearChanged)
    // One map per country: header ("Name (count)"), code, flagSource and rows; each row a map of
    // title, notice, countdown ("D-3"), upcoming (still to come), fullDate, movedFrom, lunarDate.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY sectionsChanged)
    // The same, one entry per list line: a country's header ({header: true, text, flagSource})
    // followed by its rows.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY sectionsChanged)
    Q_PROPERTY(bool showLunarDate READ showLunarDate NOTIFY sectionsChanged)

public:
    explicit NationalHolidayViewController(QObject* parent = nullptr);
    explicit NationalHolidayViewController(AppContext& context, QObject* parent = nullptr);
    ~NationalHolidayViewController() override;

    QString title() const;
    QString addButtonTitle() const;
    int year() const { return year_; }
    QVariantList yearLabels() const;
    QVariantList sections() const { return sections_; }
    QVariantList entries() const { return entries_; }
    bool showLunarDate() const { return showLunar_; }

    // Every appearance: reads the chosen countries and rebuilds; the first one also shows the
    // how-to message once per installation.
    Q_INVOKABLE void viewWillAppear();
    Q_INVOKABLE void infoButton();
    Q_INVOKABLE void addButton();
    // Hands the displayed year's holidays to the mail composer, one iCalendar file per country
    // (calendar programs import them); without mail, the "NoEmail" alert.
    Q_INVOKABLE void exportButton();
    // A touch on the year strip ended: startX and releaseX on the strip (its centre at 160),
    // travelled the distance moved in all.
    Q_INVOKABLE void yearStripReleased(qreal startX, qreal releaseX, qreal travelled);

    const std::vector<std::string>& nationsArray() const { return nations_; }
    const HolidayNationLists* nationalHolidays() const { return lists_.get(); }
    bool rebuildPending() const { return rebuildTimer_.has_value(); }

    // The settings and file the tour's pictures start from.
    static void storeSample(AppContext& context, const std::vector<std::string>& codes, bool showLunar);

signals:
    void yearChanged();
    void sectionsChanged();

private:
    void rebuild();

    AppContext& ctx_;
    int year_;
    bool appeared_ = false;
    bool showLunar_ = false;
    std::vector<std::string> nations_;
    std::unique_ptr<HolidayNationLists> lists_;
    QVariantList sections_;
    QVariantList entries_;
    std::optional<TimerId> rebuildTimer_;
    // Host callbacks (alerts, sheets, timers, motion) run only while this screen lives.
    Lifetime lifetime_;
};

}  // namespace pk
