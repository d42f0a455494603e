#pragma once
// The Dashboard settings: a row per section in display order with its on/off switch, the
// "Number of Rows" slider (Days Until, Currency, Holidays) and "Number of Countries" (Holidays),
// rows reordered by dragging, and the background picture's photo and delete buttons. Every
// change writes the whole settings file at once; "Done" returns to the Dashboard, which reloads.

#include "dashboard/DashboardSettings.h"
#include "foundation/AppContext.h"
#include "foundation/Lifetime.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace pk {

class DashboardSettingsViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString doneTitle READ doneTitle CONSTANT)
    Q_PROPERTY(QString rowsLabel READ rowsLabel CONSTANT)
    Q_PROPERTY(QString countriesLabel READ countriesLabel CONSTANT)
    Q_PROPERTY(QString backgroundLabel READ backgroundLabel CONSTANT)
    // One map per record: id, title, enabled, hasItems, hasCountries, items and countries (the
    // sliders' values, 1..10) and their texts itemsText and countriesText ("%d").
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool hasBackground READ hasBackground NOTIFY backgroundChanged)
    Q_PROPERTY(int minimumNumber READ minimumNumber CONSTANT)
    Q_PROPERTY(int maximumNumber READ maximumNumber CONSTANT)

public:
    explicit DashboardSettingsViewController(QObject* parent = nullptr);
    explicit DashboardSettingsViewController(AppContext& context, QObject* parent = nullptr);
    ~DashboardSettingsViewController() override;

    QString title() const;
    QString doneTitle() const;
    QString rowsLabel() const;
    QString countriesLabel() const;
    QString backgroundLabel() const;
    QVariantList rows() const;
    bool hasBackground() const;
    int minimumNumber() const { return DashboardSettings::kMinimumNumber; }
    int maximumNumber() const { return DashboardSettings::kMaximumNumber; }

    // Each writes the file.
    Q_INVOKABLE void setEnabled(int row, bool on);
    // A slider's value, truncated to a whole number.
    Q_INVOKABLE void setNumberOfItems(int row, double value);
    Q_INVOKABLE void setNumberOfCountries(int row, double value);
    Q_INVOKABLE void moveRow(int from, int to);

    // The photo button: a sheet "Take Photo" / "Choose Existing" / "Cancel" when there is a
    // camera, else the photo library at once.
    Q_INVOKABLE void photoAction();
    Q_INVOKABLE void deleteAction();
    Q_INVOKABLE void doneAction();

    const std::vector<DashboardRecord>& records() const { return records_; }

signals:
    void rowsChanged();
    void backgroundChanged();

private:
    void save();
    void pick(PhotoSource source);
    void picked(const std::optional<Bytes>& bytes);

    AppContext& ctx_;
    std::vector<DashboardRecord> records_;
    Lifetime lifetime_;
};

}  // namespace pk
