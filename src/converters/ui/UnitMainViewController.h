#pragma once
// The unit converter tool (tool ID 8): two tabs, "All Categories" and "Favorites", each a
// complete converter (UnitConverterViewControllerV2). The tool opens on the tab it was left on
// ("kDefaultUnitSelectedView"); only the tab in view listens for shakes.

#include "UnitConverterViewControllerV2.h"
#include "foundation/AppContext.h"
#include "foundation/ToolIds.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace pk {

class UnitMainViewController : public QObject {
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString editButtonTitle READ editButtonTitle CONSTANT)
    Q_PROPERTY(int selectedTab READ selectedTab WRITE selectTab NOTIFY selectedTabChanged)
    Q_PROPERTY(pk::UnitConverterViewControllerV2* allCategories READ allCategories CONSTANT)
    Q_PROPERTY(pk::UnitConverterViewControllerV2* favorites READ favorites CONSTANT)
    Q_PROPERTY(pk::UnitConverterViewControllerV2* currentTab READ currentTab NOTIFY selectedTabChanged)

public:
    static constexpr int kToolID = ToolIds::Unit;
    static constexpr const char* kSelectedViewKey = "kDefaultUnitSelectedView";

    explicit UnitMainViewController(QObject* parent = nullptr);
    explicit UnitMainViewController(AppContext& context, QObject* parent = nullptr);
    ~UnitMainViewController() override;

    static void registerDefaults(AppContext& context);

    // For demonstrations such as the screenshot tour: 12 inches to centimeters on the
    // "All Categories" tab, 12 feet to meters on "Favorites", and the tool open on `tab`.
    static void storeSample(AppContext& context, int tab);

    QString title() const;
    QString editButtonTitle() const;
    int selectedTab() const { return selectedTab_; }
    UnitConverterViewControllerV2* allCategories() const { return tabs_[0]; }
    UnitConverterViewControllerV2* favorites() const { return tabs_[1]; }
    UnitConverterViewControllerV2* currentTab() const { return tabs_[selectedTab_]; }

    // A tab selected by the user: remembered at once; that tab comes into view.
    Q_INVOKABLE void selectTab(int index);
    // The tool's screen comes on top (opened, or back from the favourites editor) / goes.
    Q_INVOKABLE void viewWillAppear();
    Q_INVOKABLE void viewWillDisappear();

signals:
    void selectedTabChanged();

private:
    AppContext& ctx_;
    UnitConverterViewControllerV2* tabs_[2];
    int selectedTab_ = 0;
};

}  // namespace pk
