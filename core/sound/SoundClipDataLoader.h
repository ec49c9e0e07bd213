#pragma once
// The game's clips as authored in one asset: each clip field names a sound recipe
// ("Sounds/Ball Hit"), the overlaps are seconds, and "limitCountSounds" lists the limited clips.
// A clip that does not load stays empty (it plays nothing) with a log line.
#include <memory>
#include <string>

#include "core/sound/SoundSystem.h"

namespace Nalvo2 {

constexpr const char* SOUND_CLIP_DATA = "Config/SoundClipData";

// None, with a log line, when the asset is missing or is not such a record.
std::shared_ptr<const SoundClipData> LoadSoundClipData(const std::string& assetPath = SOUND_CLIP_DATA);

} // namespace Nalvo2
