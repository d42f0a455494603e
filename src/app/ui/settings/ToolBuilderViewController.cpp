#include "app/ui/settings/ToolBuilderViewController.h"

#include "app/SpringboardTheme.h"
#include "app/ui/settings/ToolEditViewController.h"
#include "app/ui/webapps/WebToolAddViewController.h"
#include "foundation/AppContext.h"
#include "foundation/ScreenCatalog.h"
#include "foundation/Strings.h"

#include <QVariantMap>
#include <algorithm>

namespace pk {

ToolBuilderViewController::ToolBuilderViewController(QObject* parent)
    : ToolBuilderViewController(AppContext::require("ToolBuilderViewController"), parent) {}

ToolBuilderViewController::ToolBuilderViewController(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(&context),
      guard_(context.host, context.settings, context.build.passphrase, "ToolBuilderViewController"),
      registry_(std::make_unique<ToolRegistry>(context.dataPath("toolsconf.db"), context.settings)) {
    reload();
    guard_.viewWillAppear();  // first showing: the area may ask for the passcode
}

ToolBuilderViewController::~ToolBuilderViewController() = default;

bool ToolBuilderViewController::hasFrontCamera() const { return ctx_->host.hasFrontCamera(); }

void ToolBuilderViewController::reload() {
    iconStyle_ = ThemeChoice::fromSettings(ctx_->settings).springboard;
    auto list = registry_->readFile();
    if (!list) {
        registry_->buildDefaultRegistry(hasFrontCamera());
        list = registry_->readFile();
        if (!list) list = ToolRegistry::defaultRegistry(hasFrontCamera());
    }
    // The completion reaches the file only with the user's next change.
    entries_ = ToolRegistry::completedWithMissingKinds(std::move(*list), hasFrontCamera());
    emit rowsChanged();
}

QVariantList ToolBuilderViewController::rows() const {
    QVariantList out;
    for (const auto& e : entries_) {
        QVariantMap m;
        m["toolId"] = qint64(e.toolId);
        m["name"] = QString::fromStdString(e.name);
        m["enabled"] = e.isEnabled();
        m["icon"] = QString::fromStdString(
            SpringboardTheme::toolIconPath(iconStyle_, ToolRegistry::iconName(e.toolId)));
        out.push_back(m);
    }
    return out;
}

bool ToolBuilderViewController::write() { return registry_->writeFile(entries_); }

void ToolBuilderViewController::moveRow(int from, int to) {
    const int n = int(entries_.size());
    if (from < 0 || from >= n || to < 0 || to >= n || from == to) return;
    ToolEntry moving = std::move(entries_[size_t(from)]);
    entries_.erase(entries_.begin() + from);
    entries_.insert(entries_.begin() + to, std::move(moving));
    write();
    emit rowsChanged();
}

void ToolBuilderViewController::toggleRow(int row) {
    if (row < 0 || row >= int(entries_.size())) return;
    ToolEntry& e = entries_[size_t(row)];
    if (e.isEnabled()) {
        const auto shown =
            std::count_if(entries_.begin(), entries_.end(), [](const ToolEntry& t) { return t.isEnabled(); });
        if (shown <= 1) {
            emit rowsChanged();  // the check mark comes back
            showInfoAlert(ctx_->host, Strings::tr("common", "Info"),
                          Strings::tr("common", "There must be at least one tool selected."),
                          Strings::tr("common", "OK"));
            return;
        }
        e.enabled = "NO";
    } else {
        e.enabled = "YES";
    }
    write();
    emit rowsChanged();
}

void ToolBuilderViewController::showDetail(int row) {
    if (row < 0 || row >= int(entries_.size())) return;
    if (entries_[size_t(row)].toolId == ToolIds::WebApp) {
        if (!ScreenCatalog::contains(WebAppEditorScreen)) return;
        WebToolAddViewController::prepare(entries_, row, true);
        ctx_->host.pushScreen(WebAppEditorScreen, true);
        return;
    }
    if (!ScreenCatalog::contains(RenameScreen)) return;
    ToolEditViewController::prepare(entries_, row);
    ctx_->host.pushScreen(RenameScreen, true);
}

void ToolBuilderViewController::addWebApp() {
    if (!ScreenCatalog::contains(WebAppEditorScreen)) return;
    WebToolAddViewController::prepare(entries_, -1, false);
    ctx_->host.pushScreen(WebAppEditorScreen, true);
}

void ToolBuilderViewController::resetToDefault() {
    ActionSheet sheet;
    sheet.destructiveButton = Strings::tr("common", "Reset to Default");
    sheet.cancelButton = Strings::tr("common", "Cancel");
    // The sheet may outlive the screen (the application can return to the springboard meanwhile).
    ctx_->host.showActionSheet(sheet, lifetime_.guard([this](int index) {
        if (index != 0) return;
        registry_->buildDefaultRegistry(hasFrontCamera());
        reload();
    }));
}

void ToolBuilderViewController::done() { ctx_->host.popScreen(true); }

QString ToolBuilderViewController::tr(const QString& text) const {
    return QString::fromStdString(Strings::tr("common", text.toStdString()));
}

}  // namespace pk
