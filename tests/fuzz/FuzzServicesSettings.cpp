// The services settings: the same bytes as the settings asset and as the local settings file.
#include <cstdlib>

#include "engine/assets/Assets.h"
#include "services/config/ServicesConfig.h"
#include "services/config/ServicesSecrets.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start();
    engine::Assets::SetRoot(fuzz::Scratch().string());
    setenv(Root::ServicesSecretsFile::ENVIRONMENT, (fuzz::Scratch() / "settings.json").c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteScratch(std::string(Root::ServicesConfig::ASSET) + ".json", fuzz::Text(data, size));
    fuzz::WriteScratch("settings.json", fuzz::Text(data, size));
    (void)Root::LoadServicesConfig();
    return 0;
}
