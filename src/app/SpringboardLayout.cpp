#include "app/SpringboardLayout.h"

#include <algorithm>
#include <cmath>

namespace pk {

namespace {

// The 16 places of a page under ST06 (top-left corners of 64 x 64 icons).
constexpr double kFixedPlaces[16][2] = {{10, 67},  {88, 29},   {167, 18},  {246, 24}, {6, 155},   {85, 109},
                                        {163, 98}, {243, 102}, {13, 240},  {91, 191}, {169, 179}, {248, 184},
                                        {85, 272}, {164, 258}, {241, 263}, {149, 342}};

constexpr double kGridLeft = 2;  // the grid's four columns start here on each page
constexpr double kLabelHeight = 12;

}  // namespace

SpringboardLayout::SpringboardLayout(std::string style) : style_(std::move(style)) {}

void SpringboardLayout::setAreaHeight(double height) {
    // ST06's fixed places do not grow.
    const double extra = std::max(0.0, height - kAreaHeight);
    rows_ = kRows;
    if (!fixedPlaces() && std::isfinite(extra)) rows_ += static_cast<int>(std::min(20.0, extra / rowPitch()));
}

double SpringboardLayout::rowPitch() const {
    if (style_ == "ST02") return 80;
    if (style_ == "ST04") return 85;
    return 84;
}

double SpringboardLayout::iconWidth() const {
    if (style_ == "ST02") return 75;
    if (style_ == "ST04") return 79;
    return 64;
}

double SpringboardLayout::iconHeight() const {
    if (style_ == "ST02") return 74;
    if (style_ == "ST04") return 87;
    return 64;
}

int SpringboardLayout::pageCount(int icons) const {
    if (icons <= 0) return 1;
    return (icons - 1) / iconsPerPage() + 1;
}

LayoutRect SpringboardLayout::iconFrame(int position) const {
    position = std::max(0, position);
    const int page = position / iconsPerPage();
    const int slot = position % iconsPerPage();
    const double pageX = page * kPageWidth;
    if (fixedPlaces()) return {pageX + kFixedPlaces[slot][0], kFixedPlaces[slot][1], 64, 64};

    const int column = slot % kColumns;
    const int row = slot / kColumns;
    const double cellX = pageX + kGridLeft + column * kColumnPitch;
    // The taller pictures of ST02 and ST04 carry transparent room below their artwork, where the
    // name is written; they start a little higher so that five rows fit the area.
    const double top = style_ == "ST04" ? -3 : style_ == "ST02" ? 0 : 1;
    return {cellX + (kColumnPitch - iconWidth()) / 2, top + row * rowPitch(), iconWidth(), iconHeight()};
}

LayoutRect SpringboardLayout::labelFrame(int position) const {
    const LayoutRect icon = iconFrame(position);
    // The fixed places stand 78 to 80 points apart: a name keeps 4 points from its neighbour's.
    if (fixedPlaces()) return {icon.x - 5, icon.y + 65, 74, kLabelHeight};
    const double below = style_ == "ST02" ? 63 : style_ == "ST04" ? 70 : 64;
    const double cellX = icon.x - (kColumnPitch - iconWidth()) / 2;
    return {cellX, icon.y + below, kColumnPitch, kLabelHeight};
}

int SpringboardLayout::toolIndexByPoint(double x, double y, int icons) const {
    if (icons <= 0) return 0;
    const int page = std::max(0, static_cast<int>(std::floor(x / kPageWidth)));
    const double px = x - page * kPageWidth;
    // A point exactly on a page's or the area's top or left edge belongs to the first column or
    // row, and a point below the last row to the last: the position never leaves the page.
    const int column = std::clamp(static_cast<int>(std::ceil(px / 80.0)), 1, kColumns);
    const int row = std::clamp(static_cast<int>(std::ceil(y / rowPitch())), 1, rows_);
    const int position = column + kColumns * (row - 1) + kColumns * rows_ * page - 1;
    return std::clamp(position, 0, icons - 1);
}

std::optional<int> SpringboardLayout::pageTurn(double x, int page, int pageCount) {
    if (page == 0) {
        if (page < pageCount - 1 && x > (page + 1) * kPageWidth - kPageTurnMargin) return page + 1;
        return std::nullopt;
    }
    if (x < page * kPageWidth + kPageTurnMargin) return page - 1;
    return std::nullopt;
}

}  // namespace pk
