// MainViewController, icon-move part: the long press that starts editing mode, dragging icons to
// a new place (turning pages at the edges), deleting them, and leaving editing mode.
#include "app/ui/MainViewController.h"

#include "foundation/Strings.h"

#include <cstdio>

namespace pk {

namespace {
constexpr double kLongPressSeconds = 1.5;
constexpr double kPageTurnSeconds = 0.5;
}  // namespace

void MainViewController::cancelLongPress() {
    if (moveStartTimer_) ctx_.host.cancelTimer(moveStartTimer_);
    moveStartTimer_ = 0;
}

int MainViewController::getToolIndexByPoint(double x, double y) const {
    return layout_.toolIndexByPoint(x, y, int(toolbuttons_.size()));
}

bool MainViewController::saveToolsConf() { return registry_->saveToolsConf(); }

void MainViewController::touchDown(int buttonId) {
    if (positionOfButton(buttonId) < 0) return;
    if (!isLayoutEditingMode_) {
        if (scrollStarted_ || !layout_.editingAvailable()) return;
        cancelLongPress();
        moveStartTimer_ = ctx_.host.startTimer(kLongPressSeconds, false, lifetime_.guard([this, buttonId] {
            moveStartTimer_ = 0;
            enterEditingMode(buttonId);
        }));
        return;
    }
    if (buttonSelected_ < 0) inflateButton(buttonId);
}

void MainViewController::inflateButton(int buttonId) {
    buttonSelected_ = buttonId;
    previousButtonIndex_ = positionOfButton(buttonId);
    buttons_->update(buttonId, [](SpringboardButton& b) {
        b.dragging = true;
        b.wiggling = false;
    });
    emit editingChanged();
}

void MainViewController::enterEditingMode(int buttonId) {
    if (!layout_.editingAvailable() || positionOfButton(buttonId) < 0) return;
    cancelLongPress();
    isLayoutEditingMode_ = true;
    for (int id : toolbuttons_)
        buttons_->update(id, [](SpringboardButton& b) {
            b.badge = true;
            b.wiggling = true;
        });
    inflateButton(buttonId);
}

void MainViewController::touchMoved(int buttonId, double x, double y) {
    if (!isLayoutEditingMode_ || buttonId != buttonSelected_) return;

    // Near the edge of a page the springboard turns the page; that ends this move's handling.
    if (!pageTurnTimer_) {
        if (auto page = SpringboardLayout::pageTurn(x, currentPage_, pageCount_)) {
            setCurrentPage(*page);
            pageTurnTimer_ = ctx_.host.startTimer(kPageTurnSeconds, false,
                                                  lifetime_.guard([this] { pageTurnTimer_ = 0; }));
            return;
        }
    }

    buttons_->update(buttonId, [&](SpringboardButton& b) {
        b.x = x - b.width / 2;
        b.y = y - b.height / 2;
        b.labelX = x - b.labelWidth / 2;
        b.labelY = b.y + (layout_.labelFrame(0).y - layout_.iconFrame(0).y);
    });

    const int target = getToolIndexByPoint(x, y);
    if (target == previousButtonIndex_ || previousButtonIndex_ < 0) return;
    const int id = toolbuttons_[size_t(previousButtonIndex_)];
    toolbuttons_.erase(toolbuttons_.begin() + previousButtonIndex_);
    toolbuttons_.insert(toolbuttons_.begin() + target, id);
    registry_->moveShown(previousButtonIndex_, target);
    previousButtonIndex_ = target;
    setButtonFrame();
    if (!saveToolsConf()) std::fprintf(stderr, "Could not save the new order of the tools\n");
    emit toolsChanged();
}

void MainViewController::touchUpInside(int buttonId) {
    const int position = positionOfButton(buttonId);
    if (position < 0) return;
    switchTool(position);
}

void MainViewController::touchUpOutside(int /*buttonId*/) {
    cancelLongPress();
    if (isLayoutEditingMode_) releaseButton();
}

void MainViewController::touchCancelled(int /*buttonId*/) {
    cancelLongPress();
    if (isLayoutEditingMode_) releaseButton();
}

void MainViewController::releaseButton() {
    if (buttonSelected_ >= 0) {
        const int id = buttonSelected_;
        buttonSelected_ = -1;
        buttons_->update(id, [this](SpringboardButton& b) {
            b.dragging = false;
            b.wiggling = isLayoutEditingMode_;
        });
    }
    previousButtonIndex_ = -1;
    setButtonFrame();
    updatePageCount();
    emit editingChanged();
}

void MainViewController::deleteTool(int buttonId) {
    if (!isLayoutEditingMode_) return;
    const auto* button = buttons_->find(buttonId);
    if (!button) return;
    std::string title = Strings::tr("common", "Delete “%@”");
    if (auto at = title.find("%@"); at != std::string::npos) title.replace(at, 2, button->name.toStdString());
    ActionSheet sheet;
    sheet.title = title;
    sheet.cancelButton = Strings::tr("common", "Cancel");
    sheet.destructiveButton = Strings::tr("common", "Delete");
    ctx_.host.showActionSheet(sheet, lifetime_.guard([this, buttonId](int index) {
        if (index != 0) return;  // "Delete" is the first button
        const int position = positionOfButton(buttonId);
        if (position < 0) return;
        if (buttonSelected_ == buttonId) {
            buttonSelected_ = -1;
            previousButtonIndex_ = -1;
        }
        toolbuttons_.erase(toolbuttons_.begin() + position);
        buttons_->remove(buttonId);
        if (!registry_->removeShown(position))
            std::fprintf(stderr, "Could not save the tools after a delete\n");
        setButtonFrame();
        updatePageCount();
        emit toolsChanged();
        emit editingChanged();
    }));
}

void MainViewController::exitEditingMode() {
    if (!isLayoutEditingMode_) return;
    cancelLongPress();
    isLayoutEditingMode_ = false;
    for (int id : toolbuttons_)
        buttons_->update(id, [](SpringboardButton& b) {
            b.wiggling = false;
            b.badge = false;
            b.dragging = false;
        });
    if (!saveToolsConf()) std::fprintf(stderr, "Could not save the order of the tools\n");
    buttonSelected_ = -1;
    previousButtonIndex_ = -1;
    setButtonFrame();
    updatePageCount();
    emit editingChanged();
}

}  // namespace pk
