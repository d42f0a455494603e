#pragma once
// The period data of an open pCalendar area, shared by its three screens: the calendar reads it
// when it opens, the list and the editor change it, and every change rebuilds the predictions
// and writes "blossomData.db" at once.

#include "foundation/AppContext.h"
#include "planners/BlossomData.h"

#include <QObject>

#include <memory>

namespace pk {

class BlossomDocument : public QObject {
    Q_OBJECT

public:
    explicit BlossomDocument(AppContext& context);

    // The document of the open area, or a newly read one (which becomes the open one).
    static std::shared_ptr<BlossomDocument> shared(AppContext& context);
    static std::shared_ptr<BlossomDocument> open(AppContext& context);

    // Reads the file; a readable one has its days normalised and its predictions rebuilt and
    // written back. A missing or unreadable file is no data (an unreadable one is left as it is
    // until the user saves a period).
    void read();
    BlossomData& data() { return data_; }
    const BlossomData& data() const { return data_; }
    // Rebuilds the predictions, writes the file and tells the screens.
    void makePrediction();
    std::string path() const { return ctx_.dataPath(BlossomData::kFileName); }
    std::int64_t currentOffset() const { return BlossomData::offsetFromGMT(ctx_.host.now()); }

signals:
    void changed();

private:
    AppContext& ctx_;
    BlossomData data_;
};

}  // namespace pk
