/*
 * Returns the fixture folder's path, which the build supplies as a macro.
 */
#include "tests/support/TestAssetDir.h"

namespace glimmer_test {

const char* TestAssetDir() { return GLIMMER_TEST_ASSET_DIR; }

} // namespace glimmer_test
