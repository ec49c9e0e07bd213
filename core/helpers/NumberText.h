#pragma once
// Number texts as the game's texts were written: the same in every locale (dot for decimals,
// comma between thousands). A float's plain text has at most 7 significant digits, switching to
// "1.5E+07" / "1E-05" forms outside 1e-5 .. 1e7; the grouped forms round half away from zero on
// those 7 digits.
#include <string>

namespace Nalvo2 {

class NumberText {
public:
    // "0.5", "3", "-2.25", "1.677722E+07", "1E-05", "NaN", "Infinity".
    static std::string Float(float value);
    // Grouped with `decimals` places: Grouped(1234.5f, 2) is "1,234.50".
    static std::string Grouped(float value, int decimals);
    // Grouped(-1234567) is "-1,234,567".
    static std::string Grouped(long long value);
};

} // namespace Nalvo2
