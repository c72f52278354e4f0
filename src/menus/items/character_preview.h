#pragma once
// A catalogue character standing in a preview camera's picture, driven by the characters' shared
// controller, optionally holding a gun of the catalogue.

namespace fq {

class RenderTexCamManager;
struct MenuWorld;

struct CharacterPreview {
    int characterId = 0;
    int renderTexturePixels = 480; // sizes the picture's texture the first time the camera is enabled
    float yawDegrees = 160.0f;     // facing the player, a little turned
    const char* trigger = "Stand"; // the animation the preview plays
    int gunId = -1;                // the gun in the character's hand; -1 for none
};

// Switches the camera off when the character has no model.
void ShowCharacterPreview(RenderTexCamManager* camera, const MenuWorld* world,
                          const CharacterPreview& preview);

} // namespace fq
