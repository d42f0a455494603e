#pragma once
// The arithmetic of the tip calculator: the tax conversions between the amount before tax and
// the bill with tax, the tip, total and per-person share, and the four rounding modes applied
// to the tip, the total or each person's share. Values are doubles in currency units; only the
// tax conversions round (to the currency's digits). Nothing infinite or undefined comes out:
// a result that is not finite (a tax rate of -100 %, an overflowing amount) is 0.

#include <cstdint>

namespace pk {

// Rounding modes (`_roundMode`), applied to whole currency units.
enum TipRoundMode { TipRoundExact = 0, TipRoundUp = 1, TipRoundDown = 2, TipRoundOff = 3 };
// What the rounding applies to ("KeyTipCalcRoundingTarget").
enum TipRoundingTarget { TipTargetTip = 0, TipTargetTotal = 1, TipTargetPersonTotal = 2 };

struct TipResult {
    double tip = 0;          // the tip, after rounding moved it
    double total = 0;        // bill (with tax when tax is on) plus tip
    double personTotal = 0;  // each person's share of the total
    // An input lies outside what the calculator answers for (see amountInRange and the others)
    // or a result is not finite: the figures are 0 and are not to be shown.
    bool outOfRange = false;
};

class TipCalculator {
public:
    TipCalculator() = delete;

    // The largest amount (bill or amount before tax): a trillion keeps a money text exact to
    // the cent, and every result finite.
    static constexpr double kMaximumAmount = 1e12;
    // The highest tip or tax percentage.
    static constexpr double kMaximumPercent = 1000;
    // The most people a bill is split between.
    static constexpr std::int64_t kMaximumSplit = 1000;

    // 0 to kMaximumAmount; 0 to kMaximumPercent; NaN is in no range.
    static bool amountInRange(double amount) { return amount >= 0 && amount <= kMaximumAmount; }
    static bool percentInRange(double percent) { return percent >= 0 && percent <= kMaximumPercent; }
    // A split as typed: 1 to kMaximumSplit people (the screen reads a split below 2 as 1 first).
    static bool splitInRange(std::int64_t people) { return people >= 1 && people <= kMaximumSplit; }

    // The value with binary noise below 1e-9 taken off (7.000000000000001 -> 7), so that a
    // ceiling, a floor or a rounding down does not move a whole step for it. Large values keep
    // fewer decimals (15 significant digits in all).
    static double withoutNoise(double value);

    // `getRoundedValue`: 0 Exact leaves the value, 1 Up the ceiling, 2 Down the floor, 3 Off the
    // nearest whole number (halves away from zero). Any other mode leaves the value.
    static double getRoundedValue(double value, int roundMode);

    // bill = round(10^d x amount x (1 + R/100)) / 10^d, halves away from zero; 0 when not finite.
    static double billFromAmount(double amount, double taxRatePercent, int digits);
    // amount = round(10^d x bill / (1 + R/100)) / 10^d; 0 when not finite (R = -100).
    static double amountFromBill(double bill, double taxRatePercent, int digits);

    // The tip, total and share. `amount` is the amount before tax (the tip is computed on it),
    // `base` what the tip is added to (the bill with tax when tax is on, else the amount),
    // `split` the people (below 1 counts as 1). An amount, base or percentage out of range, more
    // people than kMaximumSplit or a result that is not finite gives 0s and `outOfRange`.
    //  target 0 (Tip):          tip = rounded(P/100 x amount); total = base + tip; share = total / split
    //  target 1 (Total):        total = rounded(base + tip); tip = total - base; share = total / split
    //  target 2 (Person Total): share = rounded((base + tip) / split); total = split x share; tip = total -
    //  base any other target:        total and share 0, the tip unrounded.
    static TipResult calculateTip(double amount, double base, double tipPercent, std::int64_t split,
                                  int roundMode, int roundingTarget);

    // The whole part of a count, saturating at the int64 bounds; 0 for NaN.
    static std::int64_t wholeNumber(double value);
    // The people a bill is split between: the count when it is above 1, otherwise 1.
    static std::int64_t splitCount(std::int64_t count) { return count > 1 ? count : 1; }

    // The value a money text of `digits` fraction digits shows: rounded down (toward negative
    // infinity) after the noise is taken off; 0 when not finite.
    static double moneyValue(double value, int digits);

    // x when finite, else 0.
    static double finiteOrZero(double x);
};

}  // namespace pk
