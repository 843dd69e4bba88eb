// WeaponSounds: the sniper rifle and its scope, and the bullet in flight.
#pragma once

#include "tools/synth/Sound.h"

namespace rg::synth {

Sound rifleShot();     // crack, blast and boom, with the valley's echo
Sound emptyClip();     // the trigger breaking on an empty chamber: a dry double click
Sound reload();        // magazine out, magazine in, bolt back and forward
Sound scopeZoom();     // the scope's servo whirring up and the lens settling with a click
Sound flyingBullet();  // a bullet whizzing past, high as it comes and lower as it goes
Sound headShotDing();  // a bright bell on a fifth, the reward for a head shot
Sound killConfirm();   // two quick rising bell notes under a soft click: a kill is confirmed

}  // namespace rg::synth
