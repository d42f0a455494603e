#pragma once
// The events of an open Days Until area, shared by its screens: the main screen rebuilds it on
// every appearance, the three views read their rows from it, the editor changes it. It also
// carries the one-second tick of the running countdowns.

#include "foundation/AppContext.h"
#include "planners/DaysUntilData.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <memory>
#include <optional>

namespace pk {

class DaysUntilDocument : public QObject {
    Q_OBJECT

public:
    explicit DaysUntilDocument(AppContext& context);

    // The document of the open area (made when none is open).
    static std::shared_ptr<DaysUntilDocument> shared(AppContext& context);

    // A new store over the file, prepared as on opening (nothing written); sets the badge.
    void rebuild();
    DaysUntilData& data() { return data_; }
    const DaysUntilData& data() const { return data_; }
    bool hasPhotos() const { return !data_.hasPhotos().empty(); }

    // One map per event: section, row, title, startText, endText ("" when the end is the start),
    // dday, ddayPast (the badge colour), endDday ("" unless ongoing with an end), countdown,
    // repeats, alert, photo (a file URL, "" without photo).
    QVariantMap rowMap(const PlistDict& event, int section, int row) const;
    // The list: a header map {header: true, text} before each non-empty section, then its rows.
    QVariantList listRows() const;
    // The events with photos, in list order.
    QVariantList photoRows() const;
    // The countdown fields of an event now: days ("D-1"), hours, mins, secs.
    QVariantMap countdown(int section, int row) const;
    // Whether any event shows its countdown (the one thing on the list that changes by itself).
    bool showsCountdown() const;

    void tick() { emit ticked(); }

signals:
    void changed();
    void ticked();

private:
    AppContext& ctx_;
    DaysUntilData data_;
};

// "D%+d"
QString ddayText(long long days);

}  // namespace pk
