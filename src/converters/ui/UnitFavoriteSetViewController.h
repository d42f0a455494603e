#pragma once
// The favourites editor's first screen: one row per category with its translated name and
// "<unit count> / <favourites count>"; a row opens that category's unit list. Each time the
// screen comes into view it re-reads the favourites file.

#include "converters/UnitFavorites.h"
#include "foundation/AppContext.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace pk {

class UnitFavoriteSetViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString doneButtonTitle READ doneButtonTitle CONSTANT)
    // One {name, detail, icon, color} per category.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)

public:
    explicit UnitFavoriteSetViewController(QObject* parent = nullptr);
    explicit UnitFavoriteSetViewController(AppContext& context, QObject* parent = nullptr);

    QString title() const;
    QString doneButtonTitle() const;
    QVariantList rows() const;
    const UnitFavorites& favorites() const { return favorites_; }

    Q_INVOKABLE void viewWillAppear();
    Q_INVOKABLE void selectRow(int category);
    Q_INVOKABLE void doneButton();

signals:
    void rowsChanged();

private:
    AppContext& ctx_;
    UnitFavorites favorites_;
};

}  // namespace pk
