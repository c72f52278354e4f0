#pragma once
// A catalogue character standing in a preview camera's picture, driven by the characters' shared
// controller, optionally holding a gun of the catalogue.

#include "engine/render/renderer.h"
#include "state/items/item_definition.h"

namespace eng {
class MeshRenderer;
namespace ui {
class Image;
}
} // namespace eng

namespace fq {

class RenderTexCamManager;
struct MenuWorld;

// The turn that points the gun ahead in the "HoldingGun" pose, whose arm is raised forward.
inline constexpr float kHoldingGunPitch = 90.0f;

// The end-of-run screens' turn of their character: a model faces the player at 180 degrees, and
// this turns it 27 degrees off that, its face towards the viewer's right.
inline constexpr float kEndScreenPreviewYaw = 180.0f - 27.0f;

struct CharacterPreview {
    int characterId = 0;
    int renderTexturePixels = 480; // sizes the picture's texture the first time the camera is enabled
    float yawDegrees = 160.0f;     // facing the player, a little turned
    const char* trigger = "Stand"; // the animation the preview plays
    int gunId = -1;                // the gun in the character's hand; -1 for none
    // The gun's turn in the hand about the hand's side axis: the hand holds it level with the arm
    // hanging, so a pose that raises the arm forward turns it back to point ahead.
    float gunPitchDegrees = 0.0f;
};

// Switches the camera off when the character has no model.
void ShowCharacterPreview(RenderTexCamManager* camera, const MenuWorld* world,
                          const CharacterPreview& preview);

// The item screen's colour of a rarity (common, rare or epic); 0 for any other rarity or without
// the item screen.
eng::Rgba8 ItemRarityColour(const MenuWorld* world, Rarity rarity);

// Colours a preview's spotlight and tints its floor shadow; a colour of 0 leaves both as they are.
void LightPreview(eng::Rgba8 colour, eng::ui::Image* spotlight, eng::MeshRenderer* shadow);

} // namespace fq
