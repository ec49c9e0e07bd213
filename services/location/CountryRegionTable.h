#pragma once
// The built-in country-to-region table of the IP location, as JSON text: an array of
// [region name, {code: country name}] pairs in lookup order.
namespace Root {

extern const char* const COUNTRY_REGION_DB;

} // namespace Root
