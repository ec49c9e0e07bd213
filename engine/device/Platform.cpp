#include "engine/device/Platform.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<RuntimePlatform> g_platform{RuntimePlatform::Android};
} // namespace

bool Platform::IsEditor() { return false; }
bool Platform::IsDevice() { return true; }
RuntimePlatform Platform::Current() { return g_platform.load(); }
bool Platform::IsAndroid() { return Current() == RuntimePlatform::Android; }
bool Platform::IsIOS() { return Current() == RuntimePlatform::IPhonePlayer; }
void Platform::SetCurrent(RuntimePlatform platform) { g_platform.store(platform); }

ScopedPlatform::ScopedPlatform(RuntimePlatform platform) : previous_(Platform::Current()) {
    Platform::SetCurrent(platform);
}
ScopedPlatform::~ScopedPlatform() { Platform::SetCurrent(previous_); }

} // namespace engine
