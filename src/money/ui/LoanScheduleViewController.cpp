#include "LoanScheduleViewController.h"

#include "foundation/AppContext.h"
#include "foundation/MailExport.h"
#include "foundation/Strings.h"
#include "money/LoanCalculator.h"
#include "money/LoanScheduleCsv.h"

#include <cstdio>

namespace pk {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

PlistDict LoanScheduleViewController::arguments(const LoanScheduleFigures& figures) {
    return {{"principal", figures.principal},
            {"interestPerMonth", figures.interestPerMonth},
            {"numberOfMonth", figures.numberOfMonth},
            {"monthlyPayment", figures.monthlyPayment},
            {"totalPayment", figures.totalPayment},
            {"startYear", std::int64_t(figures.startDate.year)},
            {"startMonth", std::int64_t(figures.startDate.month)},
            {"startDay", std::int64_t(figures.startDate.day)}};
}

LoanScheduleFigures LoanScheduleViewController::figuresFrom(const ScreenRequest& request) {
    if (!request.has("numberOfMonth")) {
        std::fprintf(stderr, "LoanScheduleViewController: opened without loan figures\n");
        return {};
    }
    LoanScheduleFigures f;
    f.principal = request.argument("principal").toDouble();
    f.interestPerMonth = request.argument("interestPerMonth").toDouble();
    f.numberOfMonth = request.argument("numberOfMonth").toInteger();
    f.monthlyPayment = request.argument("monthlyPayment").toDouble();
    f.totalPayment = request.argument("totalPayment").toDouble();
    f.startDate = CalendarDay::make(int(request.argument("startYear").toInteger(1970)),
                                    int(request.argument("startMonth").toInteger(1)),
                                    int(request.argument("startDay").toInteger(1)));
    return f;
}

LoanScheduleViewController::LoanScheduleViewController(QObject* parent)
    : LoanScheduleViewController(AppContext::require("LoanScheduleViewController"), parent) {}

LoanScheduleViewController::LoanScheduleViewController(AppContext& context, QObject* parent)
    : LoanScheduleViewController(context, figuresFrom(context.host.visibleScreenRequest()), parent) {}

LoanScheduleViewController::LoanScheduleViewController(AppContext& context,
                                                       const LoanScheduleFigures& figures, QObject* parent)
    : QObject(parent), ctx_(context), figures_(figures) {
    // Nothing longer than the longest term, and nothing negative, reaches the table.
    if (figures_.numberOfMonth < 0 || figures_.numberOfMonth > LoanCalculator::kMaximumTerm) {
        std::fprintf(stderr, "LoanScheduleViewController: term of %lld months cut to the limit\n",
                     static_cast<long long>(figures_.numberOfMonth));
        figures_.numberOfMonth = figures_.numberOfMonth < 0 ? 0 : LoanCalculator::kMaximumTerm;
    }
    loadView();
}

QString LoanScheduleViewController::title() const {
    return q(Strings::tr("common", "Amortization Schedule"));
}
QString LoanScheduleViewController::doneTitle() const { return q(Strings::tr("common", "Done")); }

QStringList LoanScheduleViewController::columnTitles() const {
    QStringList titles;
    for (const char* key : {"#", "Date", "Principal", "Interest", "Balance"})
        titles << q(Strings::tr("common", key));
    return titles;
}

QVariantList LoanScheduleViewController::columnWidths() const {
    QVariantList widths;
    for (double w : kColumnWidths) widths << w;
    return widths;
}

qreal LoanScheduleViewController::contentHeight() const {
    return figures_.numberOfMonth == 0 ? LoanSchedule::kEmptyBlockHeight
                                       : LoanSchedule::contentHeight(figures_.numberOfMonth);
}

QString LoanScheduleViewController::fillOutMessage() const {
    return figures_.numberOfMonth == 0 ? q(Strings::tr("common", "Please fill out your loan information."))
                                       : QString();
}

void LoanScheduleViewController::loadView() {
    fontSize_ = LoanSchedule::fontSizeForPrincipal(figures_.principal);
    if (figures_.numberOfMonth == 0) {
        // One empty block that asks for the loan; the table does not scroll.
        numberOfView_ = 1;
        balances_.clear();
        BlockSlot& v = views_[0];
        v.block = 0;
        v.visible = true;
        v.y = 0;
        v.height = LoanSchedule::kEmptyBlockHeight;
        v.model.initWithNewValue(0, figures_.principal, figures_.interestPerMonth, figures_.monthlyPayment,
                                 figures_.totalPayment, figures_.startDate.year, figures_.startDate.month, 0);
        v.rows.clear();
        hideView(1);
        return;
    }
    numberOfView_ = LoanSchedule::numberOfView(figures_.numberOfMonth);
    balances_ = LoanSchedule::blockBalances(figures_.principal, figures_.interestPerMonth,
                                            figures_.monthlyPayment, figures_.numberOfMonth);
    initScrollView(0);
    initScrollView(1);
    scrollViewDidScroll(0);
}

void LoanScheduleViewController::initScrollView(int view) {
    if (view < numberOfView_)
        addScheduleViewWithIndex(view, view);
    else
        hideView(view);
}

void LoanScheduleViewController::addScheduleViewWithIndex(int block, int view) {
    BlockSlot& v = views_[view];
    v.block = block;
    v.visible = true;
    v.y = LoanSchedule::kBlockHeight * block;
    v.height = LoanSchedule::kBlockHeight;
    int year = figures_.startDate.year, month = figures_.startDate.month;
    LoanScheduleView::addMonths(year, month, static_cast<long long>(block) * LoanSchedule::kRowsPerBlock);
    v.model.initWithNewValue(LoanSchedule::rowsInBlock(block, figures_.numberOfMonth),
                             balances_[static_cast<std::size_t>(block)], figures_.interestPerMonth,
                             figures_.monthlyPayment, figures_.totalPayment, year, month,
                             block * LoanSchedule::kRowsPerBlock);
    v.rows.clear();
    for (const auto& r : v.model.reportRows())
        v.rows.append(
            QVariant(QStringList{q(r.number), q(r.date), q(r.principal), q(r.interest), q(r.balance)}));
    ++reassignments_;
    viewChanged(view);
}

void LoanScheduleViewController::hideView(int view) {
    if (!views_[view].visible && views_[view].block == -1) return;
    views_[view].visible = false;
    viewChanged(view);
}

void LoanScheduleViewController::viewChanged(int view) {
    if (view == 0)
        emit view1Changed();
    else
        emit view2Changed();
}

void LoanScheduleViewController::scrollViewDidScroll(qreal offset) {
    if (figures_.numberOfMonth == 0) return;
    const auto [top, bottom] = LoanSchedule::blocksAtOffset(offset, numberOfView_);
    auto shows = [this](int view, int block) { return views_[view].visible && views_[view].block == block; };
    auto shown = [&](int block) { return shows(0, block) || shows(1, block); };
    auto wanted = [&](int block) { return block == top || block == bottom; };
    for (int block : {top, bottom}) {
        if (shown(block)) continue;
        // Reuse the view that shows neither wanted block.
        const int view = (views_[0].visible && wanted(views_[0].block)) ? 1 : 0;
        addScheduleViewWithIndex(block, view);
    }
    // Both points in one block: the other view goes.
    for (int view = 0; view < 2; ++view)
        if (views_[view].visible && !wanted(views_[view].block)) hideView(view);
}

void LoanScheduleViewController::doneButton() { ctx_.host.popScreen(true); }

QString LoanScheduleViewController::exportTitle() const {
    return figures_.numberOfMonth > 0 ? q(Strings::tr("common", "Email")) : QString();
}

void LoanScheduleViewController::exportButton() {
    if (figures_.numberOfMonth <= 0) return;
    composeMailOrTell(ctx_.host, [&] {
        const std::string text =
            LoanScheduleCsv::write(figures_.principal, figures_.interestPerMonth, figures_.monthlyPayment,
                                   figures_.numberOfMonth, figures_.startDate.year, figures_.startDate.month);
        MailMessage mail;
        mail.subject = title().toStdString();
        mail.attachments.push_back(
            {Bytes(text.begin(), text.end()), LoanScheduleCsv::kMimeType, LoanScheduleCsv::kFileName});
        return mail;
    });
}

std::vector<LoanScheduleView::RowTexts> LoanScheduleViewController::rowsOfView(int view) const {
    if (!views_[view].visible) return {};
    return views_[view].model.reportRows();
}

QVariantMap LoanScheduleViewController::viewMap(int view) const {
    const BlockSlot& v = views_[view];
    return {{"block", v.block}, {"y", v.y}, {"height", v.height}, {"visible", v.visible}, {"rows", v.rows}};
}

}  // namespace pk
