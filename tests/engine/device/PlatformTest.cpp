/*
 * Checks which platform the program reports by default and that a scoped object can change the
 * answer for a test.
 */
#include <gtest/gtest.h>

#include "engine/device/Platform.h"

using namespace engine;

TEST(PlatformTest, DesktopIsAnAndroidDeviceAndNeverTheEditor) {
    EXPECT_FALSE(Platform::IsEditor());
    EXPECT_TRUE(Platform::IsDevice());
    EXPECT_EQ(Platform::Current(), RuntimePlatform::Android);
    EXPECT_TRUE(Platform::IsAndroid());
    EXPECT_FALSE(Platform::IsIOS());
}

TEST(PlatformTest, TestsCanChooseIosForAScope) {
    {
        // The change lasts as long as this object, so the check after the block must see Android
        // again.
        ScopedPlatform ios(RuntimePlatform::IPhonePlayer);
        EXPECT_TRUE(Platform::IsIOS());
        EXPECT_FALSE(Platform::IsAndroid());
        EXPECT_FALSE(Platform::IsEditor());
    }
    EXPECT_TRUE(Platform::IsAndroid());
}

TEST(PlatformTest, TestsCanRunAScopeAsTheEditor) {
    {
        // Being the editor and being a device exclude each other, so both answers flip together.
        ScopedEditorProfile editor;
        EXPECT_TRUE(Platform::IsEditor());
        EXPECT_FALSE(Platform::IsDevice());
    }
    EXPECT_FALSE(Platform::IsEditor());
    EXPECT_TRUE(Platform::IsDevice());
}
