#include "AlarmFacePiece.h"

namespace pk {

void AlarmFacePiece::set(const QString& source, const QString& down, double x, double y, double w, double h,
                         bool visible) {
    const bool moved = x != x_ || y != y_ || w != w_ || h != h_;
    const bool newSource = source != source_, newDown = down != down_, shown = visible != visible_;
    x_ = x;
    y_ = y;
    w_ = w;
    h_ = h;
    if (newSource) source_ = source;
    if (newDown) down_ = down;
    visible_ = visible;
    // Told after every value is in, so a reader of one sees the others of the same tick.
    if (moved) emit geometryChanged();
    if (newSource) emit sourceChanged();
    if (newDown) emit downChanged();
    if (shown) emit visibleChanged();
}

}  // namespace pk
