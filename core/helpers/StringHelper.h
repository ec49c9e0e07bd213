#pragma once
// Decimal texts of ints made once and kept: every hit-point label asks for its number on each hit,
// and the same text comes back without a new allocation. Main thread only.
#include <string>

namespace Nalvo2 {

class StringHelper {
public:
    // The same string object for the same number, for the rest of the run.
    static const std::string& GetNumber(int number);
};

} // namespace Nalvo2
