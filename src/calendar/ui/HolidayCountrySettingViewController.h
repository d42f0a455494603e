#pragma once
// The Holidays tool's reorder screen: the chosen countries in order, moved by dragging and
// deleted while more than one remains; "Done" writes the file and returns.

#include "foundation/AppContext.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <string>
#include <vector>

namespace pk {

class HolidayCountrySettingViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString doneButtonTitle READ doneButtonTitle CONSTANT)
    // Maps of code, name and flagSource (codes this version does not know show as themselves).
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool canDelete READ canDelete NOTIFY rowsChanged)

public:
    explicit HolidayCountrySettingViewController(QObject* parent = nullptr);
    explicit HolidayCountrySettingViewController(AppContext& context, QObject* parent = nullptr);

    QString title() const;
    QString doneButtonTitle() const;
    QVariantList rows() const;
    bool canDelete() const { return chosen_.size() > 1; }

    Q_INVOKABLE void moveRow(int from, int to);
    Q_INVOKABLE bool deleteRow(int index);
    Q_INVOKABLE void doneButton();

    const std::vector<std::string>& chosen() const { return chosen_; }

signals:
    void rowsChanged();

private:
    AppContext& ctx_;
    std::vector<std::string> chosen_;
};

}  // namespace pk
