#pragma once
// What the pCalendar screens share: their texts and the day colours as drawn.

#include "foundation/Strings.h"
#include "planners/BlossomData.h"

#include <QString>

namespace pk::blossom {

inline QString text(const std::string& key) { return QString::fromStdString(Strings::tr("common", key)); }
// "Dur %s days" with the cycle-length string.
QString durationText(const std::string& cycleLength);
// The colour as "#AARRGGBB" (alpha 0.8); "" for no colour.
QString colorName(BlossomDayColor color);
// The light grey of a neighbouring month's day without colour.
inline QString neighbourFill() { return QStringLiteral("#d5d5d5"); }

}  // namespace pk::blossom
