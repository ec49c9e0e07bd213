/*
 * Builds number texts from decimal digits instead of locale formatting. Digits reduces a float to
 * 7 significant digits and an exponent; Float then places the point or switches to exponent form,
 * while Grouped pads, rounds and cuts the digit string before Group adds the commas. The digits
 * come from the absolute value, so each caller adds the sign itself.
 */
#include "core/helpers/NumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Nalvo2 {
namespace {

constexpr int SIGNIFICANT = 7;

// The 7 significant digits of |value| and the decimal exponent of the first one.
void Digits(float value, std::string& digits, int& exponent) {
    char buf[32];
    // One digit before the point and six after make 7: 1234.5 prints as 1.234500e+03, giving
    // digits "1234500" and exponent 3.
    std::snprintf(buf, sizeof buf, "%.*e", SIGNIFICANT - 1, static_cast<double>(std::fabs(value)));
    digits.clear();
    const char* p = buf;
    // Keeping digits alone drops the decimal point, whichever character the C locale prints for
    // it.
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits += *p;
    exponent = *p == 'e' ? std::atoi(p + 1) : 0;
}

std::string Group(const std::string& integer) {
    std::string out;
    const size_t n = integer.size();
    for (size_t i = 0; i < n; ++i) {
        // A comma goes where the digits still to come are a multiple of 3: for "1234567", at i 1
        // and 4.
        if (i > 0 && (n - i) % 3 == 0) out += ',';
        out += integer[i];
    }
    return out;
}

std::string NonFinite(float value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

} // namespace

std::string NumberText::Float(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    // This also catches -0, which therefore gets no sign.
    if (value == 0.0f) return "0";
    std::string d;
    int e;
    Digits(value, d, e);
    while (d.size() > 1 && d.back() == '0') d.pop_back();
    std::string out = value < 0 ? "-" : "";
    if (e > -5 && e < SIGNIFICANT) {
        if (e >= 0) {
            // For 1200, d is "12" and e is 3, so whole is padded to "1200". For 12.5, d is "125"
            // and e is 1, so whole is "12" and "5" follows the point.
            std::string whole = d.substr(0, std::min<size_t>(d.size(), static_cast<size_t>(e) + 1));
            whole.append(static_cast<size_t>(e) + 1 - whole.size(), '0');
            out += whole;
            if (d.size() > static_cast<size_t>(e) + 1) out += "." + d.substr(static_cast<size_t>(e) + 1);
        } else {
            // 0.05 has d "5" and e -2, so one zero goes between the point and the 5.
            out += "0." + std::string(static_cast<size_t>(-e - 1), '0') + d;
        }
        return out;
    }
    out += d.substr(0, 1);
    if (d.size() > 1) out += "." + d.substr(1);
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%c%02d", e < 0 ? '-' : '+', std::abs(e));
    return out + exp;
}

std::string NumberText::Grouped(float value, int decimals) {
    if (!std::isfinite(value)) return NonFinite(value);
    if (decimals < 0) decimals = 0;
    std::string d;
    int e;
    Digits(value, d, e);
    if (value == 0.0f) e = 0;
    // Digits with the decimal point after `point` of them.
    int point = e + 1;
    // For 0.05 point is -1, so one zero goes in front of the digits and the point then stands
    // before them all.
    if (point <= 0) {
        d.insert(0, static_cast<size_t>(-point), '0');
        point = 0;
    }
    if (static_cast<int>(d.size()) < point) d.append(static_cast<size_t>(point) - d.size(), '0');
    const size_t keep = static_cast<size_t>(point + decimals);
    if (d.size() > keep) {
        // The first dropped digit alone decides the rounding.
        const bool up = d[keep] >= '5';
        d.resize(keep);
        if (up) {
            // The carry turns trailing nines to zeros. If all kept digits were nines, a 1 goes in
            // front and the point moves: 9.999 with 2 decimals keeps "999", becomes "1000" with
            // point 2, and reads "10.00".
            size_t i = keep;
            while (i > 0 && d[i - 1] == '9') d[--i] = '0';
            if (i == 0) {
                d.insert(d.begin(), '1');
                ++point;
            } else {
                ++d[i - 1];
            }
        }
    } else {
        d.append(keep - d.size(), '0');
    }
    std::string whole = d.substr(0, static_cast<size_t>(point));
    const std::string fraction = d.substr(static_cast<size_t>(point));
    while (whole.size() > 1 && whole[0] == '0') whole.erase(0, 1);
    if (whole.empty()) whole = "0";
    // A negative value that rounds to zero loses its sign: -0.001 with 2 decimals is "0.00".
    const bool zero = whole.find_first_not_of('0') == std::string::npos &&
                      fraction.find_first_not_of('0') == std::string::npos;
    std::string out = value < 0 && !zero ? "-" : "";
    out += Group(whole);
    if (decimals > 0) out += "." + fraction;
    return out;
}

std::string NumberText::Grouped(long long value) {
    // Negated as unsigned, because negating the smallest long long as a signed value would
    // overflow.
    std::string digits = std::to_string(value < 0 ? -static_cast<unsigned long long>(value)
                                                  : static_cast<unsigned long long>(value));
    return (value < 0 ? "-" : "") + Group(digits);
}

} // namespace Nalvo2
