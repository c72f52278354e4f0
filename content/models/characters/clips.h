#pragma once
// The character clips and the animation controller that plays them. Every character shares
// them: they key the rig's joints by name (see rig.h).

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip.h"

#include <span>
#include <vector>

namespace characters {

std::vector<eng::AnimationClip> CharacterClips();
// States, parameters and transitions behind the game's trigger names ("Run", "Jump", "Slide",
// "Fall", "StrafeLeft", "Hoverboard_Ride", "GliderOpen", the deaths...).
eng::AnimatorController CharacterController();
// The trigger names the runner's animation code fires, each a trigger of CharacterController.
std::span<const char* const> RunnerTriggers();
// The dive's controller, on the same clips: states "Skydive" (the free fall, where it starts),
// "Stumble", "Boost", "GliderOpen", "GliderLoop", "Falling" and "FallingLand", entered by the
// triggers "Skydive", "Stumble", "Boost", "OpenGlider", "GliderLoop", "Falling", "FallingLand".
eng::AnimatorController SkydiveController();

} // namespace characters
