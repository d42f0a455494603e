#pragma once
// The root screen and centre of the application: start-up state and version rules, the tool
// registry's in-memory copy, opening tools by ID, and the life-cycle rules of the main screen.

#include "app/AppContext.h"
#include "app/ToolRegistry.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <memory>

namespace pk {

class MainViewController : public QObject {
    Q_OBJECT
    Q_PROPERTY(QVariantList tools READ tools NOTIFY toolsChanged)
    Q_PROPERTY(int currentToolID READ currentToolID NOTIFY currentToolChanged)

public:
    // Return codes: why the main screen is shown again.
    enum ExitCode { ExitFromSettings = 0, ExitNormal = 1, ExitJustCreated = 5, ExitPasscodeShown = 6 };

    // `init`: version rules and start-up state.
    explicit MainViewController(AppContext& context, QObject* parent = nullptr);
    ~MainViewController() override;

    // ---- start-up --------------------------------------------------------------------------
    void viewDidLoad();
    void initInBackground();
    Q_INVOKABLE void viewDidAppear();
    void alertNewFeature();

    // ---- life cycle ------------------------------------------------------------------------
    void applicationDidBecomeActive();
    void applicationWillResignActive();
    void applicationDidEnterBackground();

    // ---- registry and tools ----------------------------------------------------------------
    void readFromFile();
    void loadToolsconf();
    std::string getDataPath() const;
    int indexForToolID(std::int64_t toolId) const;
    std::optional<std::string> nameForToolID(std::int64_t toolId) const;
    std::string getToolName() const;
    Q_INVOKABLE void switchTool(int buttonIndex);
    Q_INVOKABLE void switchToolWithToolID(int toolId);
    bool loadToolViewWithToolID(std::int64_t toolId, bool animated);
    void loadDashboard();
    Q_INVOKABLE void enterSettings();
    // The front end reports that the open tool's screen was left (popped).
    Q_INVOKABLE void toolScreenClosed();

    // ---- state -----------------------------------------------------------------------------
    const std::string& osVersion() const { return osVersion_; }
    const std::string& bundleVersion() const { return bundleVersion_; }
    const std::string& lastRunVersion() const { return lastRunVersion_; }
    bool isLoading() const { return isLoading_; }
    int exitCode() const { return exitCode_; }
    int currentToolID() const { return static_cast<int>(currentToolID_); }
    int currentToolIndex() const { return currentToolIndex_; }
    const std::string& activeScreen() const { return activeScreen_; }
    const ToolRegistry& registry() const { return *registry_; }
    ToolRegistry::Environment registryEnvironment() const;
    QVariantList tools() const;
    // Web-app page of the themed springboard (set by the springboard).
    std::vector<ToolEntry> webAppsArray;
    std::string springboardStyle() const;

signals:
    void toolsChanged();
    void currentToolChanged();

private:
    bool openTool(std::int64_t toolId, bool animated);
    void releaseActiveTool();

    AppContext& ctx_;
    std::unique_ptr<ToolRegistry> registry_;
    std::string osVersion_, bundleVersion_, lastRunVersion_;
    bool isLoading_ = true;
    bool isDefaultAppResolved_ = false;
    bool isDashboardResolved_ = false;
    bool isAlertNewFeatureResolved_ = false;
    int exitCode_ = ExitJustCreated;
    std::int64_t currentToolID_ = -1;
    int currentToolIndex_ = -1;
    std::string activeScreen_;
    TimerId initTimer_ = 0;
};

}  // namespace pk
