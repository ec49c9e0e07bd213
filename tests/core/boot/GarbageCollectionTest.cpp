/*
 * Raises game events directly on the collection controller and compares its request counter before
 * and after each one, expecting a request in pauses of play and none on a shot or on play.
 */
#include <gtest/gtest.h>

#include "core/boot/GarbageCollectionController.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"

using namespace Nalvo2;

TEST(GarbageCollectionTest, QuietMomentsOnly) {
    engine::Runtime::Reset();
    auto* gc = engine::GameObject::Create("gc")->AddComponent<GarbageCollectionController>();
    struct Case { GameEvent e; int collected; };
    const Case cases[] = {
        {GameEvent::TEST_NEXT_TURN, 1}, {GameEvent::TEST_SHOT_BALL, 0}, {GameEvent::TEST_START_NEW, 1},
        {GameEvent::SKILL_UNDO_SHOT, 1}, {GameEvent::CLICK_MENU, 1}, {GameEvent::CLICK_CLOSE_PAUSE, 1},
        {GameEvent::CLOSE_POPUP_SHOP, 1}, {GameEvent::CONTINUE_AFTER_LOSE, 1}, {GameEvent::CLOSE_GDPR, 1},
        {GameEvent::PLAY, 0},
    };
    for (const Case& c : cases) {
        // The counter keeps running across the cases, so only the difference belongs to this
        // event.
        int before = gc->collectionRequests;
        gc->OnEventRaise(c.e, {}, {});
        EXPECT_EQ(gc->collectionRequests - before, c.collected) << GameEventName(c.e);
    }
    engine::Runtime::Reset();
}
