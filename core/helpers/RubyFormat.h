#pragma once
// Ruby amounts as the labels show them: up to 9999 as they are, then thousands with "K", then
// millions with "M" (whole parts only).
#include <string>

namespace Nalvo2 {

class RubyFormat {
public:
    static std::string GetRubyFormat(int ruby);
};

} // namespace Nalvo2
