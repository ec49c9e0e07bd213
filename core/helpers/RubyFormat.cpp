/*
 * Picks a unit by size and cuts by integer division, so 19999 reads "19K".
 */
#include "core/helpers/RubyFormat.h"

namespace Nalvo2 {

std::string RubyFormat::GetRubyFormat(int ruby) {
    if (ruby <= 9999) return std::to_string(ruby);
    if (ruby <= 9999999) return std::to_string(ruby / 1000) + "K";
    return std::to_string(ruby / 1000000) + "M";
}

} // namespace Nalvo2
