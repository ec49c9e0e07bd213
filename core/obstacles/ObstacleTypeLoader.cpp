/*
 * Turns JSON type records into shared, read-only obstacle types. Reading collects faults in a
 * problem list instead of stopping at the first one, and a type is handed out only if its own
 * reading added none and the type rules then pass. Folder loading runs each file through that path
 * and logs the faults of rejected types. Templates, sprites and hit-point picture sets go through
 * members of the loader, so one loader instance can share picture sets between the types it reads.
 */
#include "core/obstacles/ObstacleTypeLoader.h"

#include <nlohmann/json.hpp>

#include "core/obstacles/ObstacleTypeRules.h"
#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"

namespace Nalvo2 {
namespace {

using engine::JsonRead;
using engine::Need;
using engine::Problems;

// Stands in for a part that is left out, so that it takes the same path as a written one and reads
// as not contained. It is static so that the returned reference stays valid.
const nlohmann::json& EmptyObject() {
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}

// The range is checked before the cast, since a cast alone would accept a number with no matching
// enumerator. Type 4 records a problem and returns empty, so the caller leaves its field alone.
std::optional<LaserType> ReadLaserType(const JsonRead& r) {
    int type = r.Int("Type", 0, Need::Required);
    if (type < 0 || type > 3) {
        r.Problem("Type must be 0 (column), 1 (row), 2 (both) or 3 (around)");
        return std::nullopt;
    }
    return static_cast<LaserType>(type);
}

} // namespace

// Sets are cached by path, so types naming the same path share one record. A set that fails is not
// cached: the next type naming it reads it again and gets the faults in its own list.
std::shared_ptr<const SpriteHitPointData> ObstacleTypeLoader::SpriteHp(const nlohmann::json& value,
                                                                       const std::string& where, Problems& problems) {
    if (!value.is_string()) {
        problems.push_back(where + ": is not the asset path of a hit-point picture set");
        return nullptr;
    }
    const std::string path = value.get<std::string>();
    if (auto it = spriteHp_.find(path); it != spriteHp_.end()) return it->second;
    auto json = engine::Assets::LoadJson(path);
    if (!json) {
        problems.push_back(where + ": no hit-point picture set at " + path);
        return nullptr;
    }
    // The list may already hold faults from elsewhere in the type, so success means that it has
    // not grown: 2 before and 2 after is a good set.
    const size_t before = problems.size();
    JsonRead r(*json, path, problems);
    r.OnlyKeys({"sprites"});
    auto data = std::make_shared<SpriteHitPointData>();
    // Keeps what follows the last slash, so a/b gives b. Without a slash, rfind returns npos, and
    // adding 1 wraps to 0, which keeps the whole path.
    data->name = path.substr(path.rfind('/') + 1);
    const auto* sprites = r.Find("sprites");
    if (!sprites || !sprites->is_array())
        r.Problem("sprites is not a list");
    else
        for (size_t i = 0; i < sprites->size(); ++i)
            data->sprites.push_back(
                recipes_.Sprite((*sprites)[i], r.Where("sprites[" + std::to_string(i) + "]"), problems));
    if (problems.size() != before) return nullptr;
    spriteHp_.emplace(path, data);
    return data;
}

// Goes on after a faulty field so that one pass reports as much as possible, and compares the
// problem count at the end. Only a value that is not an object stops it at once, as there are no
// fields to read.
ObstacleTypeRef ObstacleTypeLoader::Read(const nlohmann::json& value, const std::string& name, Problems& problems) {
    const size_t before = problems.size();
    JsonRead r(value, name, problems);
    if (!r.IsObject()) return nullptr;
    r.OnlyKeys({"Id", "Template", "Width", "Height", "IsBooster", "IsTriangle", "AddBall", "ChangeDirect", "Explose",
                "HitPoint", "Laser", "Rotate", "Shadow", "StaticObstacle", "Hole", "Sound"});
    auto type = std::make_shared<ObstacleTypeData>();
    type->name = name.substr(name.rfind('/') + 1);
    type->Id = r.Int("Id", 0, Need::Required);
    if (const auto* t = r.Find("Template"))
        type->Template = recipes_.Template(*t, r.Where("Template"), problems);
    else
        r.Problem("has no Template");
    type->Width = r.Int("Width", 1, Need::Required);
    type->Height = r.Int("Height", 1, Need::Required);
    type->IsBooster = r.Bool("IsBooster", false);
    type->IsTriangle = r.Bool("IsTriangle", false);

    // Each part: a record whose other fields count only when it is contained. `fields` lists
    // every key the part may hold, IsContain among them.
    auto part = [&](const char* key, std::initializer_list<std::string_view> fields, auto&& readFields) -> bool {
        const auto* p = r.Find(key);
        JsonRead pr(p ? *p : EmptyObject(), r.Where(key), problems);
        // Returns before the key check and the field reader, so a part that is not contained may
        // hold unknown or incomplete fields without a fault, and its record keeps its defaults.
        if (!pr.IsObject() || !pr.Bool("IsContain", false)) return false;
        pr.OnlyKeys(fields);
        readFields(pr);
        return true;
    };
    // Covers template fields that a contained part must have. A missing key gives null, but the
    // problem recorded with it makes Read reject the whole type.
    auto templateField = [&](const JsonRead& pr, const char* key) -> TemplateRef {
        const auto* t = pr.Find(key);
        if (!t) {
            pr.Problem(std::string("has no ") + key);
            return nullptr;
        }
        return recipes_.Template(*t, pr.Where(key), problems);
    };

    // The callback fills the record while part runs, and IsContain is assigned only when part
    // returns. The callback therefore cannot rely on that flag. The parts below work the same way.
    type->AddBall.IsContain = part("AddBall", {"IsContain", "BallTemplate"}, [&](const JsonRead& pr) {
        type->AddBall.BallTemplate = templateField(pr, "BallTemplate");
    });
    type->ChangeDirect.IsContain = part("ChangeDirect", {"IsContain", "AngleMin", "AngleMax"}, [&](const JsonRead& pr) {
        type->ChangeDirect.AngleMin = pr.Float("AngleMin", 0.0f, Need::Required);
        type->ChangeDirect.AngleMax = pr.Float("AngleMax", 0.0f, Need::Required);
    });
    type->Explose.IsContain =
        part("Explose", {"IsContain", "TemplateLine", "TemplateArea", "Type"}, [&](const JsonRead& pr) {
            type->Explose.TemplateLine = templateField(pr, "TemplateLine");
            type->Explose.TemplateArea = templateField(pr, "TemplateArea");
            // A bad Type leaves the default in place, but the type is rejected anyway because of
            // the recorded problem.
            if (auto t = ReadLaserType(pr)) type->Explose.Type = *t;
        });
    type->HitPoint.IsContain =
        part("HitPoint", {"IsContain", "HpTemplate", "HpMeshTemplate", "SpriteHp"}, [&](const JsonRead& pr) {
            type->HitPoint.HpTemplate = templateField(pr, "HpTemplate");
            type->HitPoint.HpMeshTemplate = templateField(pr, "HpMeshTemplate");
            if (const auto* s = pr.Find("SpriteHp"))
                type->HitPoint.SpriteHp = SpriteHp(*s, pr.Where("SpriteHp"), problems);
            else
                pr.Problem("has no SpriteHp");
        });
    type->Laser.IsContain = part("Laser", {"IsContain", "LaserTemplate", "Type"}, [&](const JsonRead& pr) {
        type->Laser.LaserTemplate = templateField(pr, "LaserTemplate");
        if (auto t = ReadLaserType(pr)) type->Laser.Type = *t;
    });
    type->Rotate.IsContain = part("Rotate", {"IsContain", "IsClockwise", "Speed"}, [&](const JsonRead& pr) {
        type->Rotate.IsClockwise = pr.Bool("IsClockwise", false, Need::Required);
        type->Rotate.Speed = pr.Float("Speed", 0.0f, Need::Required);
    });
    // A shadow has no fields of its own; the call still checks that a contained one holds no other
    // key.
    type->Shadow.IsContain = part("Shadow", {"IsContain"}, [](const JsonRead&) {});
    type->StaticObstacle.IsContain = part("StaticObstacle", {"IsContain", "IsGoThrough"}, [&](const JsonRead& pr) {
        type->StaticObstacle.IsGoThrough = pr.Bool("IsGoThrough", false, Need::Required);
    });
    type->Hole.IsContain = part("Hole", {"IsContain", "IsBlackHole"}, [&](const JsonRead& pr) {
        type->Hole.IsBlackHole = pr.Bool("IsBlackHole", false, Need::Required);
    });
    type->Sound.IsContain = part("Sound", {"IsContain", "Audio"}, [&](const JsonRead& pr) {
        type->Sound.Audio = pr.String("Audio", "", Need::Required);
    });

    // The rules run only on a type that was read without faults, so a missing field is not
    // reported a second time as a broken rule.
    if (problems.size() != before) return nullptr;
    if (!CheckObstacleTypeRules(*type, name, problems)) return nullptr;
    return type;
}

std::vector<ObstacleTypeRef> ObstacleTypeLoader::LoadFolder(const std::string& folder) {
    std::vector<ObstacleTypeRef> types;
    for (const auto& name : engine::Assets::List(folder)) {
        std::optional<nlohmann::json> value = engine::Assets::LoadJson(folder + "/" + name);
        // A file that yields no JSON is skipped here without a log line of its own.
        if (!value) continue;
        // A fresh list for each file keeps one type's faults from being logged again with the next
        // bad one.
        Problems problems;
        if (auto type = Read(*value, folder + "/" + name, problems)) {
            types.push_back(std::move(type));
            continue;
        }
        for (const auto& p : problems) engine::Debug::LogError("Obstacle type left out: " + p);
    }
    return types;
}

// Goes depth first, finishing each subfolder with everything below it before the next. If the
// result goes to ToTable, a type in a subfolder therefore replaces one with the same Id in the
// folder above.
std::vector<ObstacleTypeRef> ObstacleTypeLoader::LoadTree(const std::string& folder) {
    std::vector<ObstacleTypeRef> types = LoadFolder(folder);
    for (const auto& sub : engine::Assets::ListFolders(folder)) {
        auto more = LoadTree(folder + "/" + sub);
        types.insert(types.end(), more.begin(), more.end());
    }
    return types;
}

// Null entries are skipped. If types with Ids 7, 3 and 7 come in, the table holds 3 and the second
// 7, and iterates by Id instead of load order.
ObstacleTypeTable ObstacleTypeLoader::ToTable(const std::vector<ObstacleTypeRef>& types) {
    ObstacleTypeTable table;
    for (const auto& type : types)
        if (type) table[type->Id] = type;
    return table;
}

} // namespace Nalvo2
