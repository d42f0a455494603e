#pragma once
// Customize Apps: the whole tool registry (hidden entries too, completed with every tool kind it
// lacks), always reorderable; a tap shows or hides a tool, the detail button renames it, and
// "Reset to Default" brings back the default registry. Every accepted change is written at once.

#include "app/ToolRegistry.h"
#include "foundation/Lifetime.h"

#include "app/PasscodeGuard.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace pk {

struct AppContext;

class ToolBuilderViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // One map per entry: toolId, name, enabled, icon (theme picture path).
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)

public:
    static constexpr const char* RenameScreen = "ToolEditViewController";
    static constexpr const char* WebAppEditorScreen = "WebToolAddViewController";

    explicit ToolBuilderViewController(QObject* parent = nullptr);  // context: AppContext::current()
    explicit ToolBuilderViewController(AppContext& context, QObject* parent = nullptr);
    ~ToolBuilderViewController() override;

    QVariantList rows() const;
    const std::vector<ToolEntry>& entries() const { return entries_; }

    // Reads the file again (the default registry is built when it is missing) and completes it.
    Q_INVOKABLE void reload();
    Q_INVOKABLE void moveRow(int from, int to);
    // Shows or hides a tool; hiding the last shown one is refused with an alert.
    Q_INVOKABLE void toggleRow(int row);
    // A user web app opens the web-app editor on it; any other entry the Rename screen.
    Q_INVOKABLE void showDetail(int row);
    // The "Web Apps" button: the web-app editor, to add a new one.
    Q_INVOKABLE void addWebApp();
    // Asks, then replaces the file with the default registry.
    Q_INVOKABLE void resetToDefault();
    Q_INVOKABLE void done();
    Q_INVOKABLE QString tr(const QString& text) const;

signals:
    void rowsChanged();

private:
    bool write();
    bool hasFrontCamera() const;
    AppContext* ctx_;
    PasscodeGuard guard_;  // a screen of the Settings area
    std::unique_ptr<ToolRegistry> registry_;
    std::vector<ToolEntry> entries_;
    std::string iconStyle_ = "ST08";
    // Host callbacks (alerts, sheets, timers, motion) run only while this screen lives.
    Lifetime lifetime_;
};

}  // namespace pk
