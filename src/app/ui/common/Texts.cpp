#include "Texts.h"

#include "foundation/RegionTime.h"
#include "foundation/Strings.h"

namespace pk {

QString Texts::tr(const QString& key) const { return trIn(QStringLiteral("common"), key); }

QString Texts::trIn(const QString& table, const QString& key) const {
    return QString::fromStdString(Strings::tr(table.toStdString(), key.toStdString()));
}

QString Texts::shortTime(double instant) const {
    return QString::fromStdString(RegionTime::shortTime(instant));
}

}  // namespace pk
