/*
 * Turns one JSON asset into a SoundClipData record. Two tables pair a field name with a pointer to
 * the member it fills, so one loop serves the single clips and another the overlap times. A bad
 * clip or number costs only that field, which is logged and keeps its default, while an asset that
 * is missing or not an object gives no record at all.
 */
#include "core/sound/SoundClipDataLoader.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/recipes/JsonNumber.h"

namespace Nalvo2 {
namespace {

engine::AudioClipPtr Clip(const nlohmann::json& value, const std::string& field) {
    if (!value.is_string()) {
        engine::Debug::LogWarning("Sound clips: " + field + " is not a sound path");
        return nullptr;
    }
    engine::AudioClipPtr clip = engine::AudioClip::Load(value.get<std::string>());
    if (!clip) engine::Debug::LogWarning("Sound clips: " + field + " has no sound");
    return clip;
}

} // namespace

std::shared_ptr<const SoundClipData> LoadSoundClipData(const std::string& assetPath) {
    std::optional<nlohmann::json> json = engine::Assets::LoadJson(assetPath);
    if (!json) return nullptr;
    if (!json->is_object()) {
        engine::Debug::LogError("Sound clips " + assetPath + ": not an object");
        return nullptr;
    }
    auto data = std::make_shared<SoundClipData>();
    // A new clip needs a member in SoundClipData and a row here; without the row it stays empty
    // even if the asset names it.
    const std::pair<const char*, engine::AudioClipPtr SoundClipData::*> clips[] = {
        {"ballAttack", &SoundClipData::ballAttack},   {"addBall", &SoundClipData::addBall},
        {"brickBomb", &SoundClipData::brickBomb},     {"laser", &SoundClipData::laser},
        {"button", &SoundClipData::button},           {"alarmBottom", &SoundClipData::alarmBottom},
        {"lightningSkill", &SoundClipData::lightningSkill}, {"tangBall", &SoundClipData::tangBall},
        {"failContinue", &SoundClipData::failContinue}, {"starScore", &SoundClipData::starScore},
        {"ballExp", &SoundClipData::ballExp},         {"starSmall", &SoundClipData::starSmall},
        {"timeRevert", &SoundClipData::timeRevert},   {"tuaNhanh", &SoundClipData::tuaNhanh},
    };
    // A field the asset leaves out is skipped without a log line; one that is present but null
    // reaches Clip and is reported.
    for (const auto& [field, member] : clips)
        if (auto it = json->find(field); it != json->end()) (*data).*member = Clip(*it, field);
    const std::pair<const char*, float SoundClipData::*> overlaps[] = {
        {"overlapseBallAttack", &SoundClipData::overlapseBallAttack},
        {"overlapseAddBall", &SoundClipData::overlapseAddBall},
        {"overlapseLaser", &SoundClipData::overlapseLaser},
    };
    for (const auto& [field, member] : overlaps)
        if (auto it = json->find(field); it != json->end()) {
            // A rejected or absent number leaves 0, with which SoundSystem restarts the clip only
            // once its last play has fully counted down.
            if (const std::optional<float> n = engine::NumberOf<float>(*it))
                (*data).*member = *n;
            else
                engine::Debug::LogWarning(std::string("Sound clips: ") + field + " is not a finite number");
        }
    // Clips that fail to load are left out, so the list may be shorter than the authored array. A
    // value that is not an array leaves it empty.
    if (auto it = json->find("limitCountSounds"); it != json->end() && it->is_array())
        for (const nlohmann::json& path : *it)
            if (engine::AudioClipPtr clip = Clip(path, "limitCountSounds")) data->limitCountSounds.push_back(clip);
    return data;
}

} // namespace Nalvo2
