// SoundPaths: the resource path of every sound the game plays, for AudioClip::load.
//
// The clips are made by the synthesis tool (tools/synth) into the shipped-data folder's
// Resources/, as .wav (effects) or .ogg (music); these paths name them without the extension.
#pragma once

#include <string_view>

namespace rg::soundpaths {

// --- Music (loops)
inline constexpr std::string_view kMenuMusic = "InGame Sounds/MainMenu";
inline constexpr std::string_view kMissionMusic = "InGame Sounds/GamePlay";

// --- Menus
inline constexpr std::string_view kButtonClick = "UI_Sounds/sfx_click button";
inline constexpr std::string_view kCashRegister = "UI_Sounds/sfx_Button Cash 1";
inline constexpr std::string_view kMenuStartJingle = "UI_Sounds/sfx_after startbuttonmenu 1";
inline constexpr std::string_view kMissionStartJingle = "UI_Sounds/sfx_after startbuttonlevel";
inline constexpr std::string_view kWinSting = "UI_Sounds/STK_WIN MUSIC";
inline constexpr std::string_view kLoseSting = "UI_Sounds/STK_LOSE MUSIC";

// --- The rifle and its bullets
inline constexpr std::string_view kRifleShot = "InGame Sounds/sfx_rifle shot";
inline constexpr std::string_view kEmptyClip = "InGame Sounds/sfx_empty clip";
inline constexpr std::string_view kReload = "InGame Sounds/sfx_reload";
inline constexpr std::string_view kScopeZoom = "InGame Sounds/sfx_zoom in";
inline constexpr std::string_view kFlyingBullet = "InGame Sounds/sfx_flying_bullet";
inline constexpr std::string_view kBulletFleshHit = "InGame Sounds/hit3";
inline constexpr std::string_view kHeadShotDing = "InGame Sounds/sfx_headshot ding";
inline constexpr std::string_view kKillConfirm = "InGame Sounds/sfx_kill confirm";

// --- Dinosaurs and the road
inline constexpr std::string_view kRaptorShriek = "InGame Sounds/sfx_raptor shriek";
inline constexpr std::string_view kTriceratopsBellow = "InGame Sounds/sfx_triceratops bellow";
inline constexpr std::string_view kRexRoar = "InGame Sounds/sfx_rex roar";
inline constexpr std::string_view kBite = "InGame Sounds/sfx_bite";
inline constexpr std::string_view kCarCrash = "InGame Sounds/sfx_car Hit Car 2";

}  // namespace rg::soundpaths
