#pragma once
// The launcher grid: where icon number i sits for a springboard style, how many pages the icons
// need, which position a point falls on while an icon is dragged, and when a drag near a page's
// edge turns the page. Coordinates are points in the paged area: x runs across all pages
// (page p starts at p x 320), y from the top of the area (below the 41-point top bar).

#include <optional>
#include <string>

namespace pk {

struct LayoutRect {
    double x = 0, y = 0, width = 0, height = 0;
    double centerX() const { return x + width / 2; }
    double centerY() const { return y + height / 2; }
    bool operator==(const LayoutRect&) const = default;
};

class SpringboardLayout {
public:
    static constexpr double kPageWidth = 320;
    static constexpr double kAreaHeight = 419;
    static constexpr double kTopBarHeight = 41;
    static constexpr int kColumns = 4;
    static constexpr int kRows = 5;
    static constexpr double kColumnPitch = 79;
    // A drag this close to a page's edge turns the page.
    static constexpr double kPageTurnMargin = 20;

    explicit SpringboardLayout(std::string style);

    const std::string& style() const { return style_; }
    // A taller paged area holds more rows of the grid: every whole row pitch beyond the
    // 419-point area adds one. The icons keep their order; only the pages they fall on change.
    void setAreaHeight(double height);
    int rows() const { return rows_; }
    // ST06 places 16 icons per page at fixed places; every other style uses the 4 x 5 grid (or
    // more rows in a taller area).
    bool fixedPlaces() const { return style_ == "ST06"; }
    // Long press, drag and delete (not under ST06; ST03 has no grid at all).
    bool editingAvailable() const { return style_ != "ST06" && style_ != "ST03"; }
    int iconsPerPage() const { return fixedPlaces() ? 16 : kColumns * rows_; }
    double rowPitch() const;
    double iconWidth() const;
    double iconHeight() const;

    // (icons - 1) / per page + 1, and 1 for none.
    int pageCount(int icons) const;
    int pageOf(int position) const { return position < 0 ? 0 : position / iconsPerPage(); }
    // The picture's frame and the name's frame of icon `position`.
    LayoutRect iconFrame(int position) const;
    LayoutRect labelFrame(int position) const;
    // Total width of the paged area.
    double contentWidth(int icons) const { return pageCount(icons) * kPageWidth; }

    // The grid position under a point, limited to 0 .. icons - 1.
    int toolIndexByPoint(double x, double y, int icons) const;

    // The page a drag at `x` turns to from `page`, if any: from the first page to the next when
    // the finger is within the margin of its right edge (and it is not the last page); from any
    // later page back to the previous one within the margin of its left edge.
    static std::optional<int> pageTurn(double x, int page, int pageCount);

private:
    std::string style_;
    int rows_ = kRows;
};

}  // namespace pk
