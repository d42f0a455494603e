// The ruler's readings, scrolling and buttons.
#include "devicetools/RulerScale.h"

#include <gtest/gtest.h>

namespace pk {
namespace {

std::string text(const RulerReading& r) { return r.wholeText + r.fractionText; }

TEST(RulerScale, Readings) {
    RulerScale cm;
    cm.unit = RulerUnit::Centimetre;
    EXPECT_EQ(text(cm.readingAt(412)), "1.00");
    RulerScale inch;
    EXPECT_EQ(text(inch.readingAt(67)), "2.50");
    EXPECT_EQ(text(inch.reading()), "2.50");  // the needle's default place
    // Cut, not rounded.
    EXPECT_EQ(text(RulerScale::readingFor(1.9999)), "1.99");
    EXPECT_EQ(text(RulerScale::readingFor(0.995)), "0.99");
    // Every whole centimetre reads .00, also when reached through "+".
    for (int k = 1; k <= 7; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(text(cm.readingAt(480 - 3 - 65.0 * k)), std::to_string(k) + ".00");
        RulerScale stepped;
        stepped.unit = RulerUnit::Centimetre;
        stepped.needlePos = 480 - 3 - 65 * 0.07 * 1;  // 0.07 cm, a fraction that does not divide evenly
        stepped.addPosition();
        EXPECT_EQ(text(stepped.readingAt(480 - 3 - (65.0 * k - stepped.offset))), std::to_string(k) + ".00");
    }
    // Top-down counts from the top edge.
    RulerScale down;
    down.leftToRight = false;
    down.unit = RulerUnit::Centimetre;
    EXPECT_EQ(text(down.readingAt(61)), "1.00");
    // The screen height replaces 480.
    RulerScale tall(800);
    tall.unit = RulerUnit::Centimetre;
    EXPECT_EQ(text(tall.readingAt(800 - 3 - 130)), "2.00");
}

TEST(RulerScale, ScrollingStopsAtZeroAndIgnoresMovesPastTheEnd) {
    RulerScale r;
    EXPECT_TRUE(r.scrollBy(100));
    EXPECT_DOUBLE_EQ(r.offset, 100);
    EXPECT_TRUE(r.scrollBy(-250));
    EXPECT_DOUBLE_EQ(r.offset, 0);
    EXPECT_FALSE(r.scrollBy(-10));
    EXPECT_EQ(text(r.readingAt(67)), "2.50");  // the needle's own distance again
    r.offset = 19500;
    EXPECT_FALSE(r.scrollBy(31));
    EXPECT_DOUBLE_EQ(r.offset, 19500);
    EXPECT_TRUE(r.scrollBy(30));
    EXPECT_DOUBLE_EQ(r.offset, 19530);
    // Top-down, dragging up extends the scale.
    RulerScale down;
    down.leftToRight = false;
    EXPECT_TRUE(down.scrollBy(-40));
    EXPECT_DOUBLE_EQ(down.offset, 40);
}

TEST(RulerScale, NeedleStaysOnTheScreen) {
    RulerScale r;
    EXPECT_TRUE(r.moveNeedle(476.5));
    EXPECT_FALSE(r.moveNeedle(477));
    EXPECT_DOUBLE_EQ(r.needlePos, 476.5);
    r.swapDirection();
    EXPECT_FALSE(r.moveNeedle(0));
    EXPECT_TRUE(r.moveNeedle(0.5));
}

TEST(RulerScale, PlusThenReadingAndSwaps) {
    RulerScale r;  // inches, needle at 2.5 inches
    EXPECT_TRUE(r.addPosition());
    EXPECT_DOUBLE_EQ(r.offset, 2.5 * 164);
    EXPECT_EQ(text(r.reading()), "5.00");
    r.swapUnit();  // the scale stays where it is
    EXPECT_EQ(r.unit, RulerUnit::Centimetre);
    EXPECT_DOUBLE_EQ(r.offset, 2.5 * 164);
    r.swapDirection();
    EXPECT_FALSE(r.leftToRight);
    EXPECT_DOUBLE_EQ(r.offset, 0);
    // Top-down, centimetres: the needle's length counts its tip 3.5 points further.
    r.needlePos = 61.5;
    EXPECT_TRUE(r.addPosition());
    EXPECT_DOUBLE_EQ(r.offset, 65);
    r.clear();
    EXPECT_DOUBLE_EQ(r.offset, 0);
    // "+" that would run past the end does nothing.
    r.offset = 19500;
    EXPECT_FALSE(r.addPosition());
    EXPECT_DOUBLE_EQ(r.offset, 19500);
}

}  // namespace
}  // namespace pk
