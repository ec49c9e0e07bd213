#pragma once
// A developer probe: a persistent object that reads the remote settings on demand, so their
// values can be checked on a running build.

#include "core/boot/Singleton.h"

namespace Nalvo2 {

class TestRemoteSetting : public Singleton<TestRemoteSetting> {
public:
    static constexpr const char* FULL_TYPE_NAME = "Nalvo2.TestRemoteSetting";
};

} // namespace Nalvo2
