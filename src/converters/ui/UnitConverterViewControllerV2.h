#pragma once
// One tab of the unit converter. Mode 0 ("All Categories") offers every unit of the chosen
// category on its wheels; mode 1 ("Favorites") only the category's favourites, in the order
// they were added, so a wheel row is a position in the favourites list.
//
// The tab remembers its category, every category's last unit pair and the input in its own
// state file, rewritten after every result; the input text is also kept in the settings store,
// shared by both tabs. Values are typed on the number pad (a tap on the input starts at 0) and a
// shake clears the input while the setting allows it.

#include "converters/UnitConverterState.h"
#include "converters/UnitFavorites.h"
#include "foundation/AppContext.h"
#include "foundation/NumberFormatter.h"
#include "numpad/ShakeToClear.h"
#include "numpad/ui/ANumPadViewController.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace pk {

class UnitConverterViewControllerV2 : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A tab of UnitMainViewController")

    Q_PROPERTY(int operationMode READ operationMode CONSTANT)
    Q_PROPERTY(QString tabTitle READ tabTitle CONSTANT)
    Q_PROPERTY(QString tabIcon READ tabIcon CONSTANT)
    Q_PROPERTY(pk::ANumPadViewController* numPad READ numPad CONSTANT)
    // The heading (category name; "from ➤ to"), the two rows' short names and texts.
    Q_PROPERTY(QString categoryName READ categoryName NOTIFY textsChanged)
    Q_PROPERTY(QString unitPairText READ unitPairText NOTIFY textsChanged)
    Q_PROPERTY(QString fromShortName READ fromShortName NOTIFY textsChanged)
    Q_PROPERTY(QString toShortName READ toShortName NOTIFY textsChanged)
    Q_PROPERTY(QString inputText READ inputText NOTIFY textsChanged)
    Q_PROPERTY(QString resultText READ resultText NOTIFY textsChanged)
    // Selection: the category and the rows of the "from" and "to" wheels.
    Q_PROPERTY(int currentCategory READ currentCategory NOTIFY selectionChanged)
    Q_PROPERTY(int from READ from NOTIFY selectionChanged)
    Q_PROPERTY(int to READ to NOTIFY selectionChanged)
    // The unit wheels' rows (translated names), as last reloaded; the category wheel's rows as
    // {name, icon, color, picture}.
    Q_PROPERTY(QStringList unitRows READ unitRows NOTIFY unitWheelsReloaded)
    Q_PROPERTY(QVariantList categoryRows READ categoryRows CONSTANT)
    // The wheel area shows the category wheel (true) or the unit wheels.
    Q_PROPERTY(bool showingCategories READ showingCategories NOTIFY showingCategoriesChanged)
    Q_PROPERTY(QString categoriesButtonTitle READ categoriesButtonTitle CONSTANT)
    Q_PROPERTY(QString unitsButtonTitle READ unitsButtonTitle CONSTANT)

public:
    enum Mode { AllCategories = 0, Favorites = 1 };
    static constexpr const char* kLastInputKey = "keyUnitConverterLastInputValue";
    static constexpr int kMaximumInputFractionDigits = 15;
    static constexpr int kMaximumResultFractionDigits = 9;
    static constexpr int kPadFractionDigits = 10;

    // Builds the tab: reads the favourites (mode 1) and the state, shows the result.
    UnitConverterViewControllerV2(AppContext& context, int mode, QObject* parent = nullptr);
    ~UnitConverterViewControllerV2() override;

    // The picture names of the category wheel's rows, in category order, and the glyphs of the
    // icon font drawn for them.
    static const char* iconPath(int category);
    static const char* iconGlyph(int category);
    static const char* iconColor(int category);

    int operationMode() const { return mode_; }
    QString tabTitle() const;
    QString tabIcon() const;
    ANumPadViewController* numPad() const { return numPad_; }
    QString categoryName() const { return categoryName_; }
    QString unitPairText() const { return unitPairText_; }
    QString fromShortName() const { return fromShort_; }
    QString toShortName() const { return toShort_; }
    QString inputText() const { return input_; }
    QString resultText() const { return result_; }
    int currentCategory() const { return currentCategory_; }
    int from() const { return from_; }
    int to() const { return to_; }
    QStringList unitRows() const { return unitRows_; }
    QVariantList categoryRows() const;
    bool showingCategories() const { return showingCategories_; }
    QString categoriesButtonTitle() const;
    QString unitsButtonTitle() const;
    const UnitConverterState& state() const { return state_; }
    const UnitFavorites& favorites() const { return favorites_; }
    const ShakeToClear& shake() const { return *shake_; }
    // The unit index a wheel row stands for in the current category.
    int unitForRow(int row) const;
    // The number of rows of the unit wheels (favourites: the list's length).
    int rowCount() const;

    // ---- the operations of the screen ---------------------------------------------------------
    Q_INVOKABLE void showResult();
    Q_INVOKABLE void readDataFromFile();
    Q_INVOKABLE void writeDataToFile();
    Q_INVOKABLE void adjustFromAndTo();
    Q_INVOKABLE void loadFavorites();
    std::string getDataPath() const;
    Q_INVOKABLE void swapButton();
    Q_INVOKABLE void viewCategory();
    Q_INVOKABLE void viewUnits();
    Q_INVOKABLE void editAction();
    Q_INVOKABLE void appsAction();
    Q_INVOKABLE void enableAccelerometer();
    Q_INVOKABLE void disableAccelerometer();
    // A row picked on the category wheel / on unit wheel 0 ("from") or 1 ("to").
    Q_INVOKABLE void selectCategory(int category);
    Q_INVOKABLE void selectUnit(int component, int row);
    // A touch on the input field (and the margin around it): a new value starting at 0.
    Q_INVOKABLE void tapInput();
    // A touch anywhere else: the pad goes.
    Q_INVOKABLE void touchOutside();
    // The tab comes into view (favourites: re-reads its files and reloads its wheels).
    Q_INVOKABLE void viewWillAppear();
    Q_INVOKABLE void viewWillDisappear();
    // The shake's clear action.
    void clearInput();

    // For demonstrations such as the screenshot tour: the next tab built opens on the category
    // wheel.
    static void setOpenOnCategoryWheel(bool on);

signals:
    void textsChanged();
    void selectionChanged();
    void unitWheelsReloaded();
    void showingCategoriesChanged();

private:
    void setInput(const QString& text);
    void reloadUnitWheels();
    void installPad();
    QString unitText(int unit) const;

    AppContext& ctx_;
    const int mode_;
    UnitConverterState state_;
    UnitFavorites favorites_;
    NumberFormatter inputFormatter_;
    NumberFormatter resultFormatter_;
    ANumPadViewController* numPad_;
    std::unique_ptr<ShakeToClear> shake_;
    int currentCategory_ = 1;
    int from_ = 0;
    int to_ = 0;
    QString input_ = QStringLiteral("0");
    QString result_ = QStringLiteral("0");
    QString categoryName_, unitPairText_, fromShort_, toShort_;
    QStringList unitRows_;
    bool showingCategories_ = false;
};

}  // namespace pk
