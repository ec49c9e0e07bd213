#pragma once
// A built-in player for headless runs and tests: whenever the aim waits for a shot it drags
// towards the lowest obstacle with hit points, through the same pointer input a person uses,
// turning the aim a little further each time a shot took no hit points. When the game is won
// or lost (or runs out of turns) it writes one JSON line with the result and ends the run; a run
// that stops first reports the game as unfinished. With a scripted input it only watches: a loss
// counts once no continue follows it.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/ModeAutoplay.h"
#include "core/events/EventInterfaces.h"
#include "engine/input/Key.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"

namespace app {

struct BoardParts;

enum class GameOutcome { Win, Loss, Unfinished };

struct GameResult {
    int level = 0;
    GameOutcome outcome = GameOutcome::Unfinished;
    int stars = 0;
    int score = 0;
    int turns = 0; // shots fired
    int ballsShot = 0;
    long fixedSteps = 0; // steps of the ball stream over the whole game
    int continues = 0;   // continue offers taken; not in the line
    std::string input;    // the auto-player's events as the JSON text of a scripted input file; not in the line
    std::string mode;     // set for the modes other than Level, whose line is ModeResultLine
    int drops = 0;        // Rapid: the board's drops survived

    bool won() const { return outcome == GameOutcome::Win; }
    bool finished() const { return outcome != GameOutcome::Unfinished; }
    std::string ToJsonLine() const;
};

// The program's exit status for a game played to its result: 0 when it ended (won or lost), 3
// when the run stopped first.
constexpr int EXIT_UNFINISHED = 3;
int ExitStatusOf(const GameResult& result);

// The end of an auto-played run: the game is reported as unfinished when it has not ended
// (printed, or handed to the player's sink), also when its scene never started. The exit status.
int EndAutoplay(int level);

class AutoPlayer : public engine::Component, public Nalvo2::IEventBehaviour, public Nalvo2::IEventListener {
public:
    static constexpr int SETTLE_FRAMES = 2; // frames the aim waits before each drag
    // A shot still flying after this many game seconds is recalled, as a player presses the
    // recall button when balls keep circling; a game longer than the second limit is lost.
    static constexpr float RECALL_AFTER_SECONDS = 40.0f;
    static constexpr float GAME_SECONDS_LIMIT = 3600.0f;
    // With bricks this close to the bottom it uses a skill first, as many times as a new player
    // owns charges of it.
    static constexpr int DANGER_ROW = 2;
    static constexpr int SKILL_CHARGES = 3;
    // Frames the continue offer takes to open before its button is pressed.
    static constexpr int POPUP_SETTLE_FRAMES = 30;
    // Frames a loss waits, with nothing left to play, for the continue that would undo it.
    static constexpr int LOSS_GRACE_FRAMES = 2;
    // The lowest row ChooseTarget reports when there is no obstacle with hit points to aim at.
    static constexpr int NO_TARGET = 1 << 30;

    void BehaviourStart(Nalvo2::EventController* eventController) override { m_EventController = eventController; }
    void BehaviourUpdate() override;
    void BehaviourFixedUpdate(float) override {}
    void OnEventRaise(Nalvo2::GameEvent gameEvent, const Nalvo2::Box& sender, const Nalvo2::Params& param) override;

    int maxTurns = 200;
    PlayMode mode = PlayMode::Level; // whose score and line the result has
    float recallAfterSeconds = RECALL_AFTER_SECONDS;
    float aimOffsetDegrees = 0.0f; // added to every aim: off the straight line to the target
    int continues = 0;    // continue offers to take (the offer's buttons) before a loss counts
    bool aim = true;      // false: only watch and report (scripted input plays)
    // Whether the scripted input has events left; a scripted loss waits for them.
    std::function<bool()> scriptHasEvents;
    bool quitAtEnd = true;
    // Called once with the result; the default prints the JSON line on standard output.
    std::function<void(const GameResult&)> onResult;

    const GameResult& Result() const { return m_Result; }
    // Reports the game as it stands, as unfinished, when it has not ended yet: the run stopped
    // first (its frames ran out, the window closed) or the game cannot go on.
    void FinishUnfinished();
    // The pointer and key events this player gave, as the JSON text of a scripted input file.
    std::string RecordedInput() const;
    bool IsFinished() const { return m_Finished; }

private:
    bool IsAimWaiting() const;
    engine::Vector3 ChooseTarget(int* lowestRow = nullptr) const;
    bool UseSkillInDanger(int lowestRow);
    void PressKey(engine::Key key);
    std::optional<engine::Vector2> ContinueButton() const;
    bool ContinueOfferOpen() const;
    void OnLoss();
    void ContinueTaken();
    void Finish(GameOutcome outcome);
    void CountShotSteps();

    Nalvo2::EventController* m_EventController = nullptr;
    GameResult m_Result;
    bool m_Finished = false;
    bool m_Started = false;
    int m_WaitFrames = 0;
    int m_DragStep = 0; // 0 idle; then down, hold, up on the next frames
    engine::Vector2 m_DragPoint;
    int m_HitPointsBeforeShot = -1;
    int m_Misses = 0; // shots in a row that took no hit points
    bool m_ShotStepsCounted = true;
    float m_ShotSeconds = 0.0f;
    float m_GameSeconds = 0.0f;
    bool m_ShotFlying = false;
    bool m_ContinuePending = false;
    int m_ContinueWaitFrames = 0;
    bool m_LossPending = false; // lost, and a continue may still follow
    int m_LossQuietFrames = 0;
    // One given event: a pointer's down, move or up at a position, or a key pressed and released.
    struct RecordedEvent {
        long frame = 0;
        const char* kind = "";
        engine::Vector2 position;
        engine::Key key{};
    };
    std::vector<RecordedEvent> m_RecordedInput;
    int m_LightningUsed = 0;
    int m_AddBallsUsed = 0;
};

} // namespace app
