#include "DaysUntilViews.h"

#include "EventEdit.h"

#include "foundation/Strings.h"

#include <algorithm>

namespace pk {

namespace {
int g_page = 0;
// Named apart from QObject::tr, which member functions would reach first.
QString text(const char* key) { return QString::fromStdString(Strings::tr("common", key)); }
}  // namespace

DaysUntilEventsView::DaysUntilEventsView(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context), doc_(DaysUntilDocument::shared(context)) {
    connect(doc_.get(), &DaysUntilDocument::changed, this, &DaysUntilEventsView::rowsChanged);
    connect(doc_.get(), &DaysUntilDocument::ticked, this, [this] {
        ++tick_;
        emit clockTickChanged();
    });
}

QString DaysUntilEventsView::daysLabel() const { return text("Days"); }
QString DaysUntilEventsView::hoursLabel() const { return text("Hours"); }
QString DaysUntilEventsView::minsLabel() const { return text("Mins"); }
QString DaysUntilEventsView::secsLabel() const { return text("Secs"); }

QVariantMap DaysUntilEventsView::countdown(int section, int row, int /*tick*/) const {
    return doc_->countdown(section, row);
}

void DaysUntilEventsView::openEvent(int section, int row) {
    if (!doc_->data().itemAt({row, section})) return;
    ctx_.host.pushScreen("EventEdit", true,
                         ScreenRequest{EventEdit::arguments(DaysUntilData::IndexPath{row, section}), {}});
}

DaysUntilTableViewController::DaysUntilTableViewController(QObject* parent)
    : DaysUntilTableViewController(AppContext::require("DaysUntilTableViewController"), parent) {}
DaysUntilTableViewController::DaysUntilTableViewController(AppContext& context, QObject* parent)
    : DaysUntilEventsView(context, parent) {}

DUPhotoTableViewController::DUPhotoTableViewController(QObject* parent)
    : DUPhotoTableViewController(AppContext::require("DUPhotoTableViewController"), parent) {}
DUPhotoTableViewController::DUPhotoTableViewController(AppContext& context, QObject* parent)
    : DaysUntilEventsView(context, parent) {}

DaysUntilPhotoSlideViewController::DaysUntilPhotoSlideViewController(QObject* parent)
    : DaysUntilPhotoSlideViewController(AppContext::require("DaysUntilPhotoSlideViewController"), parent) {}
DaysUntilPhotoSlideViewController::DaysUntilPhotoSlideViewController(AppContext& context, QObject* parent)
    : DaysUntilEventsView(context, parent) {}

int DaysUntilPhotoSlideViewController::currentPage() const {
    const int count = static_cast<int>(doc_->data().hasPhotos().size());
    return count == 0 ? 0 : std::clamp(g_page, 0, count - 1);
}

void DaysUntilPhotoSlideViewController::setCurrentPage(int page) {
    if (page == g_page) return;
    g_page = page;
    emit currentPageChanged();
}

void DaysUntilPhotoSlideViewController::resetPage() { g_page = 0; }

}  // namespace pk
