#pragma once
// The ball entities of the player's board: made from the mode's ball template until there are
// as many as the total count and never removed, listed in the ball map's order, drawn with the
// current skin's sprite, and put in the launch queue at a shot's start.
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "core/components/BallComponents.h"
#include "gameplay/balls/BallData.h"
#include "gameplay/balls/BallInfo.h"

namespace Nalvo2 {

// The controller's scene references the entities are made from, read at each call: the game
// flow hands over another mode's record between games.
struct BallEntitySource {
    BallData* const& ballData;
    BallsTemplateData* const& templates;
    const engine::Ref<engine::Transform>& parent;
};

class BallEntities {
public:
    explicit BallEntities(BallEntitySource source) : m_Source(source) {}

    // Creates entities at `position` until the ball map holds `total`, then refreshes the list
    // and the skin's sprite.
    void Fill(engine::Vector3 position, int total);
    void HideAll();
    // Yellow for bonus balls, white otherwise.
    void SetColor(bool isBonus);
    // A shot's ball at the launch point, upright, at `scale`.
    static void PlaceAtLaunch(BallComponent& ball, engine::Vector3 position, engine::Vector3 scale);
    // The ball's transform unturned (its up straight up), as it waits and slides back.
    static void TurnUpright(BallComponent& ball);
    // A ball waiting in the queue at `position`: hidden, aimed along `direct`, its contacts forgotten.
    static void Queue(const std::shared_ptr<BallComponent>& ball, engine::Vector3 position, engine::Vector3 direct,
                      BallPoolComponent& queue);
    // The template's scale by the board scale and the skin's size.
    engine::Vector3 Scale() const;
    // The template's scene object, its pool set up; none without a template.
    engine::GameObject* Prefab() const;

    const std::vector<int>& Ids() const { return m_ListBallObjID; }
    const std::vector<std::shared_ptr<BallComponent>>& Balls() const { return m_ListBall; }
    int Count() const { return static_cast<int>(m_ListBall.size()); }

private:
    void Create(int index, engine::Vector3 position);
    void RefreshList();
    void ApplySkinSprite();

    BallEntitySource m_Source;
    std::vector<int> m_ListBallObjID;
    std::vector<std::shared_ptr<BallComponent>> m_ListBall; // the records of m_ListBallObjID
};

// The ball's scene object made active or inactive, without a change when it already is.
void SetObjectActive(engine::GameObject* obj, bool value);
// The transform of the ball's object, or none.
engine::Transform* TransformOf(const BallComponent& ball);

} // namespace Nalvo2
