#pragma once
// One picture of the clock face (a digit, the colon, the date, a button): where it lies in the
// face, the picture it shows (and a flip card's lower half), and whether it shows. Each property
// tells only when its own value changes, so a tick redraws only the pictures that changed.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace pk {

class AlarmFacePiece : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the clock face")

    Q_PROPERTY(QString source READ source NOTIFY sourceChanged)
    Q_PROPERTY(QString down READ down NOTIFY downChanged)
    Q_PROPERTY(double x READ x NOTIFY geometryChanged)
    Q_PROPERTY(double y READ y NOTIFY geometryChanged)
    Q_PROPERTY(double w READ w NOTIFY geometryChanged)
    Q_PROPERTY(double h READ h NOTIFY geometryChanged)
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)

public:
    using QObject::QObject;

    const QString& source() const { return source_; }
    const QString& down() const { return down_; }
    double x() const { return x_; }
    double y() const { return y_; }
    double w() const { return w_; }
    double h() const { return h_; }
    bool visible() const { return visible_; }

    // Takes the new values; tells of those that differ from the shown ones.
    void set(const QString& source, const QString& down, double x, double y, double w, double h,
             bool visible);

signals:
    void sourceChanged();
    void downChanged();
    void geometryChanged();
    void visibleChanged();

private:
    QString source_, down_;
    double x_ = 0, y_ = 0, w_ = 0, h_ = 0;
    bool visible_ = false;
};

}  // namespace pk
