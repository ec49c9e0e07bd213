#pragma once
// Which platform the game believes it runs on. The desktop program is a device (never the
// authoring editor) and takes the Android branch wherever the game has per-platform values,
// since the game ships as an Android build whose code also carries iOS paths.
namespace engine {

enum class RuntimePlatform { Android, IPhonePlayer };

class Platform {
public:
    static bool IsEditor();
    static bool IsDevice();
    static RuntimePlatform Current();
    static bool IsAndroid();
    static bool IsIOS();
    // Tests choose the iOS branch through this; the program never calls it.
    static void SetCurrent(RuntimePlatform platform);
    // Tests run code as the authoring editor would through this; the program never calls it.
    static void SetEditorForTests(bool isEditor);
};

// Sets the platform for a scope and puts the previous one back afterwards.
class ScopedPlatform {
public:
    explicit ScopedPlatform(RuntimePlatform platform);
    ~ScopedPlatform();
    ScopedPlatform(const ScopedPlatform&) = delete;
    ScopedPlatform& operator=(const ScopedPlatform&) = delete;

private:
    RuntimePlatform previous_;
};

// Runs a scope as the authoring editor (tests only) and puts the device back afterwards.
class ScopedEditorProfile {
public:
    ScopedEditorProfile() { Platform::SetEditorForTests(true); }
    ~ScopedEditorProfile() { Platform::SetEditorForTests(false); }
    ScopedEditorProfile(const ScopedEditorProfile&) = delete;
    ScopedEditorProfile& operator=(const ScopedEditorProfile&) = delete;
};

} // namespace engine
