// The player's stored records (and the list of level rows a cloud copy carries), the level
// replacement table and the remote values, read from text as the store keeps them: the first byte
// picks the reader, the rest is the text.
#include <string>
#include <vector>

#include "gameplay/levels/LevelNewConfig.h"
#include "gameplay/levels/LevelState.h"
#include "services/JsonDotNetModule.h"
#include "services/RecordJson.h"
#include "services/ValueText.h"
#include "services/records/GameProgressData.h"
#include "services/records/OfflineDataComponent.h"
#include "services/records/TreasureRewardData.h"
#include "services/records/UserData.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::string_view text = fuzz::Text(data + 1, size - 1);
    const Root::JsonDotNetModule json;
    switch (data[0] % 8) {
    case 0: (void)json.FromJson<Nalvo2::UserData>(text); break;
    case 1: (void)json.FromJson<Nalvo2::GameProgressData>(text); break;
    case 2: (void)json.FromJson<Nalvo2::LevelState>(text); break;
    case 3: (void)json.FromJson<Nalvo2::OfflineDataComponent>(text); break;
    case 4: (void)json.FromJson<Nalvo2::TreasureRewardData>(text); break;
    case 5: (void)json.FromJson<std::vector<Nalvo2::LevelState>>(text); break;
    case 6: (void)json.FromJson<Nalvo2::LevelNewConfig>(text); break;
    default:
        (void)Root::ParseInt(text);
        (void)Root::ParseFloat(text);
        (void)Root::ParseBoolWord(text);
        break;
    }
    return 0;
}
