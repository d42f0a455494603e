#pragma once
// The favourites editor's unit list for one category: every unit of the category, favourites
// checked. A tap adds the unit at the end of the list or removes it; at least two stay (the
// alert says so and the mark stays). The file is written after each change.

#include "converters/UnitFavorites.h"
#include "foundation/AppContext.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace pk {

class UnitFavoritesItemSetViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString doneButtonTitle READ doneButtonTitle CONSTANT)
    Q_PROPERTY(int category READ category CONSTANT)
    // One {name, checked} per unit of the category, in table order.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)

public:
    // From QML: the category the screen was opened with (arguments()).
    explicit UnitFavoritesItemSetViewController(QObject* parent = nullptr);
    UnitFavoritesItemSetViewController(AppContext& context, int category, QObject* parent = nullptr);

    // The arguments the category list opens the screen with, and the category read back.
    static PlistDict arguments(int category);
    static int categoryFrom(const ScreenRequest& request);

    QString title() const;
    QString doneButtonTitle() const;
    int category() const { return category_; }
    QVariantList rows() const;
    const UnitFavorites& favorites() const { return favorites_; }
    bool isChecked(int unit) const { return favorites_.contains(category_, unit); }

    Q_INVOKABLE void selectRow(int unit);
    Q_INVOKABLE void doneButton();

signals:
    void rowsChanged();

private:
    AppContext& ctx_;
    int category_;
    UnitFavorites favorites_;
};

}  // namespace pk
