/*
 * Keeps the platform and the editor flag in two separate atomics, so threads may read them while
 * another changes them; setting one leaves the other as it was.
 */
#include "engine/device/Platform.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<RuntimePlatform> g_platform{RuntimePlatform::Android};
std::atomic<bool> g_editorForTests{false};
} // namespace

bool Platform::IsEditor() { return g_editorForTests.load(); }
bool Platform::IsDevice() { return !IsEditor(); }
RuntimePlatform Platform::Current() { return g_platform.load(); }
bool Platform::IsAndroid() { return Current() == RuntimePlatform::Android; }
bool Platform::IsIOS() { return Current() == RuntimePlatform::IPhonePlayer; }
void Platform::SetCurrent(RuntimePlatform platform) { g_platform.store(platform); }
void Platform::SetEditorForTests(bool isEditor) { g_editorForTests.store(isEditor); }

// Saves the old value before switching, so nested scopes must end in reverse order, as locals do.
ScopedPlatform::ScopedPlatform(RuntimePlatform platform) : previous_(Platform::Current()) {
    Platform::SetCurrent(platform);
}
ScopedPlatform::~ScopedPlatform() { Platform::SetCurrent(previous_); }

} // namespace engine
