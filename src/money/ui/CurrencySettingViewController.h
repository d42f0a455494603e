#pragma once
// The Edit screen of the currency converter: the favourites in order, reordered by dragging
// and deleted while more than two remain.

#include "foundation/AppContext.h"
#include "money/CurrencyRecord.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace pk {

class CurrencySettingViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString header READ header CONSTANT)
    Q_PROPERTY(QString doneButtonTitle READ doneButtonTitle CONSTANT)
    // Maps of code, text ("USD : US Dollar"), flagSource, rateText (units per US dollar),
    // editable (every currency but the US dollar) and setByUserText ("set by you" or empty).
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool canDelete READ canDelete NOTIFY rowsChanged)

public:
    explicit CurrencySettingViewController(QObject* parent = nullptr);
    explicit CurrencySettingViewController(AppContext& context, QObject* parent = nullptr);

    QString title() const;
    QString header() const;
    QString doneButtonTitle() const;
    QVariantList rows() const;
    bool canDelete() const { return favorites_.size() > 2; }

    Q_INVOKABLE void moveRow(int from, int to);
    Q_INVOKABLE bool deleteRow(int index);
    Q_INVOKABLE void doneButton();
    // The rate the user typed for a row ("35.2" or "35,2"), dated now and marked as theirs until
    // an update publishes the currency. False (and nothing changes) for text that is not a rate
    // above 0, and for the US dollar.
    Q_INVOKABLE bool setRate(int index, const QString& text);

    const CurrencyList& favorites() const { return favorites_; }

signals:
    void rowsChanged();

private:
    void save();

    AppContext& ctx_;
    CurrencyList favorites_;
};

}  // namespace pk
