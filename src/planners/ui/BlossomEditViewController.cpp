#include "BlossomEditViewController.h"

#include "BlossomUi.h"
#include "calendar/MRKDateLib.h"

namespace pk {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

BlossomEditor makeEditor(const BlossomDocument& doc, int row, const CalendarDay& today) {
    if (row >= 0)
        if (auto e = BlossomEditor::forRow(doc.data(), row)) return *e;
    return BlossomEditor::forNewPeriod(doc.data(), today);
}

}  // namespace

PlistDict BlossomEditViewController::arguments(int row) { return {{"row", row}}; }

BlossomEditViewController::BlossomEditViewController(QObject* parent)
    : BlossomEditViewController(AppContext::require("BlossomEditViewController"),
                                BlossomDocument::shared(AppContext::require("BlossomEditViewController")),
                                int(AppContext::require("BlossomEditViewController")
                                        .host.visibleScreenRequest()
                                        .argument("row")
                                        .toInteger(-1)),
                                parent) {}

BlossomEditViewController::BlossomEditViewController(AppContext& context,
                                                     std::shared_ptr<BlossomDocument> document, int row,
                                                     QObject* parent)
    : QObject(parent), ctx_(context), doc_(std::move(document)),
      editor_(makeEditor(*doc_, row, MRKDateLib::justDateWithDate(context.host.now()))),
      guard_(context, "BlossomEditViewController", [this] {
          emit valuesChanged();
          emit pickerChanged();
      }) {
    blinkTimer_ = ctx_.host.startTimer(kBlinkSeconds, true, lifetime_.guard([this] {
        arrowsShown_ = !arrowsShown_;
        emit arrowsShownChanged();
    }));
}

BlossomEditViewController::~BlossomEditViewController() {
    if (blinkTimer_) ctx_.host.cancelTimer(blinkTimer_);
}

void BlossomEditViewController::viewWillAppear() { guard_.viewWillAppear(); }

// ---- texts -------------------------------------------------------------------------------------

QString BlossomEditViewController::title() const {
    return blossom::text(editor_.isEditing() ? "Edit Period" : "Add Period");
}
QString BlossomEditViewController::header() const {
    return blossom::text(editor_.isEditing() ? "Current Period" : "New Period");
}
QString BlossomEditViewController::nextHeader() const { return blossom::text("Next Period"); }
QString BlossomEditViewController::cancelTitle() const { return blossom::text("Cancel"); }
QString BlossomEditViewController::saveTitle() const { return blossom::text("Save"); }
QString BlossomEditViewController::deleteTitle() const { return blossom::text("Delete"); }
bool BlossomEditViewController::canDelete() const { return editor_.canDelete(doc_->data()); }
QString BlossomEditViewController::startLabel() const { return blossom::text("Start Date"); }
QString BlossomEditViewController::endLabel() const { return blossom::text("End Date"); }
QString BlossomEditViewController::cycleLabel() const { return blossom::text("Cycle Length"); }
QString BlossomEditViewController::startText() const {
    return unlocked() ? q(MRKDateLib::stringFromDate(editor_.start())) : QString();
}
QString BlossomEditViewController::endText() const {
    return unlocked() ? q(MRKDateLib::stringFromDate(editor_.end())) : QString();
}
QString BlossomEditViewController::cycleText() const {
    return unlocked() ? q(editor_.cycleText()) : QString();
}
QString BlossomEditViewController::nextPeriodText() const {
    return unlocked() ? q(MRKDateLib::stringFromDate(editor_.nextPeriodStart())) : QString();
}
QString BlossomEditViewController::noteText() const { return blossom::text("+/- 2days"); }

int BlossomEditViewController::daysInMonth(int year, int month) const {
    return std::max(1, CalendarDay::daysInMonth(year, month));
}

// ---- inputs ------------------------------------------------------------------------------------

void BlossomEditViewController::selectInput(int input) {
    if (input < BlossomEditor::StartInput || input > BlossomEditor::CycleInput) return;
    editor_.selectInput(static_cast<BlossomEditor::Input>(input));
    if (input == BlossomEditor::CycleInput) typed_.clear();
    emit valuesChanged();
    emit pickerChanged();
}

void BlossomEditViewController::tapOutside() {
    if (editor_.currentInput() != BlossomEditor::CycleInput) return;
    editor_.selectInput(BlossomEditor::StartInput);
    emit valuesChanged();
    emit pickerChanged();
}

void BlossomEditViewController::datePicked(int year, int month, int day) {
    const auto picked =
        CalendarDay::fromComponents(year, month, std::min(day, CalendarDay::daysInMonth(year, month)));
    if (!picked) return;
    editor_.pickerChanged(*picked, doc_->data());
    emit valuesChanged();
    emit pickerChanged();
}

void BlossomEditViewController::cycleTyped(const QString& text) {
    if (editor_.currentInput() != BlossomEditor::CycleInput) return;
    typed_.clear();
    for (QChar c : text)
        if (c.isDigit() && c.unicode() < 128 && typed_.size() < BlossomEditor::kMaxCycleDigits)
            typed_ += static_cast<char>(c.unicode());
    editor_.setCycleText(typed_);
    emit valuesChanged();
}

void BlossomEditViewController::typeDigit(const QString& digit) {
    cycleTyped(QString::fromStdString(typed_) + digit);
}

void BlossomEditViewController::deleteBackward() {
    if (typed_.empty()) return;
    typed_.pop_back();
    cycleTyped(QString::fromStdString(typed_));
}

// ---- buttons -----------------------------------------------------------------------------------

void BlossomEditViewController::store() {
    editor_.save(doc_->data());
    doc_->makePrediction();
    close();
}

void BlossomEditViewController::close() {
    if (closed_) return;
    closed_ = true;
    ctx_.host.popScreen(true);
}

void BlossomEditViewController::saveButton() {
    if (!unlocked()) return;
    const std::string info = Strings::tr("common", "Info");
    const std::string ok = Strings::tr("common", "OK");
    switch (editor_.check(doc_->data())) {
    case BlossomEditor::SaveCheck::EndNotAfterStart:
        showInfoAlert(ctx_.host, info,
                      Strings::tr("common", "The end date you entered occurs before the start date."), ok);
        return;
    case BlossomEditor::SaveCheck::NoCycle:
        showInfoAlert(ctx_.host, info, Strings::tr("common", "Please enter a cycle length of 1 to 999 days."),
                      ok);
        return;
    case BlossomEditor::SaveCheck::Overlap:
        ctx_.host.showAlert(
            Alert{info,
                  Strings::tr("common", "The new date you entered overlaps with previous dates."),
                  {Strings::tr("common", "Cancel"), Strings::tr("common", "Continue")}},
            lifetime_.guard([this](int button) {
                if (button == 1) store();
            }));
        return;
    case BlossomEditor::SaveCheck::Ok:
        store();
        return;
    }
}

void BlossomEditViewController::deleteButton() {
    if (!unlocked() || !canDelete()) return;
    editor_.remove(doc_->data());
    doc_->makePrediction();
    close();
}

}  // namespace pk
