/*
 * Lists the bus's events as one macro that calls a macro of the user's choosing, X, once per row,
 * so the enum, the count and the names all grow from the same lines. A user defines X as (name,
 * number, ...), expands GLIMMER_GAME_EVENTS(X) and undefines X again; a row without parameters
 * leaves the dots empty. A new event goes after the last row with the next number, 212 after
 * CHECK_NOTI_SHOP's 211, and the row before it then needs a trailing backslash. The forward
 * declarations let rows name parameter types without including their subsystems.
 */
#pragma once
// The one table of the bus's events: a line per event with its name, its number and the types
// of its parameters in order (none listed: the event carries none, null or empty). The numbers
// are stored data (scene buttons keep the code as a number), so values never move; the
// RESERVED_ codes are kept free and nothing raises them. Debug and test builds check every raise
// against this table (core/events/EventPayload.h).
//   Opt<T>      a trailing parameter that may be left off
//   AnyValue    a parameter of any type (SYNC_CLOUD's record is the receiver's own type)
//   AnyPayload  parameters that are not checked (the developer test buttons send their own)
// "std::type_index" names the receiving controller of the events meant for one of them.
#include <cstdint>
#include <string>
#include <typeindex>

namespace engine {
// A declaration is enough here because the enum, the count and the names drop the type arguments
// unused; code that builds or reads a vector needs the full definition. The rows write the
// namespace out because GameEvent.h and GameEvent.cpp expand them inside Nalvo2. Types alone
// cannot tell two vectors apart: TEST_SHOT_BALL takes two in a row, so swapping them still fits
// the listed layout, and raiser and listener have to agree on which comes first.
struct Vector3;
} // namespace engine

namespace Nalvo2 {

// The parameters' types, declared here and defined with their subsystems.
enum class Mode : int;
// With no underlying type written, a scoped enum is an int underneath, and the definition has to
// agree with that. It is a complete type from here on, so it can be stored by value even where its
// enumerators are not known. LOG_LEADERBOARD lists a Mode and then an LBType: both are ints
// underneath but they are separate types, so the two in the other order, or two plain ints, make a
// different layout.
enum class LBType;
// The definition has to repeat the int given here, or the two declarations conflict.
// OPEN_POPUP_SHOP carries this as its one parameter. A scoped enum and an int do not convert into
// each other implicitly, so a raiser that holds a plain number has to cast it first to match the
// row. CLOSE_POPUP_SHOP, the next code, carries nothing.
enum class PopupShopObjRaise : int;
// The fixed-width underlying type is what needs <cstdint> here, and the definition has to name the
// same type. Each row that uses it puts an int right behind it, as SHOW_REWARD_EFFECT's
// (RewardType, int) does, so a raise of SET_REWARD_GO, LOG_BUY_SKILL, REWARD_BUY_SKILL_CLICK or
// AFTER_REWARD_BUY_SKILL needs both values in that order.
enum class RewardType : std::int32_t;
// Unlike the enums above, a declared struct stays incomplete. CONTINUE_AFTER_LOSE's row can name
// it, but code that creates, copies or measures one has to include the definition first. The word
// struct should match the definition too, since some compilers warn about a mix of struct and
// class, and MSVC encodes the difference in linker names.
struct ContinueConfig;

// A wrapper used in the rows to mark a type, so its argument is the type a raiser sends:
// EFFECT_RUBY's (Vector3, int, Opt<float>) is met by a vector and an int, with or without a float.
// Optional entries stand at the end of a row, because a required type behind one would leave
// unclear which value was left off. CHECK_CLAIM_STAR_TOUR has two of them and so takes no bool,
// one or two; a single bool is the first, and the second cannot be sent alone.
template <class T>
struct Opt;
// Stands for exactly one position in a row, which still counts as a parameter: SYNC_CLOUD's
// (std::type_index, AnyValue) asks for the receiver's type first and one value after it. Because
// the table does not fix that value's type, a wrong one is not a difference from the layout, and
// the raiser has to pair the type_index with the record its receiver reads.
struct AnyValue;
// Stands for the whole parameter list rather than one position, so it is the sole entry in its
// row. PLAY, LEADER_BOARD and SHOP use it, which means neither the number nor the types of their
// parameters are laid down here, and a listener to one of them cannot rely on the table for what
// arrives. Where just one value varies, AnyValue keeps the rest of the row fixed.
struct AnyPayload;

} // namespace Nalvo2

// clang-format off
#define GLIMMER_GAME_EVENTS(X) \
    X(PLAY, 0, AnyPayload)                                            \
    X(LEADER_BOARD, 1, AnyPayload)                                    \
    X(SHOP, 2, AnyPayload)                                            \
    X(TEST_START_NEW, 3)                                              \
    X(TEST_PAUSE, 4)                                                  \
    X(TEST_RESUME, 5)                                                 \
    X(TEST_SLOW, 6)                                                   \
    X(TEST_SHOT_BALL, 7, engine::Vector3, engine::Vector3)            \
    X(TEST_BALLS_BACK, 8)                                             \
    X(TEST_NEXT_TURN, 9, engine::Vector3)                             \
    X(TEST_GAME_OVER, 10)                                             \
    X(TEST_WIN, 11)                                                   \
    X(TOGGLE_PANEL_EDIT, 12)                                          \
    X(SKILL_LIGHTNING, 13)                                            \
    X(SKILL_ADD_BALLS, 14)                                            \
    X(SKILL_UNDO_SHOT, 15)                                            \
    X(SHOW_CONTINUE, 16)                                              \
    X(CLICK_TAB_SHOP, 17, Opt<bool>)                                  \
    X(CLICK_TAB_MISSION, 18, Opt<bool>)                               \
    X(CLICK_TAB_LEVEL, 19, Opt<bool>)                                 \
    X(CLICK_TAB_CHALLENGE, 20, Opt<bool>)                             \
    X(CLICK_TAB_BALL, 21)                                             \
    X(CLICK_SETTING, 22)                                              \
    X(CLICK_PAUSE, 23)                                                \
    X(CLICK_PLAY_CLASSIC, 24)                                         \
    X(CLICK_PLAY_100, 25)                                             \
    X(CLICK_PLAY_LEVEL, 26, int)                                      \
    X(CLICK_MENU, 27)                                                 \
    X(CLICK_RETRY, 28)                                                \
    X(CLICK_CLOSE_SETTING, 29)                                        \
    X(CLICK_CLOSE_PAUSE, 30)                                          \
    X(CLICK_NEXT_LEVEL, 31)                                           \
    X(SHOW_WARNING, 32)                                               \
    X(HIDE_WARNING, 33)                                               \
    X(CLICK_CONTINUE_RUBY, 34)                                        \
    X(CLOSE_CONTINUE, 35)                                             \
    X(UPDATE_LINEDOWN, 36, int)                                       \
    X(SPEED_UP, 37)                                                   \
    X(MULTI_LINE_DOWN, 38)                                            \
    X(STEP_LINE_DOWN, 39)                                             \
    X(RESET_START_POS_Y, 40)                                          \
    X(UPDATE_NEXT_POS, 41, engine::Vector3)                           \
    X(SHOP_BALL_CLICK, 42)                                            \
    X(UPDATE_REWARD_PROGRESS, 43, bool, bool, bool)                   \
    X(UPDATE_RUBY, 44, int)                                           \
    X(IAP_PACK_CLICK, 45)                                             \
    X(IAP_RUBY_CLICK, 46)                                             \
    X(CLICK_HTP, 47)                                                  \
    X(CLICK_NEXT_HTP, 48)                                             \
    X(CLICK_BACK_HTP, 49)                                             \
    X(CLICK_CLOSE_HTP, 50)                                            \
    X(CLICK_SOUND, 51)                                                \
    X(OPEN_POPUP_SHOP, 52, PopupShopObjRaise)                         \
    X(CLOSE_POPUP_SHOP, 53)                                           \
    X(CLICK_SKILL_LIGHTNING, 54)                                      \
    X(CLICK_SKILL_UNDO, 55)                                           \
    X(CLICK_SKILL_ADDBALL, 56)                                        \
    X(CONTINUE_AFTER_LOSE, 57, ContinueConfig)                        \
    X(LOG_PLAY, 58, int)                                              \
    X(LOG_BUY_IAP, 59)                                                \
    X(LOG_BUY_BALL, 60, int)                                          \
    X(LOG_SHOW_FULL_AD, 61)                                           \
    X(CLICK_RETRY_GAME_OVER, 62)                                      \
    X(FIRST_TIME_PLAY, 63)                                            \
    X(SHOW_GDPR, 64)                                                  \
    X(CLOSE_GDPR, 65)                                                 \
    X(CLICK_FACEBOOK, 66)                                             \
    X(CLICK_NEXT_LEVEL_SHOW_AD, 67)                                   \
    X(IAP_NOADS_CLICK, 68)                                            \
    X(RUBY_REWARD_CLICK, 69)                                          \
    X(AFTER_REWARD_DONE, 70, int)                                     \
    X(RELOAD_SHOP_UI, 71)                                             \
    X(HIDE_REWARD_EFFECT, 72)                                         \
    X(RESTORE_PURCHASE, 73)                                           \
    X(SET_AB_BANNER, 74, int)                                         \
    X(HIDE_DAILY_REWARD, 75)                                          \
    X(SCHEDULE_DAILY_NOTI, 76)                                        \
    X(CLICK_RETRY_PAUSE, 77)                                          \
    X(ACTIVE_NO_ADS, 78)                                              \
    X(SET_LOCALIZED_PRICE, 79)                                        \
    X(CLICK_FB_LOGIN, 80)                                             \
    X(CLICK_GUEST_LOGIN, 81)                                          \
    X(CLICK_CONFIRM_NAME, 82)                                         \
    X(CLICK_GLOBAL_LB, 83)                                            \
    X(CLICK_LOCAL_LB, 84)                                             \
    X(CLICK_CLASSIC_LB, 85)                                           \
    X(CLICK_100BALL_LB, 86)                                           \
    X(CLICK_LEVEL_LB, 87)                                             \
    X(CLICK_TAB_LB, 88, Opt<bool>)                                    \
    X(CLOSE_CHEAT_CODE, 89)                                           \
    X(CLICK_TAB_BALL_SHOP, 90)                                        \
    X(CLICK_TAB_IAP_SHOP, 91, Opt<bool>)                              \
    X(CLOSE_INPUT_NAME_LB, 92)                                        \
    X(LOG_LEADERBOARD, 93, Mode, LBType)                              \
    X(LOG_TUT_DONE, 94)                                               \
    X(LOG_PREVIEW_COUNT, 95, int, int)                                \
    X(HIDE_LOGO_AFTER_LOADED_AD, 96)                                  \
    X(SHOW_LOGO_AD_LOAD_FAIL, 97)                                     \
    X(INIT_COUNT_SKILL, 98)                                           \
    X(REWARD_DAILY_DONE, 99)                                          \
    X(REWARD_DAILY_CLICK, 100, int)                                   \
    X(SHOW_REWARD_EFFECT, 101, RewardType, int)                       \
    X(REWARD_GO_CLICK, 102)                                           \
    X(REWARD_GO_DONE, 103)                                            \
    X(SET_REWARD_GO, 104, RewardType, int)                            \
    X(RANDOM_REWARD_GO, 105)                                          \
    X(HIDE_EFFECT_PACK, 106)                                          \
    X(CLICK_LOG_OUT, 107)                                             \
    X(CLICK_REFILL_LIFE_TOP, 108)                                     \
    X(CLICK_REFILL_LIFE_POPUP, 109)                                   \
    X(CLICK_REFILL_FULL_OK, 110)                                      \
    X(CLICK_QUIT_LOSE_LIFE, 111)                                      \
    X(CLICK_CANCEL_LOSE_LIFE, 112)                                    \
    X(CLICK_CLOSE_LIFE_POPUP, 113)                                    \
    X(UPDATE_MISSION, 114)                                            \
    X(CLICK_MENU_LIFE_LOSE, 115)                                      \
    X(CLICK_LEVEL_NO_LIFE, 116)                                       \
    X(CLICK_RETRY_LIFE_LOSE, 117)                                     \
    X(CLICK_RETRY_GAME_OVER_LIFE_LOSE, 118)                           \
    X(CLOSE_CONTINUE_ADS, 119)                                        \
    X(CLOSE_CONTINUE_LOSE_LIFE, 120)                                  \
    X(SYNC_LEADER_BOARD, 121)                                         \
    X(MISSION_REFILL_LIVES, 122, int)                                 \
    X(CHECK_NOTI_EVENT, 123)                                          \
    X(NEW_WEEK, 124)                                                  \
    X(OLD_WEEK, 125)                                                  \
    X(ACTIVE_EVENT, 126, std::type_index, bool)                       \
    X(ONE_SEC, 127)                                                   \
    X(SAVE_MISSION_EVENT, 128)                                        \
    X(CHECK_CLAIM_STAR_TOUR, 129, Opt<bool>, Opt<bool>)               \
    X(RESET_WEEK_SERVER, 130)                                         \
    X(RESET_BEGIN_WEEK_STAR, 131, int)                                \
    X(LOGIN_FB_FAIL, 132)                                             \
    X(SYNC_CLOUD, 133, std::type_index, AnyValue)                     \
    X(PUT_WEEKLY_DATA, 134)                                           \
    X(CLICK_RATE_US, 135)                                             \
    X(CLICK_SEND_MAIL, 136)                                           \
    X(CLOCK_TICK, 137)                                                \
    X(AFTER_BUY_SKILL, 138)                                           \
    X(OPEN_POPUP_BUY_SKILL, 139)                                      \
    X(CLOSE_POPUP_BUY_SKILL, 140)                                     \
    X(LOG_BUY_SKILL, 141, RewardType, int)                            \
    X(SET_TIME_LEFT_EVENT, 142, std::type_index, int)                 \
    X(SET_FONT_SIZE_BTN_PLAY, 143, int)                               \
    X(EFFECT_RUBY, 144, engine::Vector3, int, Opt<float>)             \
    X(DESTROY_EFFECT_RUBY, 145)                                       \
    X(RESERVED_146, 146)                                              \
    X(CLICK_MEMBERSHIP_MAIN, 147)                                     \
    X(RESERVED_148, 148)                                              \
    X(RESERVED_149, 149)                                              \
    X(RESERVED_150, 150)                                              \
    X(RESERVED_151, 151)                                              \
    X(RESERVED_152, 152)                                              \
    X(CLICK_MEMBERSHIP_SEE_YOUR_REWARD, 153)                          \
    X(CLICK_MEMBERSHIP_CLOSE_PANEL, 154)                              \
    X(RESERVED_155, 155)                                              \
    X(CLICK_MEMBERSHIP_GOLDEN_AIM, 156)                               \
    X(PICK_CARD_DAILY_BONUS, 157)                                     \
    X(BUTTON_CLAIM_REWARD_DAILY_BONUS, 158)                           \
    X(BUTTON_TAP_DAILY_BONUS, 159)                                    \
    X(CLICK_MEMBERSHIP_CLAIM_DAILYRUBIES, 160)                        \
    X(CLICK_MENU_AD, 161)                                             \
    X(RESERVED_162, 162)                                              \
    X(RESERVED_163, 163)                                              \
    X(RESERVED_164, 164)                                              \
    X(PVP_CLICK_PLAY_SHOW_CHOOSE_BET, 165)                            \
    X(PVP_CHOOSE_BET, 166, int)                                       \
    X(PVP_LEAVE_ROOM, 167)                                            \
    X(CLICK_JOIN_PVP_TOURNAMENT, 168)                                 \
    X(START_PVP_GAME, 169)                                            \
    X(GAME_OVER_PVP, 170)                                             \
    X(LEVEL_CLEAR_PVP, 171)                                           \
    X(CLIENT_DEAD_PVP, 172)                                           \
    X(PVP_CLICK_REPLAY, 173)                                          \
    X(PVP_LEADERBOARD_CLICK, 174)                                     \
    X(PVP_LEADERBOARD_CLOSE, 175)                                     \
    X(PVP_LEADERBOARD_CLAIM, 176)                                     \
    X(SHOW_TOAST, 177, std::string)                                   \
    X(CLICK_CONTINUE_AFTER_LOGOUT, 178)                               \
    X(PVP_CLICK_MENU, 179)                                            \
    X(PVP_TEST_SHOT_BALL, 180, engine::Vector3, engine::Vector3, int) \
    X(PVP_CLICK_CHOOSE_BET_CREATE_ROOM, 181)                          \
    X(PVP_CLICK_SHOW_JOIN_ROOM_POPUP, 182)                            \
    X(PVP_JOIN_ROOM, 183)                                             \
    X(PVP_TEST_BALLS_BACK, 184, int)                                  \
    X(CLICK_CONTINUE_VIDEO, 185)                                      \
    X(AFTER_CONTINUE_VIDEO_DONE, 186)                                 \
    X(REWARD_BUY_SKILL_CLICK, 187, RewardType, int)                   \
    X(AFTER_REWARD_BUY_SKILL, 188, RewardType, int)                   \
    X(AFTER_CONTINUE_VIDEO_SKIP, 189)                                 \
    X(STOP_TIME_COUNT_CONTINUE, 190)                                  \
    X(CLICK_OPEN_GIFT_CODE_PANEL, 191)                                \
    X(CLICK_CLOSE_GIFT_CODE_PANEL, 192)                               \
    X(CLICK_CHEAT_CODE, 193)                                          \
    X(LOG_IN_DONE, 194)                                               \
    X(SKILL_LIGHTNING_BALL, 195)                                      \
    X(START_AFTER_PREVIEW, 196)                                       \
    X(SHOW_PREVIEW, 197)                                              \
    X(FACEBOOK_LOADED, 198)                                           \
    X(FIREBASE_LOADED, 199)                                           \
    X(SET_TEXT_BALL_COUNT_PREVIEW, 200)                               \
    X(CLICK_PRE_PLAY_CLASSIC, 201)                                    \
    X(CLICK_PRE_PLAY_100, 202)                                        \
    X(CLICK_PRE_PLAY_PVP, 203)                                        \
    X(CLICK_PRE_PLAY_RAPID, 204)                                      \
    X(CLICK_PLAY_RAPID, 205)                                          \
    X(CLICK_PRE_PLAY_LEVEL, 206)                                      \
    X(CLICK_LEADERBOARD_100_BALLS, 207)                               \
    X(CLICK_PREVIEW_BALL, 208)                                        \
    X(CLICK_ONE_TIME_PREVIEW, 209)                                    \
    X(CHECK_NOTI_CHALLENGE, 210)                                      \
    X(CHECK_NOTI_SHOP, 211)
// clang-format on
