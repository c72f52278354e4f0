#pragma once
// Holders that once grouped the controls, styles and textures of earlier immediate-mode screens
// (achievements, game over, button styles, coin shop, run HUD, pause, store icons and textures,
// tutorial). Those screens are gone, so the holders keep only what is still named elsewhere.

namespace fq {

class HobbinAchievementScreen {};
class HobbinGameOverGUI {};
class HobbinGUIButtonStyles {};
class HobbinGUIMoreCoins {};
class HobbinHUDTextures {};
class HobbinPauseScreen {};
class HobbinStoreIcons {};

class HobbinStoreTextures {
public:
    bool Constructed = false;
};

class HobbinTutorialScreen {
public:
    static inline float TutorialAlpha = 0.0f; // the fade shared by the tutorial's arrows
};

} // namespace fq
