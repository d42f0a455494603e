#include "CurrencyMainViewController.h"

#include "app/ToolRegistry.h"
#include "foundation/InstructionAlert.h"
#include "foundation/Strings.h"

namespace pk {

CurrencyMainViewController::CurrencyMainViewController(QObject* parent)
    : CurrencyMainViewController(AppContext::require("CurrencyMainViewController"), parent) {}

CurrencyMainViewController::CurrencyMainViewController(AppContext& context, QObject* parent)
    : QObject(parent), ctx_(context), updater_(std::make_shared<CurrencyRateUpdater>(context)),
      table_(new CurrencyViewControllerV2(context, updater_, this)),
      picker_(new CurrencyViewController(context, updater_, this)) {
    showingTable_ = ctx_.settings.stringForKey("kCurrencyLastViewName").value_or("") == kTableViewName;
}

CurrencyMainViewController::~CurrencyMainViewController() { stopShakes(); }

QString CurrencyMainViewController::title() const {
    return QString::fromStdString(ctx_.nameForToolID(ToolIds::Currency));
}

QString CurrencyMainViewController::addButtonTitle() const {
    return QString::fromStdString(Strings::tr("common", "Add"));
}

QString CurrencyMainViewController::currentViewName() const {
    return QString::fromLatin1(showingTable_ ? kTableViewName : kPickerViewName);
}

void CurrencyMainViewController::showCurrentView() {
    if (showingTable_) {
        table_->viewWillAppear();
        table_->startShake();
    } else {
        picker_->viewWillAppear();
        picker_->startShake();
    }
}

void CurrencyMainViewController::stopShakes() {
    table_->stopShake();
    picker_->stopShake();
}

void CurrencyMainViewController::viewWillAppear() {
    if (!built_) {
        built_ = true;
        showCurrentView();
        InstructionAlert::instructionAlert(ctx_, InstructionTool::Currency);
        return;
    }
    if (ctx_.settings.boolForKey("kCurrencyFavoritesUpdated")) {
        ctx_.settings.setBool("kCurrencyFavoritesUpdated", false);
        ctx_.settings.synchronize();
    }
    showCurrentView();
}

void CurrencyMainViewController::viewDidAppear() {
    // The screen's start covers the first showing of its view.
    if (autoUpdateChecked_) return;
    autoUpdateChecked_ = true;
    updater_->autoUpdateIfNeeded();
}

void CurrencyMainViewController::viewWillDisappear() { stopShakes(); }

void CurrencyMainViewController::flipView() {
    stopShakes();
    if (showingTable_)
        table_->numPad()->hideNumPad();
    else
        picker_->numPad()->hideNumPad();
    showingTable_ = !showingTable_;
    ctx_.settings.setString("kCurrencyLastViewName", showingTable_ ? kTableViewName : kPickerViewName);
    ctx_.settings.synchronize();
    emit currentViewNameChanged();
    showCurrentView();
}

void CurrencyMainViewController::addButton() { ctx_.host.pushScreen("CurrencyAddViewController", true); }

void CurrencyMainViewController::helpButton() {
    ctx_.host.showAlert(Alert{Strings::tr("common", "How To Use"),
                              Strings::tr("currency", "CurrencyHelp"),
                              {Strings::tr("common", "OK")}});
}

}  // namespace pk
