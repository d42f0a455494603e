// MainViewController, springboard part: building the springboard for the current theme, the
// main screen's buttons, the page indicator and the designed pages of theme ST03.
#include "app/ui/MainViewController.h"

#include "app/ST03Springboard.h"
#include "foundation/KeyClick.h"
#include "foundation/Resources.h"
#include "foundation/ScreenCatalog.h"
#include "foundation/Strings.h"

#include <QVariantMap>
#include <algorithm>

namespace pk {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }

QVariantMap rectMap(const LayoutRect& icon, const LayoutRect& label) {
    return {
        {"x", icon.x},       {"y", icon.y},       {"width", icon.width},       {"height", icon.height},
        {"labelX", label.x}, {"labelY", label.y}, {"labelWidth", label.width}, {"labelHeight", label.height}};
}

}  // namespace

void MainViewController::cleanToolAndSpringboard() {
    cancelLongPress();
    if (pageTurnTimer_) ctx_.host.cancelTimer(pageTurnTimer_);
    pageTurnTimer_ = 0;
    const bool wasEditing = isLayoutEditingMode_;
    isLayoutEditingMode_ = false;
    buttonSelected_ = -1;
    previousButtonIndex_ = -1;
    scrollStarted_ = false;
    toolbuttons_.clear();
    designedItems_.clear();
    webAppsArray.clear();
    webAppsRegistryIndexes.clear();
    if (wasEditing) emit editingChanged();
}

void MainViewController::buildSpringBoardView() {
    cleanToolAndSpringboard();
    theme_ = ThemeChoice::fromSettings(ctx_.settings);
    layout_ = SpringboardLayout(theme_.springboard);
    layout_.setAreaHeight(areaHeight_);
    const auto& tools = registry_->toolsconf();

    std::vector<SpringboardButton> buttons;
    if (designedPages()) {
        const ST03Springboard st03(tools);
        webAppsArray = st03.webApps();
        webAppsRegistryIndexes = st03.webAppRegistryIndexes();
        for (const auto& item : st03.items()) {
            QVariantMap m = rectMap(item.icon, item.label);
            m["kind"] = item.kind == ST03Item::Kind::Designed  ? "designed"
                        : item.kind == ST03Item::Kind::Special ? "special"
                                                               : "webapp";
            m["toolId"] = qint64(item.toolId);
            m["tag"] = item.tag;
            m["labelTag"] = item.labelTag;
            m["page"] = item.page;
            m["visible"] = item.visible;
            m["name"] = qs(item.name);
            m["icon"] = qs(SpringboardTheme::toolIconPath("ST03", item.iconName));
            designedItems_.push_back(m);
        }
        pageCount_ = st03.pageCount();
    } else {
        for (size_t i = 0; i < tools.size(); ++i) {
            SpringboardButton b;
            b.id = nextButtonId_++;
            b.toolId = tools[i].toolId;
            b.name = qs(tools[i].name);
            b.icon = qs(
                SpringboardTheme::toolIconPath(theme_.springboard, ToolRegistry::iconName(tools[i].toolId)));
            b.position = int(i);
            toolbuttons_.push_back(b.id);
            buttons.push_back(std::move(b));
        }
        pageCount_ = layout_.pageCount(int(tools.size()));
    }
    buttons_->reset(std::move(buttons));
    setButtonFrame();
    setCurrentPage(0);  // a new springboard opens on its first page
    emit springboardChanged();
}

int MainViewController::buttonIdAt(int position) const {
    if (position < 0 || position >= int(toolbuttons_.size())) return -1;
    return toolbuttons_[size_t(position)];
}

int MainViewController::positionOfButton(int buttonId) const {
    auto it = std::find(toolbuttons_.begin(), toolbuttons_.end(), buttonId);
    return it == toolbuttons_.end() ? -1 : int(it - toolbuttons_.begin());
}

void MainViewController::setButtonFrame() {
    for (size_t i = 0; i < toolbuttons_.size(); ++i) {
        const int id = toolbuttons_[i];
        const LayoutRect icon = layout_.iconFrame(int(i));
        const LayoutRect label = layout_.labelFrame(int(i));
        buttons_->update(id, [&](SpringboardButton& b) {
            b.position = int(i);
            b.page = layout_.pageOf(int(i));
            if (id == buttonSelected_) return;  // the dragged icon follows the finger
            b.x = icon.x;
            b.y = icon.y;
            b.width = icon.width;
            b.height = icon.height;
            b.labelX = label.x;
            b.labelY = label.y;
            b.labelWidth = label.width;
            b.labelHeight = label.height;
        });
    }
}

void MainViewController::setAreaHeight(double height) {
    areaHeight_ = height;
    const int rows = layout_.rows();
    const int firstShown = currentPage_ * layout_.iconsPerPage();
    layout_.setAreaHeight(height);
    if (layout_.rows() == rows || designedPages()) return;
    // The icon that led the page on screen stays on the page shown.
    pageCount_ = layout_.pageCount(int(toolbuttons_.size()));
    setButtonFrame();
    emit springboardChanged();
    setCurrentPage(layout_.pageOf(firstShown));
    buttons_->pagesChanged(currentPage_);
}

void MainViewController::updatePageCount() {
    if (designedPages()) return;
    const int pages = layout_.pageCount(int(toolbuttons_.size()));
    if (pages != pageCount_) {
        pageCount_ = pages;
        emit springboardChanged();
    }
    if (currentPage_ >= pageCount_) setCurrentPage(pageCount_ - 1);
}

void MainViewController::setCurrentPage(int page) {
    page = std::clamp(page, 0, std::max(0, pageCount_ - 1));
    if (page == currentPage_) return;
    currentPage_ = page;
    emit currentPageChanged();
}

// ---- the main screen's buttons -------------------------------------------------------------

void MainViewController::rightButton() {
    if (isLayoutEditingMode_)
        exitEditingMode();
    else
        enterSettings();
}

void MainViewController::infoAction() {
    if (ScreenCatalog::contains("InfoViewController")) ctx_.host.pushScreen("InfoViewController", true);
}

QString MainViewController::rightButtonTitle() const {
    return qs(Strings::tr("common", isLayoutEditingMode_ ? "Done" : "Settings"));
}

int MainViewController::rightButtonFontSize() const {
    const std::string lang = Strings::preferredLanguage();
    if (lang == "de" || lang == "it") return 12;
    if (lang == "pl") return 13;
    return 14;
}

bool MainViewController::rightButtonBold() const { return Strings::preferredLanguage() != "pl"; }

QString MainViewController::backgroundPicture() const { return qs(SpringboardTheme::backgroundPath(theme_)); }
QString MainViewController::buttonPicture() const {
    return qs(SpringboardTheme::buttonPath(theme_.button, false));
}
QString MainViewController::buttonPressedPicture() const {
    return qs(SpringboardTheme::buttonPath(theme_.button, true));
}
bool MainViewController::darkButtonText() const { return SpringboardTheme::darkButtonText(theme_.button); }
bool MainViewController::showsLogo() const { return SpringboardTheme::showsLogo(theme_); }
QString MainViewController::logoPicture() const { return qs(SpringboardTheme::logoPath(theme_)); }
QString MainViewController::title() const { return qs(Strings::tr("common", "Pocketkit™")); }
bool MainViewController::darkInfoButton() const { return SpringboardTheme::darkInfoButton(theme_); }
bool MainViewController::darkLabels() const { return SpringboardTheme::darkLabels(theme_.springboard); }

void MainViewController::playErasingSound() {
    if (ctx_.settings.boolForKey("kDefaultSoundEffectOn"))
        ctx_.host.playSoundEffect(Resources::path("sounds/erase.wav"));
}

// ---- pages -------------------------------------------------------------------------------------

void MainViewController::pageControlValueChanged(int page) { setCurrentPage(page); }

void MainViewController::scrollViewWillBeginDragging() {
    scrollStarted_ = true;
    cancelLongPress();  // scrolling pages is not a long press
}

void MainViewController::scrollViewDidScroll(double offsetX) {
    setCurrentPage(int(offsetX / SpringboardLayout::kPageWidth));
}

void MainViewController::scrollViewDidEndDecelerating() { scrollStarted_ = false; }

// ---- theme ST03 --------------------------------------------------------------------------------

void MainViewController::designedButtonTapped(int tag) {
    switchToolWithToolID(int(ST03Springboard::toolIdForTag(tag)));
}

void MainViewController::iGoogleAndYahoo(int tag) { switchToolWithToolID(tag); }

void MainViewController::webAppSelected(int tag) {
    const int k = tag - ST03Springboard::kWebAppTagBase;
    if (k < 0 || k >= int(webAppsArray.size())) return;
    currentToolIndex_ = k;
    switchToolWithToolID(ToolIds::WebApp);
}

}  // namespace pk
