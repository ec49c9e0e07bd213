#pragma once

namespace glimmer_test {

// The folder of the tests' own fixture assets (tests/assets). Compiled into one small library, so
// the path of the checkout stays out of every other test's compile line (and its build cache key).
const char* TestAssetDir();

} // namespace glimmer_test
