// Palette: the colours of the game's world and models, in one place so every scene agrees.
#pragma once

#include <glm/vec4.hpp>

#include "engine/render/Material.h"

namespace rg::palette {

// Digits run red, green, blue, two each: 0x8EC9F0 is red 142, green 201 and blue 240 out of 255.
// Being inline, each constant is one object shared by the files that include this header. Both
// skies are a pair, top and horizon, with the horizon the paler end by day and by night, so retint
// the two ends together.
inline const glm::vec4 skyDayTop = rgb(0x8EC9F0);
inline const glm::vec4 skyDayHorizon = rgb(0xF6E7C1);
inline const glm::vec4 skyNightTop = rgb(0x0B1330);
inline const glm::vec4 skyNightHorizon = rgb(0x2A3B66);
// A base colour and its Dark, Light or Shade partner are separate literals, not derived from each
// other. Going from grass to grassDark lowers every channel (111, 163, 74 to 78, 125, 53), so a
// new base needs its partner picked again to keep that step.
inline const glm::vec4 grass = rgb(0x6FA34A);
inline const glm::vec4 grassDark = rgb(0x4E7D35);
inline const glm::vec4 rock = rgb(0x8A8172);
inline const glm::vec4 water = rgb(0x3F8FBF);
inline const glm::vec4 railSteel = rgb(0x6B6F76);
inline const glm::vec4 sleeperWood = rgb(0x6B4A2F);
inline const glm::vec4 ballast = rgb(0x857B6E);
inline const glm::vec4 locomotiveRed = rgb(0xB33A2E);
inline const glm::vec4 black = rgb(0x1E1E1E);
inline const glm::vec4 brass = rgb(0xC9A227);
inline const glm::vec4 wagonWood = rgb(0x8B5A2B);
inline const glm::vec4 wagonWoodDark = rgb(0x6A4220);
inline const glm::vec4 raptorGreen = rgb(0x5E8C31);
inline const glm::vec4 raptorStripe = rgb(0x436824);
inline const glm::vec4 cream = rgb(0xE9DDB8);
// The triceratops and the rex each have a body colour, a darker one and a paler belly. Keep that
// order of brightness when retinting: here the red channel goes 194 for the body, 154 for the dark
// and 220 for the belly.
inline const glm::vec4 triceratopsTan = rgb(0xC2A16B);
inline const glm::vec4 triceratopsDark = rgb(0x9A7B4C);
inline const glm::vec4 triceratopsBelly = rgb(0xDCC596);
inline const glm::vec4 frillRust = rgb(0xB5603A);
inline const glm::vec4 horn = rgb(0xEFE6CF);
inline const glm::vec4 beak = rgb(0x4A3B2A);
inline const glm::vec4 rexOlive = rgb(0x556B2F);
inline const glm::vec4 rexDark = rgb(0x3E4F22);
inline const glm::vec4 rexBelly = rgb(0x9AA36A);
inline const glm::vec4 eyeRed = rgb(0xC8261E);
inline const glm::vec4 tooth = rgb(0xFFFFF0);
inline const glm::vec4 glass = rgb(0x2A3B4C);
inline const glm::vec4 barkBrown = rgb(0x5B4230);
inline const glm::vec4 pine = rgb(0x2F5D2E);
inline const glm::vec4 pineLight = rgb(0x3E7437);

// Scenery slices.
inline const glm::vec4 forestFloor = rgb(0x3F6A2C);
inline const glm::vec4 meadowLight = rgb(0x86B85A);
inline const glm::vec4 fern = rgb(0x4C8A3A);
inline const glm::vec4 fernLight = rgb(0x63A148);
inline const glm::vec4 leaf = rgb(0x4F8F3A);
inline const glm::vec4 leafLight = rgb(0x6AA84A);
inline const glm::vec4 sand = rgb(0xC9A06A);
inline const glm::vec4 sandShade = rgb(0xB98D58);
inline const glm::vec4 sandstone = rgb(0xB5764A);
inline const glm::vec4 sandstoneLight = rgb(0xD19A66);
inline const glm::vec4 sandstoneDark = rgb(0x8F5A3A);
inline const glm::vec4 mud = rgb(0x7D6C4E);
inline const glm::vec4 waterLight = rgb(0x7FB8D8);
inline const glm::vec4 steel = rgb(0x5F6B73);
// Equal to rock, but a constant of its own: changing one leaves the other as it was.
inline const glm::vec4 stone = rgb(0x8A8172);
inline const glm::vec4 swampGround = rgb(0x4F5A34);
inline const glm::vec4 swampShade = rgb(0x3E4A2B);
inline const glm::vec4 swampWater = rgb(0x2E4A40);
inline const glm::vec4 lily = rgb(0x5C8C3A);
inline const glm::vec4 deadWood = rgb(0x6E6559);
inline const glm::vec4 reed = rgb(0x8A9A4A);
inline const glm::vec4 cattail = rgb(0x5A3E28);
inline const glm::vec4 ash = rgb(0x5A504A);
inline const glm::vec4 ashShade = rgb(0x4A423D);
inline const glm::vec4 basalt = rgb(0x3A3532);
inline const glm::vec4 basaltChip = rgb(0x4E4844);
inline const glm::vec4 lava = rgb(0xFF6A1A);
inline const glm::vec4 smoke = rgb(0x6E6A66);
inline const glm::vec4 smokeLight = rgb(0xA29E98);

// People.
inline const glm::vec4 blazeOrange = rgb(0xF06A1C);
inline const glm::vec4 khaki = rgb(0x8C7A4F);
inline const glm::vec4 oliveDrab = rgb(0x55633A);
inline const glm::vec4 leather = rgb(0x5A3F2A);
inline const glm::vec4 bootBrown = rgb(0x2E2620);
inline const glm::vec4 gunMetal = rgb(0x2B2D30);
inline const glm::vec4 stockWood = rgb(0x8A5A2E);

// Vehicles.
inline const glm::vec4 sedanBlue = rgb(0x3B6FB6);
inline const glm::vec4 suvGreen = rgb(0x2E6B57);
inline const glm::vec4 coupeRed = rgb(0xD7352B);
inline const glm::vec4 taxiYellow = rgb(0xF2C200);
inline const glm::vec4 limoBlack = rgb(0x25272B);
inline const glm::vec4 pickupOrange = rgb(0xC0692E);
inline const glm::vec4 policeWhite = rgb(0xF1F2F0);
inline const glm::vec4 tyre = rgb(0x202124);
inline const glm::vec4 chrome = rgb(0xC3C8CE);
inline const glm::vec4 trimGrey = rgb(0x3A3D42);
inline const glm::vec4 headlight = rgb(0xFFF1B5);
// The same red as eyeRed, held separately, so a vehicle's lamps can be retinted without touching
// the eyes.
inline const glm::vec4 taillight = rgb(0xC8261E);
inline const glm::vec4 sirenRed = rgb(0xE0302A);
inline const glm::vec4 sirenBlue = rgb(0x2F6FE0);

// Interface.
inline const glm::vec4 panel = rgb(0x101820, 0.88f);
// kits/ads/AdOverlay.cpp writes this orange, energyCyan and the panel's base colour out again as
// its own literals, so a change here doesn't reach the advert overlay.
inline const glm::vec4 accentOrange = rgb(0xF29F05);
inline const glm::vec4 slate = rgb(0x2E3A46);
inline const glm::vec4 gold = rgb(0xFFD23F);
inline const glm::vec4 moneyGreen = rgb(0x6BD46B);
inline const glm::vec4 energyCyan = rgb(0x35C4F0);
inline const glm::vec4 dangerRed = rgb(0xE0473A);
// ProgressRing draws its filled segments in this and the rest in slate; the two must stay easy to
// tell apart for the progress to be read.
inline const glm::vec4 tickGreen = rgb(0x3CCB5A);
// Equal to taxiYellow, yet independent of it.
inline const glm::vec4 warningYellow = rgb(0xF2C200);
inline const glm::vec4 darkText = rgb(0x1A1A1A);

}  // namespace rg::palette
