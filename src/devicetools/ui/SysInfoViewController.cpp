#include "SysInfoViewController.h"

#include "foundation/CommonUI.h"
#include "foundation/NumberFormatter.h"
#include "foundation/Strings.h"

#include <cstdio>

namespace pk {

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }
std::string common(const std::string& key) { return Strings::tr("common", key); }
}  // namespace

SysInfoViewController::SysInfoViewController(QObject* parent)
    : SysInfoViewController(AppContext::require("SysInfoViewController"), parent) {}

SysInfoViewController::SysInfoViewController(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context) {}

SysInfoViewController::~SysInfoViewController() { removeTimer(); }

QString SysInfoViewController::title() const { return q(ctx_.nameForToolID(kToolID, common("System Info"))); }

QString SysInfoViewController::text(const QString& key) const { return q(common(key.toStdString())); }

void SysInfoViewController::loadView() {
    updateMemStat();
    if (timer_) return;
    timer_ = ctx_.host.startTimer(SystemUsage::kUpdateInterval, true,
                                  lifetime_.guard([this] { updateMemStat(); }));
    emit updatingChanged();
}

void SysInfoViewController::updateMemStat() {
    const NumberFormatter decimal = CommonUI::newDecimalFormatter(2, 2);
    const auto stats = ctx_.host.memoryStatistics();
    if (!stats) {
        std::fprintf(stderr, "host_statistics, error\n");
    } else {
        const MemoryFigures m = SystemUsage::memoryFigures(*stats);
        memory_[0] = q(SystemUsage::megabytesText(m.freeMB, decimal));
        memory_[1] = q(SystemUsage::megabytesText(m.wiredMB, decimal));
        memory_[2] = q(SystemUsage::megabytesText(m.activeMB, decimal));
        memory_[3] = q(SystemUsage::megabytesText(m.inactiveMB, decimal));
        memorySlices_ = {double(stats->freePages), double(stats->wiredPages), double(stats->activePages),
                         double(stats->inactivePages)};
        if (m.usage) SystemUsage::rememberMemoryUsage(*m.usage, ctx_.settings);
        emit memoryChanged();
    }
    if (const auto storage = ctx_.host.storageStatistics(ctx_.paths.home())) {
        const StorageFigures s = SystemUsage::storageFigures(*storage);
        storage_[0] = q(SystemUsage::gigabytesText(s.totalGB, decimal));
        storage_[1] = q(SystemUsage::gigabytesText(s.freeGB, decimal));
        storage_[2] = q(SystemUsage::gigabytesText(s.usedGB, decimal));
        storageSlices_ = {s.freeGB, s.usedGB};
        emit storageChanged();
    }
}

void SysInfoViewController::removeTimer() {
    if (!timer_) return;
    ctx_.host.cancelTimer(timer_);
    timer_ = 0;
    emit updatingChanged();
}

void SysInfoViewController::appsAction() { removeTimer(); }

}  // namespace pk
