/*
 * Compile-time string constants in a struct without data, so a name is used without creating an
 * object and a misspelt constant fails to compile.
 */
#pragma once
// The analytics names of the PvP controller's events.
namespace DefaultNamespace {

// The texts identify the events in the collected data, so changing one splits its history in two.
// They hold only lower-case letters and underscores, which the Firebase module's name conversion
// leaves unchanged.
struct ANALYTIC_EVENT {
    static constexpr const char* PVP_CLICK_PLAY_BATTLE = "pvp_click_play_battle";
    static constexpr const char* PVP_CLICK_CREATE_BATTLE = "pvp_click_create_battle";
    static constexpr const char* PVP_CLICK_JOIN_BATTLE = "pvp_click_join_battle";
    static constexpr const char* PVP_CLICK_CHOOSE_BET = "pvp_click_choose_bet";
    static constexpr const char* PVP_CLICK_CREATE_ROOM = "pvp_click_create_room";
    static constexpr const char* PVP_CLICK_JOIN_ROOM = "pvp_click_join_room";
    // From here on the opponent type is part of the name, as a human and bot pair, rather than a
    // parameter.
    static constexpr const char* PVP_FIND_MATCH_SUCCESS_HUMAN = "pvp_find_match_success_human";
    static constexpr const char* PVP_FIND_MATCH_SUCCESS_BOT = "pvp_find_match_success_bot";
    static constexpr const char* PVP_START_BATTLE_HUMAN = "pvp_start_battle_human";
    static constexpr const char* PVP_START_BATTLE_BOT = "pvp_start_battle_bot";
    static constexpr const char* PVP_BET_RESULT_HUMAN = "pvp_bet_result_human";
    static constexpr const char* PVP_BET_RESULT_BOT = "pvp_bet_result_bot";
    static constexpr const char* PVP_BATTLE_WIN_HUMAN = "pvp_battle_win_human";
    static constexpr const char* PVP_BATTLE_WIN_BOT = "pvp_battle_win_bot";
    // Has no human counterpart, unlike its neighbours.
    static constexpr const char* PVP_BATTLE_WIN_BOT_HIGH_PROFIT = "pvp_battle_win_bot_high_profit";
    static constexpr const char* PVP_BATTLE_DRAW_HUMAN = "pvp_battle_draw_human";
    static constexpr const char* PVP_BATTLE_DRAW_BOT = "pvp_battle_draw_bot";
    static constexpr const char* PVP_BATTLE_LOSE_HUMAN = "pvp_battle_lose_human";
    static constexpr const char* PVP_BATTLE_LOSE_BOT = "pvp_battle_lose_bot";
};

} // namespace DefaultNamespace
