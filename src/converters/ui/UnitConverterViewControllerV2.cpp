#include "UnitConverterViewControllerV2.h"

#include "converters/UnitConversion.h"
#include "foundation/CommonUI.h"
#include "foundation/Strings.h"

#include <QVariantMap>

#include <cstdio>

namespace pk {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
QString unitTr(std::string_view key) { return q(Strings::tr("unit", std::string(key))); }

bool openOnCategoryWheel = false;

constexpr const char* kIconPaths[UnitConversion::kCategoryCount] = {
    "icon_angle",  "icon_area",        "icon_bits", "icon_cooking", "icon_density", "icon_electric",
    "icon_energy", "icon_force",       "icon_fuel", "icon_length",  "icon_power",   "icon_pressure",
    "icon_speed",  "icon_temperature", "icon_time", "icon_volume",  "icon_weight",
};
// Drawn with the Material Icons font.
constexpr const char* kIconGlyphs[UnitConversion::kCategoryCount] = {
    "architecture",
    "square_foot",
    "memory",
    "soup_kitchen",
    "opacity",
    "bolt",
    "local_fire_department",
    "fitness_center",
    "local_gas_station",
    "straighten",
    "power",
    "compress",
    "speed",
    "thermostat",
    "schedule",
    "local_drink",
    "scale",
};

// The tile colour behind each category's icon.
constexpr const char* kIconColors[UnitConversion::kCategoryCount] = {
    "#ff9500", "#34c759", "#5856d6", "#ff6b3d", "#30b0c7", "#f5a623", "#ff3b30", "#a2845e", "#ff2d55",
    "#007aff", "#af52de", "#5ac8fa", "#ff9f0a", "#e8453c", "#0a84ff", "#32ade6", "#636366",
};

}  // namespace

UnitConverterViewControllerV2::UnitConverterViewControllerV2(AppContext& context, int mode, QObject* parent)
    : QObject(parent), ctx_(context), mode_(mode == AllCategories ? AllCategories : Favorites),
      state_(mode_ == AllCategories ? UnitConverterState::AllUnits : UnitConverterState::Favorites),
      inputFormatter_(CommonUI::newDecimalFormatter(0, kMaximumInputFractionDigits)),
      resultFormatter_(CommonUI::newDecimalFormatter(0, kMaximumResultFractionDigits)),
      numPad_(new ANumPadViewController(context, this)) {
    resultFormatter_.setUsesGroupingSeparator(true);
    shake_ = std::make_unique<ShakeToClear>(ctx_, [this] { clearInput(); });
    if (mode_ == Favorites) loadFavorites();
    // The view is built: the stored state, the wheels, the result, then the pad.
    readDataFromFile();
    reloadUnitWheels();
    showResult();
    installPad();
    if (openOnCategoryWheel) {
        openOnCategoryWheel = false;
        showingCategories_ = true;
    }
}

UnitConverterViewControllerV2::~UnitConverterViewControllerV2() {
    disableAccelerometer();
    numPad_->setDelegate({});
    numPad_->setLabel(std::nullopt);
}

void UnitConverterViewControllerV2::setOpenOnCategoryWheel(bool on) { openOnCategoryWheel = on; }

const char* UnitConverterViewControllerV2::iconPath(int category) {
    return UnitConversion::isCategory(category) ? kIconPaths[category] : "";
}

const char* UnitConverterViewControllerV2::iconGlyph(int category) {
    return UnitConversion::isCategory(category) ? kIconGlyphs[category] : "";
}

const char* UnitConverterViewControllerV2::iconColor(int category) {
    return UnitConversion::isCategory(category) ? kIconColors[category] : "#8e8e93";
}

// ---- texts -----------------------------------------------------------------------------------

QString UnitConverterViewControllerV2::tabTitle() const {
    return mode_ == AllCategories ? unitTr("All Categories") : q(Strings::tr("common", "Favorites"));
}

QString UnitConverterViewControllerV2::tabIcon() const {
    return mode_ == AllCategories ? QStringLiteral("apps") : QStringLiteral("star");
}

QString UnitConverterViewControllerV2::categoriesButtonTitle() const { return unitTr("Categories"); }
QString UnitConverterViewControllerV2::unitsButtonTitle() const { return unitTr("Units"); }

QVariantList UnitConverterViewControllerV2::categoryRows() const {
    QVariantList rows;
    for (int c = 0; c < UnitConversion::categoryCount(); ++c)
        rows.append(QVariantMap{{"name", unitTr(UnitConversion::categoryName(c))},
                                {"icon", QString::fromLatin1(kIconGlyphs[c])},
                                {"color", QString::fromLatin1(kIconColors[c])},
                                {"picture", QString::fromLatin1(kIconPaths[c])}});
    return rows;
}

QString UnitConverterViewControllerV2::unitText(int unit) const {
    return unitTr(UnitConversion::unitName(currentCategory_, unit));
}

// ---- rows and units --------------------------------------------------------------------------

int UnitConverterViewControllerV2::rowCount() const {
    if (mode_ == Favorites) return static_cast<int>(favorites_.list(currentCategory_).size());
    return UnitConversion::unitCount(currentCategory_);
}

int UnitConverterViewControllerV2::unitForRow(int row) const {
    if (mode_ == AllCategories) return row;
    const auto& list = favorites_.list(currentCategory_);
    return row >= 0 && row < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(row)] : 0;
}

void UnitConverterViewControllerV2::reloadUnitWheels() {
    QStringList rows;
    for (int r = 0; r < rowCount(); ++r) rows.append(unitText(unitForRow(r)));
    unitRows_ = rows;
    emit unitWheelsReloaded();
}

// ---- result ----------------------------------------------------------------------------------

void UnitConverterViewControllerV2::showResult() {
    const int fromUnit = unitForRow(from_);
    const int toUnit = unitForRow(to_);
    // Text the region's formatter cannot read converts as 0.
    const double value = inputFormatter_.parse(input_.toStdString()).value_or(0);
    // A conversion without a finite result (0 kilometers per liter in liters per 100 km) shows
    // a dash.
    const auto result = UnitConversion::convertInRange(currentCategory_, fromUnit, toUnit, value);
    result_ = result ? q(resultFormatter_.format(*result)) : QStringLiteral("\u2014");

    categoryName_ = unitTr(UnitConversion::categoryName(currentCategory_));
    unitPairText_ = unitText(fromUnit) + QStringLiteral(" \u27a4 ") + unitText(toUnit);
    fromShort_ =
        q(Strings::tr("unitShort", std::string(UnitConversion::unitName(currentCategory_, fromUnit))));
    toShort_ = q(Strings::tr("unitShort", std::string(UnitConversion::unitName(currentCategory_, toUnit))));
    emit textsChanged();

    state_.setPair(currentCategory_, from_, to_);
    state_.setCategoryAndInput(currentCategory_, input_.toStdString());
    writeDataToFile();
    ctx_.settings.setString(kLastInputKey, input_.toStdString());
    ctx_.settings.synchronize();
}

// ---- files -----------------------------------------------------------------------------------

std::string UnitConverterViewControllerV2::getDataPath() const {
    return ctx_.dataPath(UnitConverterState::fileName(state_.mode()));
}

void UnitConverterViewControllerV2::readDataFromFile() {
    state_ = UnitConverterState::loadOrCreate(state_.mode(), getDataPath());
    currentCategory_ = state_.category();
    const auto stored = ctx_.settings.objectForKey(kLastInputKey);
    setInput(stored && stored->isString() ? q(stored->asString()) : QStringLiteral("0"));
    const auto [from, to] = state_.pair(currentCategory_);
    from_ = from;
    to_ = to;
    adjustFromAndTo();
    emit selectionChanged();
}

void UnitConverterViewControllerV2::writeDataToFile() {
    if (!state_.write(getDataPath())) std::fprintf(stderr, "Write unit converter file failed!\n");
}

void UnitConverterViewControllerV2::adjustFromAndTo() {
    const int n = rowCount();
    if (from_ >= n) from_ = n - 1;
    if (to_ >= n) to_ = n - 1;
}

void UnitConverterViewControllerV2::loadFavorites() {
    favorites_ = UnitFavorites::loadOrCreate(ctx_.dataPath(UnitFavorites::kFileName));
}

// ---- wheels ----------------------------------------------------------------------------------

void UnitConverterViewControllerV2::selectCategory(int category) {
    if (!UnitConversion::isCategory(category)) return;
    currentCategory_ = category;
    const auto [from, to] = state_.pair(category);
    from_ = from;
    to_ = to;
    adjustFromAndTo();
    emit selectionChanged();
    showResult();
}

void UnitConverterViewControllerV2::selectUnit(int component, int row) {
    if (row < 0 || row >= rowCount()) return;
    if (component == 0)
        from_ = row;
    else if (component == 1)
        to_ = row;
    else
        return;
    emit selectionChanged();
    showResult();
}

void UnitConverterViewControllerV2::swapButton() {
    const int oldFrom = from_;
    from_ = to_;
    to_ = oldFrom;
    emit selectionChanged();
    showResult();
}

void UnitConverterViewControllerV2::viewCategory() {
    if (showingCategories_) return;
    touchOutside();
    showingCategories_ = true;
    emit showingCategoriesChanged();
}

void UnitConverterViewControllerV2::viewUnits() {
    if (!showingCategories_) return;
    touchOutside();
    reloadUnitWheels();
    emit selectionChanged();
    showingCategories_ = false;
    emit showingCategoriesChanged();
}

// ---- input and the pad -----------------------------------------------------------------------

void UnitConverterViewControllerV2::setInput(const QString& text) {
    if (input_ == text) return;
    input_ = text;
    emit textsChanged();
}

void UnitConverterViewControllerV2::installPad() {
    numPad_->setMaximumFractionDigits(kPadFractionDigits);
    numPad_->setMinimumFractionDigits(0);
    numPad_->setLabelCurrencyCode(QString());
    numPad_->setLabel(NumPadTarget{[this](const std::string& text) { setInput(q(text)); }, 0, 40});
    ANumPadViewControllerDelegate d;
    d.valueChanged = [this] { showResult(); };
    d.commitClose = [this] {
        // An expression left unfinished converts nothing: the input goes back to 0.
        if (numPad_->state() == 1) setInput(QStringLiteral("0"));
        showResult();
    };
    // No commitAllClear: the pad's AC acts as its C.
    numPad_->setDelegate(d);
}

void UnitConverterViewControllerV2::tapInput() {
    setInput(QStringLiteral("0"));
    numPad_->setText(QStringLiteral("0"));
    if (!numPad_->isVisible()) numPad_->setContainerY(0);
    numPad_->showNumPad();
    showResult();
}

void UnitConverterViewControllerV2::touchOutside() {
    if (numPad_->isVisible()) numPad_->hideNumPad();
}

void UnitConverterViewControllerV2::clearInput() {
    setInput(QStringLiteral("0"));
    numPad_->setText(QStringLiteral("0"));
    showResult();
}

void UnitConverterViewControllerV2::enableAccelerometer() { shake_->start(); }
void UnitConverterViewControllerV2::disableAccelerometer() { shake_->stop(); }

// ---- screen life cycle -----------------------------------------------------------------------

void UnitConverterViewControllerV2::viewWillAppear() {
    if (mode_ != Favorites) return;
    // The editor may have changed the lists; the state clamps to them again.
    loadFavorites();
    readDataFromFile();
    reloadUnitWheels();
    showResult();
}

void UnitConverterViewControllerV2::viewWillDisappear() {
    touchOutside();
    disableAccelerometer();
}

void UnitConverterViewControllerV2::editAction() {
    touchOutside();
    ctx_.host.pushScreen("UnitFavoriteSetViewController", true);
}

void UnitConverterViewControllerV2::appsAction() {
    // The view returns to the springboard; the tab lets go of the pad and the accelerometer.
    viewWillDisappear();
}

}  // namespace pk
