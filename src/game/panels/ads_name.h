/*
 * Gives each placement one constant, so that the code that opens an advertisement and the code
 * that closes it pass the same text to the channel. The constants are inline views of string
 * literals: many source files can include them, and they stay valid for the whole run without
 * owning anything.
 */
#pragma once

#include <string_view>

/// The names by which the channel knows its advertisement placements.
namespace Pellmoor::AdsName {

// Panel::SetShown opens and closes this native placement; OriginAdsRect closes it when disabled,
// and InterstitialButton::HideAds when the win panel closes, so they must share the name.
inline constexpr std::string_view load_msg = "load_msg";
// Opened by ExitsPanel when the back key brings up its own question.
inline constexpr std::string_view exit_game = "exit_game";
inline constexpr std::string_view game_win = "game_win";
inline constexpr std::string_view level_win = "level_win";
inline constexpr std::string_view extra_win = "extra_win";
inline constexpr std::string_view double_bvel = "double_bvel";

// The channel has these too, though the game opens none of them.
inline constexpr std::string_view qortz_AD_level_win_bvel = "qortz_AD_level_win_bvel";
inline constexpr std::string_view qortz_AD_gift_bvel = "qortz_AD_gift_bvel";
inline constexpr std::string_view qortz_AD_buff_bvel = "qortz_AD_buff_bvel";
inline constexpr std::string_view qortz_AD_add_energy_bvel = "qortz_AD_add_energy_bvel";
inline constexpr std::string_view qortz_AD_dj_bvel = "qortz_AD_dj_bvel";
inline constexpr std::string_view qortz_AD_level_up_bvel = "qortz_AD_level_up_bvel";
inline constexpr std::string_view qortz_AD_home_bvel = "qortz_AD_home_bvel";
inline constexpr std::string_view qortz_AD_double_bvel = "qortz_AD_double_bvel";
inline constexpr std::string_view qortz_AD_shop_bvel = "qortz_AD_shop_bvel";
inline constexpr std::string_view qortz_AD_box_bvel = "qortz_AD_box_bvel";
inline constexpr std::string_view qortz_AD_sign_bvel = "qortz_AD_sign_bvel";
inline constexpr std::string_view qortz_AD_goal_bvel = "qortz_AD_goal_bvel";
inline constexpr std::string_view qortz_AD_rotary_bvel = "qortz_AD_rotary_bvel";
inline constexpr std::string_view qortz_AD_award_video = "qortz_AD_award_video";
inline constexpr std::string_view qortz_AD_extra_bvel = "qortz_AD_extra_bvel";
inline constexpr std::string_view mom1_n = "mom1_n";
inline constexpr std::string_view mom2_n = "mom2_n";
inline constexpr std::string_view mom3_n = "mom3_n";
inline constexpr std::string_view mom4_n = "mom4_n";
inline constexpr std::string_view mom5_n = "mom5_n";

}  // namespace Pellmoor::AdsName
