#pragma once
// The string tables and the region's time style for QML pieces that belong to no one screen
// (the tool screen frame, the status bar): Texts.tr("Apps"), Texts.shortTime(seconds).

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace pk {

class Texts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit Texts(QObject* parent = nullptr) : QObject(parent) {}
    // The text of `key` in the "common" table.
    Q_INVOKABLE QString tr(const QString& key) const;
    // The text of `key` in another table.
    Q_INVOKABLE QString trIn(const QString& table, const QString& key) const;
    // An instant (seconds since 1970-01-01 UTC) as the region writes a time of day.
    Q_INVOKABLE QString shortTime(double instant) const;
};

}  // namespace pk
