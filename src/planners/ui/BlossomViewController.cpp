#include "BlossomViewController.h"

#include "BlossomEditViewController.h"
#include "BlossomUi.h"
#include "calendar/MRKDateLib.h"
#include "foundation/MailExport.h"
#include "planners/BlossomHistoryCsv.h"

#include <QVariantMap>

namespace pk {

BlossomViewController::BlossomViewController(QObject* parent)
    : BlossomViewController(AppContext::require("BlossomViewController"),
                            BlossomDocument::shared(AppContext::require("BlossomViewController")), parent) {}

BlossomViewController::BlossomViewController(AppContext& context, std::shared_ptr<BlossomDocument> document,
                                             QObject* parent)
    : QObject(parent), ctx_(context), doc_(std::move(document)),
      guard_(context, "BlossomViewController", [this] { emit rowsChanged(); }) {
    connect(doc_.get(), &BlossomDocument::changed, this, &BlossomViewController::rowsChanged);
}

void BlossomViewController::viewWillAppear() { guard_.viewWillAppear(); }

QString BlossomViewController::title() const {
    return QString::fromStdString(
        ctx_.nameForToolID(PCalendarGuard::kToolId, Strings::tr("common", "pCalendar")));
}
QString BlossomViewController::doneTitle() const { return blossom::text("Done"); }
QString BlossomViewController::addTitle() const { return blossom::text("Add"); }
QString BlossomViewController::deleteTitle() const { return blossom::text("Delete"); }

QString BlossomViewController::header() const {
    if (!unlocked()) return {};
    return blossom::text(doc_->data().history.empty() ? "Tap Add button to enter new date"
                                                      : "Tap to edit dates");
}

QVariantList BlossomViewController::rows() const {
    QVariantList out;
    if (!unlocked()) return out;
    int i = 0;
    for (const auto& e : doc_->data().history) {
        // Alternating greys 0.2 and 0.055 at alpha 0.6.
        const QString background = i++ % 2 ? QStringLiteral("#990e0e0e") : QStringLiteral("#99333333");
        out.push_back(QVariantMap{{"recorded", e.isInput()},
                                  {"dateText", QString::fromStdString(MRKDateLib::stringFromDate(e.start))},
                                  {"durationText", blossom::durationText(e.cycleLength)},
                                  {"background", background}});
    }
    return out;
}

int BlossomViewController::scrollToRow() const {
    if (!unlocked()) return -1;
    const int n = static_cast<int>(doc_->data().history.size());
    return n > kRowsBeforeScrolling ? n - 1 : -1;
}

void BlossomViewController::addButton() {
    if (!unlocked()) return;
    ctx_.host.pushScreen("BlossomEditViewController", true,
                         ScreenRequest{BlossomEditViewController::arguments(-1), {}});
}

void BlossomViewController::exportButton() {
    if (!unlocked()) return;
    composeMailOrTell(ctx_.host, [&] {
        const std::string text = BlossomHistoryCsv::write(doc_->data());
        MailMessage mail;
        mail.subject = title().toStdString();
        mail.attachments.push_back(
            {Bytes(text.begin(), text.end()), BlossomHistoryCsv::kMimeType, BlossomHistoryCsv::kFileName});
        return mail;
    });
}

void BlossomViewController::selectRow(int row) {
    if (!unlocked()) return;
    if (row < 0 || row >= static_cast<int>(doc_->data().history.size())) return;
    ctx_.host.pushScreen("BlossomEditViewController", true,
                         ScreenRequest{BlossomEditViewController::arguments(row), {}});
}

bool BlossomViewController::canDeleteRow(int row) const {
    if (!unlocked()) return false;
    const auto& h = doc_->data().history;
    return row >= 0 && row < static_cast<int>(h.size()) && h[static_cast<size_t>(row)].isInput();
}

void BlossomViewController::deleteRow(int row) {
    if (!canDeleteRow(row)) return;
    auto& h = doc_->data().history;
    h.erase(h.begin() + row);
    doc_->makePrediction();
}

}  // namespace pk
