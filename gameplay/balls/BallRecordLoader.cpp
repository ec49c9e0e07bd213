/*
 * Turns JSON into ball records in two stages: the fields are read with fallback values, then the
 * values are checked, so one load can list several faults at once. A Load function fetches the
 * asset and passes it through the shared template to its Read function, which calls the private
 * readers for nested records. They all add to one list of problems, and the growth of that list
 * decides between a record and none. The private readers return a value even for bad input, so
 * their result counts only after that check.
 */
#include "gameplay/balls/BallRecordLoader.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"

namespace Nalvo2 {
namespace {

using engine::JsonRead;
using engine::Need;
using engine::Problems;

// Gives the member under `key`, or a null value when it is absent. The null is static because a
// reference is returned and must outlive the call. The absence is recorded here; the nested reader
// then gets null, finds no object and returns its defaults.
const nlohmann::json& Field(const JsonRead& r, std::string_view key) {
    static const nlohmann::json none;
    const nlohmann::json* v = r.Find(key);
    if (!v && r.IsObject()) r.Problem("has no " + std::string(key));
    return v ? *v : none;
}

// Tests each link before following it, so a null template or one without a renderer gives false.
// Callers test for null first, which keeps an absent template from also being reported as one
// without a sprite renderer.
bool Drawable(const std::shared_ptr<const engine::ObjectTemplate>& t) {
    return t && t->renderer && t->renderer->sprite;
}

} // namespace

// For required templates: an absent key is a problem and gives null. It is noted only when the
// record is an object, so a value of the wrong kind does not add a message for every field. The
// field's place goes along to the recipe library, whose faults land in the same list.
std::shared_ptr<const engine::ObjectTemplate> BallRecordLoader::TemplateField(const JsonRead& r, const char* key) {
    if (const auto* v = r.Find(key)) return recipes_.Template(*v, r.Where(key), r.problems());
    if (r.IsObject()) r.Problem(std::string("has no ") + key);
    return nullptr;
}

// Works as TemplateField does, for required sprites. An optional sprite has to go through Find
// instead, as BadgeShop does, because absence counts as a fault here.
std::shared_ptr<const engine::SpriteRecipe> BallRecordLoader::SpriteField(const JsonRead& r, const char* key) {
    if (const auto* v = r.Find(key)) return recipes_.Sprite(*v, r.Where(key), r.problems());
    if (r.IsObject()) r.Problem(std::string("has no ") + key);
    return nullptr;
}

// Returns the settings even when faults were found; ReadGameModeData is what discards them.
BallData BallRecordLoader::ReadBallData(const nlohmann::json& value, const std::string& where, Problems& problems) {
    JsonRead r(value, where, problems);
    BallData d;
    if (!r.IsObject()) return d;
    r.OnlyKeys({"Template", "CollideLayer", "NumberBalls", "NumberBallsBonus", "NumberBallsSkill", "NumberBallLineDown",
                "NumberBallsFromSkin", "NumberBallPreview", "Speed", "SpeedX", "Radius", "TickDist2Balls",
                "FixedUpdateRate", "IsLockShoot", "m_BallScaleBySize"});
    d.Template = TemplateField(r, "Template");
    d.CollideLayer = r.Int("CollideLayer", 0, Need::Required);
    d.NumberBalls = r.Int("NumberBalls", 0, Need::Required);
    d.NumberBallsBonus = r.Int("NumberBallsBonus", 0);
    d.NumberBallsSkill = r.Int("NumberBallsSkill", 0);
    d.NumberBallLineDown = r.Int("NumberBallLineDown", 0);
    d.NumberBallsFromSkin = r.Int("NumberBallsFromSkin", 0);
    d.NumberBallPreview = r.Int("NumberBallPreview", 0);
    d.Speed = r.Float("Speed", 0.0f, Need::Required);
    d.SpeedX = r.Float("SpeedX", 0.0f, Need::Required);
    d.Radius = r.Float("Radius", 0.0f, Need::Required);
    d.TickDist2Balls = r.Int("TickDist2Balls", 1, Need::Required);
    d.FixedUpdateRate = r.Int("FixedUpdateRate", 60, Need::Required);
    d.IsLockShoot = r.Bool("IsLockShoot", false);
    d.m_BallScaleBySize = r.Float("m_BallScaleBySize", 1.0f);
    // Fills the derived fields, which are not read from the record, so it has to follow the reads
    // above. It also runs on values the checks below reject, which does no harm to the result
    // because such a record is dropped.
    d.UpdateTrueRadius();

    if (d.Template && !Drawable(d.Template)) r.Problem("Template has no sprite renderer");
    if (d.CollideLayer == 0) r.Problem("CollideLayer is empty: balls would pass through everything");
    if (d.NumberBalls < 0 || d.NumberBallsBonus < 0 || d.NumberBallsSkill < 0 || d.NumberBallLineDown < 0 ||
        d.NumberBallsFromSkin < 0 || d.NumberBallPreview < 0)
        r.Problem("ball counts must not be negative");
    // Written as !(x > 0) so that a NaN fails too, which x <= 0 would let through. At speed 0 a
    // stopped ball would never slide back to the launch point, and the shot could not end.
    if (!(d.Speed > 0.0f) || !(d.SpeedX > 0.0f)) r.Problem("Speed and SpeedX must be above 0");
    if (!(d.Radius > 0.0f) || !(d.m_BallScaleBySize > 0.0f)) r.Problem("Radius and m_BallScaleBySize must be above 0");
    // BallStream launches the next ball once this many ticks have passed since the previous start.
    // At 0 the second ball would start on the same tick as the first.
    if (d.TickDist2Balls < 1) r.Problem("TickDist2Balls must be at least 1");
    // BallStream steps the shot by 1 / FixedUpdateRate seconds: 50 gives steps of 0.02 s, and the
    // upper limit of 1000 gives 0.001 s.
    if (d.FixedUpdateRate < 1 || d.FixedUpdateRate > 1000)
        r.Problem("FixedUpdateRate must be 1 to 1000 steps a second");
    return d;
}

// Follows the same pattern as ReadBallData. The scales and colours pass the struct's own initial
// values as fallbacks, so those defaults are kept in one place.
BallLinePreviewData BallRecordLoader::ReadLineData(const nlohmann::json& value, const std::string& where,
                                                   Problems& problems) {
    JsonRead r(value, where, problems);
    BallLinePreviewData d;
    if (!r.IsObject()) return d;
    r.OnlyKeys({"Template", "IsCollideAll", "CollideLayerWall", "CollideLayerAll", "NumberBalls", "AngleMin",
                "Distance2Balls", "IsRandomStartPos", "BallsAfterReflect", "ReflectCountMax", "ScaleBallBig",
                "ScaleBallSmall", "ColorNormal", "ColorGolden"});
    d.Template = TemplateField(r, "Template");
    d.IsCollideAll = r.Bool("IsCollideAll", false);
    d.CollideLayerWall = r.Int("CollideLayerWall", 0, Need::Required);
    d.CollideLayerAll = r.Int("CollideLayerAll", 0, Need::Required);
    d.NumberBalls = r.Int("NumberBalls", 0, Need::Required);
    d.AngleMin = r.Float("AngleMin", 0.0f, Need::Required);
    d.Distance2Balls = r.Float("Distance2Balls", 0.0f, Need::Required);
    d.IsRandomStartPos = r.Bool("IsRandomStartPos", false);
    d.BallsAfterReflect = r.Int("BallsAfterReflect", 0, Need::Required);
    d.ReflectCountMax = r.Int("ReflectCountMax", 1, Need::Required);
    d.ScaleBallBig = r.Vec3("ScaleBallBig", d.ScaleBallBig, Need::Required);
    d.ScaleBallSmall = r.Vec3("ScaleBallSmall", d.ScaleBallSmall, Need::Required);
    d.ColorNormal = r.Colour("ColorNormal", d.ColorNormal, Need::Required);
    d.ColorGolden = r.Colour("ColorGolden", d.ColorGolden, Need::Required);

    if (d.Template && !Drawable(d.Template)) r.Problem("Template has no sprite renderer");
    if (d.CollideLayerWall == 0 || d.CollideLayerAll == 0) r.Problem("the aim's layer masks must not be empty");
    // With 2 dots one is visible, the least that can show an aim.
    if (d.NumberBalls < 2) r.Problem("NumberBalls must be at least 2: the first dot is never shown");
    // The aim is kept between AngleMin and 180 - AngleMin: 10 leaves 10 to 170 degrees, while 90
    // would leave a single direction and anything above it none.
    if (d.AngleMin < 0.0f || d.AngleMin >= 90.0f) r.Problem("AngleMin must be at least 0 and below 90 degrees");
    if (!(d.Distance2Balls > 0.0f)) r.Problem("Distance2Balls must be above 0");
    if (d.BallsAfterReflect < 0 || d.ReflectCountMax < 0)
        r.Problem("BallsAfterReflect and ReflectCountMax must not be negative");
    return d;
}

// Reads one skin of the catalogue. Faults do not stop it, so a single pass reports on the whole
// entry.
BallInfo BallRecordLoader::ReadBallInfo(const nlohmann::json& value, const std::string& where, Problems& problems) {
    JsonRead r(value, where, problems);
    BallInfo b;
    if (!r.IsObject()) return b;
    r.OnlyKeys({"Name", "Size", "BallCount", "Price", "Sprite", "ImgShop", "BgShop", "BadgeShop", "SkillType",
                "BallTemplate", "BrickBreakFx", "BallPreviewTemplate", "Star", "EffectShopColor", "Description"});
    b.Name = r.String("Name", "", Need::Required);
    b.Size = r.Float("Size", b.Size, Need::Required);
    b.BallCount = r.Int("BallCount", 0, Need::Required);
    b.Price = r.Int("Price", 0, Need::Required);
    b.Sprite = SpriteField(r, "Sprite");
    b.ImgShop = SpriteField(r, "ImgShop");
    b.BgShop = SpriteField(r, "BgShop");
    // Optional: without the key the pointer stays null and no problem is noted.
    if (const auto* badge = r.Find("BadgeShop")) b.BadgeShop = recipes_.Sprite(*badge, r.Where("BadgeShop"), problems);
    int skill = r.Int("SkillType", 0, Need::Required);
    // The range is tested before the cast, since a cast to the enum would accept any int. 2
    // becomes Addball; 4 is reported and leaves SkillType at None.
    if (skill < 0 || skill > 3)
        r.Problem("SkillType must be 0 (none), 1 (lightning), 2 (add balls) or 3 (undo)");
    else
        b.SkillType = static_cast<SkillType>(skill);
    b.BallTemplate = TemplateField(r, "BallTemplate");
    b.BrickBreakFx = TemplateField(r, "BrickBreakFx");
    b.BallPreviewTemplate = TemplateField(r, "BallPreviewTemplate");
    b.Star = r.Int("Star", 0, Need::Required);
    b.EffectShopColor = r.Colour("EffectShopColor", b.EffectShopColor, Need::Required);
    b.Description = r.String("Description", "");

    // Has keeps a missing Name, already required above, from being reported a second time as
    // empty.
    if (b.Name.empty() && r.Has("Name")) r.Problem("Name is empty");
    // A ball scales by Size / 21, so 42 doubles it and 0 would shrink it to nothing.
    if (!(b.Size > 0.0f)) r.Problem("Size must be above 0");
    if (b.BallCount < 0 || b.Price < 0 || b.Star < 0) r.Problem("BallCount, Price and Star must not be negative");
    if (b.BallTemplate && !Drawable(b.BallTemplate)) r.Problem("BallTemplate has no sprite renderer");
    if (b.BallPreviewTemplate && !Drawable(b.BallPreviewTemplate))
        r.Problem("BallPreviewTemplate has no sprite renderer");
    return b;
}

// None when either half has a fault, so a mode never runs with its ball settings but without its
// aim settings.
std::optional<GameModeData> BallRecordLoader::ReadGameModeData(const nlohmann::json& value, const std::string& where,
                                                               Problems& problems) {
    // The caller's list may already hold problems of other records, so the size is compared rather
    // than tested for empty: 2 before and 3 after means this record added one.
    const size_t before = problems.size();
    JsonRead r(value, where, problems);
    if (!r.IsObject()) return std::nullopt;
    r.OnlyKeys({"ballData", "ballLineData"});
    // Braced initialisers are evaluated left to right, so the ball faults are listed before the
    // aim faults.
    GameModeData data{ReadBallData(Field(r, "ballData"), r.Where("ballData"), problems),
                      ReadLineData(Field(r, "ballLineData"), r.Where("ballLineData"), problems)};
    if (problems.size() != before) return std::nullopt;
    return data;
}

// One bad skin rejects the whole catalogue. Skins are known by position, so leaving out entry 2
// would make entry 3 answer to index 2.
std::optional<BallInfos> BallRecordLoader::ReadBallInfos(const nlohmann::json& value, const std::string& where,
                                                         Problems& problems) {
    const size_t before = problems.size();
    JsonRead r(value, where, problems);
    if (!r.IsObject()) return std::nullopt;
    r.OnlyKeys({"BallInfo"});
    BallInfos infos;
    const nlohmann::json& list = Field(r, "BallInfo");
    // A missing key arrives here as null and fails the array test as well. An empty list is
    // refused because index 0 must exist for every player.
    if (!list.is_array() || list.empty())
        r.Problem("BallInfo must list at least the starting skin");
    else
        for (size_t i = 0; i < list.size(); ++i)
            infos.BallInfo.push_back(ReadBallInfo(list[i], r.Where("BallInfo[" + std::to_string(i) + "]"), problems));
    if (!infos.BallInfo.empty() && infos.BallInfo.front().Price != 0)
        r.Problem("the starting skin (entry 0) must be free");
    if (problems.size() != before) return std::nullopt;
    return infos;
}

// All three fields are required, so a missing one gives none rather than a record with a null
// template or sprite.
std::optional<BallsTemplateData> BallRecordLoader::ReadBallsTemplateData(const nlohmann::json& value,
                                                                         const std::string& where, Problems& problems) {
    const size_t before = problems.size();
    JsonRead r(value, where, problems);
    if (!r.IsObject()) return std::nullopt;
    r.OnlyKeys({"ballTemplate", "ballPreviewTemplate", "currentSprite"});
    BallsTemplateData data;
    data.ballTemplate = TemplateField(r, "ballTemplate");
    data.ballPreviewTemplate = TemplateField(r, "ballPreviewTemplate");
    data.currentSprite = SpriteField(r, "currentSprite");
    if (problems.size() != before) return std::nullopt;
    return data;
}

// `read` is a pointer to one of the Read members, called on this loader. The path doubles as the
// place named in the messages. Problems are logged whatever the outcome, and the Read function has
// already decided whether there is a record.
template <class T, class Read>
std::optional<T> BallRecordLoader::Load(const std::string& path, Read read) {
    auto json = engine::Assets::LoadJson(path);
    if (!json) return std::nullopt;
    Problems problems;
    auto record = (this->*read)(*json, path, problems);
    for (const auto& p : problems) engine::Debug::LogError("Ball record left out: " + p);
    return record;
}

std::optional<GameModeData> BallRecordLoader::LoadGameModeData(const std::string& path) {
    return Load<GameModeData>(path, &BallRecordLoader::ReadGameModeData);
}

std::optional<BallInfos> BallRecordLoader::LoadBallInfos(const std::string& path) {
    return Load<BallInfos>(path, &BallRecordLoader::ReadBallInfos);
}

std::optional<BallsTemplateData> BallRecordLoader::LoadBallsTemplateData(const std::string& path) {
    return Load<BallsTemplateData>(path, &BallRecordLoader::ReadBallsTemplateData);
}

} // namespace Nalvo2
