/*
 * Checks input scripts: JSON lists of pointer and key events that are played into Input at a given
 * frame or time. A script is either installed, so that Runtime::Step feeds it as frames pass, or
 * fed by hand with a frame number and a time. Events keep their order in the list, and Input then
 * applies its own rule of spreading a press and its release over two frames. Bad events are
 * dropped one by one with a log line, while a file that holds no event list gives no script at
 * all.
 */
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/input/ScriptedInput.h"
#include "engine/log/Debug.h"
#include "engine/object/Runtime.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

// The installed script and the input state both outlive a test, so both are cleared before and
// after.
struct ScriptedInputTest : ::testing::Test {
    void SetUp() override {
        Runtime::Reset();
        Input::Reset();
    }
    void TearDown() override {
        Runtime::Reset();
        Input::Reset();
    }
};

} // namespace

TEST_F(ScriptedInputTest, EventsArriveInTheirFramesAndAtTheirTimes) {
    auto script = ScriptedInput::FromJson(nlohmann::json::parse(R"({"events": [
        {"frame": 2, "kind": "down", "x": 100, "y": 200},
        {"time": 0.05, "kind": "move", "x": 150, "y": 260},
        {"frame": 6, "kind": "up", "x": 150, "y": 300}
    ]})"), "drag");
    ASSERT_TRUE(script);
    ScriptedInput::Install(std::make_shared<ScriptedInput>(*script));

    // Each step is one frame of 0.01 s, so frame n runs at n * 0.01 s. That lets events placed by
    // frame and by time share one script.
    Runtime::Step(0.01); // frame 1
    EXPECT_FALSE(Input::GetMouseButton(0));
    Runtime::Step(0.01); // frame 2
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));
    // At 0.04 s the move set for 0.05 s is not due yet, so the pointer stays where it was pressed.
    Runtime::Steps(2, 0.01); // frame 4 at 0.04 s
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));
    Runtime::Step(0.01); // frame 5 at 0.05 s
    EXPECT_EQ(Input::mousePosition(), Vector3(150, 260, 0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Runtime::Step(0.01);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(ScriptedInputTest, ALaterEventWaitsForAnEarlierOneAndTouchesWork) {
    // The second event names an earlier frame than the first. List order wins, so it waits until
    // frame 3 instead of arriving as a release with no press.
    auto script = ScriptedInput::FromJson(nlohmann::json::parse(R"([
        {"frame": 3, "kind": "down", "x": 1, "y": 2, "pointer": "touch", "finger": 4},
        {"frame": 1, "kind": "up", "x": 1, "y": 2, "pointer": "touch", "finger": 4}
    ])"), "taps");
    ASSERT_TRUE(script);
    // Feed only queues what is due; BeginFrame is still needed before it can be read.
    script->Feed(2, 0.0);
    Input::BeginFrame();
    EXPECT_EQ(Input::touchCount(), 0);
    script->Feed(3, 0.0);
    // Finished means that the script has handed over everything. The release is still waiting in
    // Input and shows up one frame later.
    EXPECT_TRUE(script->finished());
    Input::BeginFrame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 4);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(ScriptedInputTest, AKeyIsDownInItsFrameAndUpInTheNextWithoutHoldingBackTheMouse) {
    // The kind key stands for a press and a release together. L therefore reads down in frame 2
    // and up in frame 3, while keydown and keyup leave Space held from frame 4 until frame 6.
    auto script = ScriptedInput::FromJson(nlohmann::json::parse(R"([
        {"frame": 2, "kind": "key", "key": "L"},
        {"frame": 2, "kind": "down", "x": 5, "y": 6},
        {"time": 0.04, "kind": "keydown", "key": "Space"},
        {"frame": 6, "kind": "keyup", "key": "Space"}
    ])"), "keys");
    ASSERT_TRUE(script);
    ScriptedInput::Install(std::make_shared<ScriptedInput>(*script));

    Runtime::Step(0.01); // frame 1
    EXPECT_FALSE(Input::GetKey(Key::L));
    Runtime::Step(0.01); // frame 2
    EXPECT_TRUE(Input::GetKeyDown(Key::L));
    EXPECT_TRUE(Input::GetKey(Key::L));
    // The mouse event comes after the key in the list but is not delayed by the pending release of
    // L.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Runtime::Step(0.01); // frame 3
    EXPECT_TRUE(Input::GetKeyUp(Key::L));
    EXPECT_FALSE(Input::GetKey(Key::L));
    Runtime::Step(0.01); // frame 4 at 0.04 s
    EXPECT_FALSE(Input::GetKeyUp(Key::L));
    EXPECT_TRUE(Input::GetKeyDown(Key::Space));
    Runtime::Step(0.01); // frame 5
    EXPECT_TRUE(Input::GetKey(Key::Space));
    EXPECT_FALSE(Input::GetKeyDown(Key::Space));
    Runtime::Step(0.01); // frame 6
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_FALSE(Input::GetKey(Key::Space));
}

TEST_F(ScriptedInputTest, BadEventsAreLoggedAndLeftOut) {
    struct Case {
        const char* event;
        const char* message;
    };
    // Some values are valid JSON but do not fit their field: 1e300 is beyond the range of a float,
    // and 4294967296 is 2 to the power 32, which a 32-bit integer cannot hold.
    const Case cases[] = {
        {R"({"kind": "down", "x": 1, "y": 1})", "exactly one of"},
        {R"({"frame": 1, "time": 1, "kind": "down", "x": 1, "y": 1})", "exactly one of"},
        {R"({"frame": -1, "kind": "down", "x": 1, "y": 1})", "\"frame\" must be"},
        {R"({"time": -0.5, "kind": "down", "x": 1, "y": 1})", "\"time\" must be"},
        {R"({"frame": 1, "kind": "press", "x": 1, "y": 1})", "\"kind\" must be"},
        {R"({"frame": 1, "kind": "down", "x": "left", "y": 1})", "\"x\" and \"y\""},
        {R"({"frame": 1, "kind": "down", "x": 1, "y": 1e300})", "\"x\" and \"y\""},
        {R"({"frame": 1, "kind": "down", "x": 1, "y": 1, "pointer": "pen"})", "\"pointer\" must be"},
        {R"({"frame": 1, "kind": "down", "x": 1, "y": 1, "pointer": 5})", "\"pointer\" must be"},
        {R"({"frame": 1, "kind": "down", "x": 1, "y": 1, "button": -2})", "\"button\" must be"},
        {R"({"frame": 1, "kind": "down", "x": 1, "y": 1, "finger": 4294967296})", "\"finger\" must be"},
        {R"({"frame": 1, "kind": "key", "key": "F13"})", "\"key\" must be a key name"},
        {R"({"frame": 1, "kind": "keydown", "key": "l"})", "\"key\" must be a key name"},
        {R"({"frame": 1, "kind": "keyup"})", "\"key\" must be a key name"},
        {R"({"frame": 1, "kind": "key", "key": 12})", "\"key\" must be a key name"},
        {R"(7)", "is not an object"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        // The event is wrapped in a bare array, which is accepted just like an object with an
        // events list.
        auto script = ScriptedInput::FromJson(nlohmann::json::array({nlohmann::json::parse(c.event)}), "case");
        ASSERT_TRUE(script) << c.event;
        // One bad event does not spoil the script; it is left out, and here that leaves an empty
        // list.
        EXPECT_TRUE(script->events().empty()) << c.event;
        EXPECT_TRUE(log.Contains(c.message)) << c.event;
        EXPECT_TRUE(log.Contains("left out")) << c.event;
    }
}

TEST_F(ScriptedInputTest, FilesThatAreNotScriptsGiveNone) {
    glimmer_test::TempDir dir;
    std::ofstream(dir / "broken.json") << "{not json";
    // Valid JSON, but without an events list, so it is refused for its shape and not its syntax.
    std::ofstream(dir / "object.json") << R"({"moves": []})";
    std::ofstream(dir / "good.json") << R"({"events": [{"frame": 1, "kind": "move", "x": 3, "y": 4}]})";
    LogCapture log;
    EXPECT_FALSE(ScriptedInput::Load((dir / "missing.json").string()));
    EXPECT_TRUE(log.Contains("can't read"));
    EXPECT_FALSE(ScriptedInput::Load((dir / "broken.json").string()));
    EXPECT_TRUE(log.Contains("not valid JSON"));
    EXPECT_FALSE(ScriptedInput::Load((dir / "object.json").string()));
    EXPECT_TRUE(log.Contains("not a list of events"));
    // Drops the earlier messages, so the next check can be met only by loading the folder.
    log.Clear();
    // On Linux a directory can be opened for reading and fails only when it is read, so this case
    // has its own message.
    std::filesystem::create_directory(dir / "folder.json");
    EXPECT_FALSE(ScriptedInput::Load((dir / "folder.json").string()));
    EXPECT_TRUE(log.Contains("it is not a file"));
    // Loaded last, to show that the refusals before it leave nothing behind that affects a good
    // file.
    auto good = ScriptedInput::Load((dir / "good.json").string());
    ASSERT_TRUE(good);
    EXPECT_EQ(good->events().size(), 1u);
}
