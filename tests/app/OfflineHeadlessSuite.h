#pragma once
// A test suite of headless games run in this process with no configured hosts, so no run reaches
// the network, and with the log quiet; `s_Dir` is the suite's scratch folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/log/Debug.h"
#include "tests/support/TempDir.h"

struct OfflineHeadlessSuite : ::testing::Test {
    static void SetUpTestSuite() {
        s_Dir = new glimmer_test::TempDir();
        std::ofstream(*s_Dir / "settings.json") << R"({"webApiHost": "", "locationHost": ""})";
        ::setenv("GLIMMER_SERVICES_SETTINGS", (*s_Dir / "settings.json").c_str(), 1);
        engine::Debug::SetEnabled(false);
    }
    static void TearDownTestSuite() {
        engine::Debug::SetEnabled(true);
        delete s_Dir;
        s_Dir = nullptr;
    }
    static inline glimmer_test::TempDir* s_Dir = nullptr;
};
