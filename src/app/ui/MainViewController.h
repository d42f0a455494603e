#pragma once
// The root screen and centre of the application: start-up state and version rules, the tool
// registry's in-memory copy, opening tools by ID, the life-cycle rules of the main screen, and
// the springboard: its themed grid of icons, the designed pages of theme ST03, and the editing
// mode in which icons are dragged to a new place or deleted (MainViewControllerSpringboard.cpp,
// MainViewControllerIconMove.cpp).

#include "app/PasscodeGuard.h"
#include "app/SpringboardLayout.h"
#include "app/SpringboardTheme.h"
#include "app/ToolRegistry.h"
#include "app/ui/SpringboardButtonModel.h"
#include "foundation/AppContext.h"
#include "foundation/Lifetime.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <memory>

namespace pk {

class MainViewController : public QObject, public CheckPasscodeDelegate {
    Q_OBJECT
    Q_PROPERTY(QVariantList tools READ tools NOTIFY toolsChanged)
    Q_PROPERTY(int currentToolID READ currentToolID NOTIFY currentToolChanged)

    // ---- the springboard, for the view --------------------------------------------------------
    Q_PROPERTY(QObject* buttons READ buttonModel CONSTANT)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY springboardChanged)
    Q_PROPERTY(bool pageIndicatorVisible READ pageIndicatorVisible NOTIFY springboardChanged)
    Q_PROPERTY(double contentWidth READ contentWidth NOTIFY springboardChanged)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)
    Q_PROPERTY(bool editing READ isLayoutEditingMode NOTIFY editingChanged)
    Q_PROPERTY(int draggedButton READ draggedButton NOTIFY editingChanged)
    Q_PROPERTY(QString rightButtonTitle READ rightButtonTitle NOTIFY editingChanged)
    Q_PROPERTY(int rightButtonFontSize READ rightButtonFontSize NOTIFY springboardChanged)
    Q_PROPERTY(bool rightButtonBold READ rightButtonBold NOTIFY springboardChanged)
    Q_PROPERTY(QString springboardStyleName READ springboardStyleName NOTIFY springboardChanged)
    Q_PROPERTY(QString backgroundPicture READ backgroundPicture NOTIFY springboardChanged)
    Q_PROPERTY(QString buttonPicture READ buttonPicture NOTIFY springboardChanged)
    Q_PROPERTY(QString buttonPressedPicture READ buttonPressedPicture NOTIFY springboardChanged)
    Q_PROPERTY(bool darkButtonText READ darkButtonText NOTIFY springboardChanged)
    Q_PROPERTY(bool showsLogo READ showsLogo NOTIFY springboardChanged)
    Q_PROPERTY(QString logoPicture READ logoPicture NOTIFY springboardChanged)
    Q_PROPERTY(QString title READ title NOTIFY springboardChanged)
    Q_PROPERTY(bool darkInfoButton READ darkInfoButton NOTIFY springboardChanged)
    Q_PROPERTY(bool darkLabels READ darkLabels NOTIFY springboardChanged)
    Q_PROPERTY(bool designedPages READ designedPages NOTIFY springboardChanged)
    Q_PROPERTY(QVariantList designedItems READ designedItems NOTIFY springboardChanged)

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

    // ---- springboard: building and the main screen's buttons -------------------------------
    Q_INVOKABLE void buildSpringBoardView();
    // In editing mode leaves it, otherwise opens Settings.
    Q_INVOKABLE void rightButton();
    Q_INVOKABLE void infoAction();
    Q_INVOKABLE void pageControlValueChanged(int page);
    Q_INVOKABLE void scrollViewWillBeginDragging();
    Q_INVOKABLE void scrollViewDidScroll(double offsetX);
    // The paged area's height in points: a taller one holds more rows per page.
    Q_INVOKABLE void setAreaHeight(double height);
    Q_INVOKABLE void scrollViewDidEndDecelerating();
    // Theme ST03: a designed button (by tag), a special icon, a web app (tag 22000 + k).
    Q_INVOKABLE void designedButtonTapped(int tag);
    Q_INVOKABLE void iGoogleAndYahoo(int tag);
    Q_INVOKABLE void webAppSelected(int tag);
    // The erase sound that calculators play when a shake clears their input.
    void playErasingSound();

    // ---- springboard: touches on an icon (by button id) -----------------------------------
    Q_INVOKABLE void touchDown(int buttonId);
    Q_INVOKABLE void touchMoved(int buttonId, double x, double y);  // springboard coordinates
    Q_INVOKABLE void touchUpInside(int buttonId);                   // a tap
    Q_INVOKABLE void touchUpOutside(int buttonId);
    Q_INVOKABLE void touchCancelled(int buttonId);
    Q_INVOKABLE void deleteTool(int buttonId);  // the delete badge

    // ---- springboard: editing mode ---------------------------------------------------------
    void enterEditingMode(int buttonId);
    void exitEditingMode();
    // Ends the current drag: the icon shrinks back, wiggles again, every icon goes to its place.
    void releaseButton();
    // Lays out every icon at its grid place except the one being dragged.
    void setButtonFrame();
    int getToolIndexByPoint(double x, double y) const;
    bool saveToolsConf();

    // ---- springboard state -----------------------------------------------------------------
    SpringboardButtonModel* buttonModel() const { return buttons_.get(); }
    const std::vector<int>& toolbuttons() const { return toolbuttons_; }  // button ids in registry order
    int buttonIdAt(int position) const;
    int positionOfButton(int buttonId) const;
    const SpringboardLayout& layout() const { return layout_; }
    const ThemeChoice& theme() const { return theme_; }
    bool isLayoutEditingMode() const { return isLayoutEditingMode_; }
    bool longPressPending() const { return moveStartTimer_ != 0; }
    int draggedButton() const { return buttonSelected_; }
    int previousButtonIndex() const { return previousButtonIndex_; }
    int pageCount() const { return pageCount_; }
    int rowsPerPage() const { return layout_.rows(); }
    bool pageIndicatorVisible() const { return pageCount_ > 1; }
    double contentWidth() const { return pageCount_ * SpringboardLayout::kPageWidth; }
    int currentPage() const { return currentPage_; }
    QString rightButtonTitle() const;
    int rightButtonFontSize() const;
    bool rightButtonBold() const;
    QString springboardStyleName() const { return QString::fromStdString(theme_.springboard); }
    QString backgroundPicture() const;
    QString buttonPicture() const;
    QString buttonPressedPicture() const;
    bool darkButtonText() const;
    bool showsLogo() const;
    QString logoPicture() const;
    QString title() const;
    bool darkInfoButton() const;
    bool darkLabels() const;
    bool designedPages() const { return theme_.springboard == "ST03"; }
    QVariantList designedItems() const { return designedItems_; }

    // ---- life cycle ------------------------------------------------------------------------
    void applicationDidBecomeActive();
    void applicationWillResignActive();
    void applicationDidEnterBackground();

    // ---- the start-up passcode -------------------------------------------------------------
    // Opens the start-up passcode screen when the passcode is owed; returns whether it did.
    bool checkUserPasscodeStart();
    // Answers the start-up screen (tag 7) only.
    bool verifyPasscode(const std::string& text, int tag) override;
    bool passcodeValid() const { return passcodeValid_; }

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
    std::vector<int> webAppsRegistryIndexes;  // each web app's position in the registry
    std::string springboardStyle() const;

signals:
    void toolsChanged();
    void currentToolChanged();
    void springboardChanged();
    void currentPageChanged();
    void editingChanged();

private:
    bool openTool(std::int64_t toolId, bool animated);
    void releaseActiveTool();
    void cleanToolAndSpringboard();
    void cancelLongPress();
    void inflateButton(int buttonId);
    void setCurrentPage(int page);
    void updatePageCount();
    void startUpCheckClosed(bool valid);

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

    // springboard
    std::unique_ptr<SpringboardButtonModel> buttons_;
    std::vector<int> toolbuttons_;
    ThemeChoice theme_;
    double areaHeight_ = SpringboardLayout::kAreaHeight;
    SpringboardLayout layout_{"ST08"};
    QVariantList designedItems_;
    int nextButtonId_ = 1;
    int pageCount_ = 1;
    int currentPage_ = 0;
    bool isLayoutEditingMode_ = false;
    TimerId moveStartTimer_ = 0;
    int buttonSelected_ = -1;       // id of the icon being dragged, -1 when none
    int previousButtonIndex_ = -1;  // its current position
    bool scrollStarted_ = false;
    TimerId pageTurnTimer_ = 0;   // a page turn is under way
    bool passcodeValid_ = false;  // the start-up screen's result flag
    // Host callbacks (alerts, sheets, timers, motion) run only while this screen lives.
    Lifetime lifetime_;
};

}  // namespace pk
