#pragma once
// The first scene's behaviour: it picks the device tier and the drawing quality, shows a random
// tip over a loading bar, starts the analytics and remote-configuration service, gets advertising
// consent, has the adverts created, and loads the game's scene behind itself, activating it only
// once no consent form is on screen.
//
// The bar runs 0 to 0.1 while the service starts (3 seconds at most), 0.1 to 0.25 for consent and
// adverts (0.5 seconds when adverts are allowed at once, at most 3 seconds while consent cannot
// be had), and 0.25 to 0.5 while the scene loads.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/routine.h"

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace eng {
class SceneLoad;
struct QualitySettings;
namespace ui {
class Image;
class Text;
} // namespace ui
} // namespace eng

namespace fq {

struct GameData;
class AttributionInstance;
class WFConsentManagement;
class WFFirebaseInterface;
class WFRemoteConfigDataBase;

// What start-up reaches; every reference outlives the preloader scene.
struct LoadGameServices {
    GameData& gameData;
    WFFirebaseInterface& firebase;
    WFRemoteConfigDataBase& remoteConfigData;
    WFConsentManagement& consent;
    AttributionInstance& attribution;
    // Creates the advert layer; runs when adverts are allowed and on every consent form's close.
    std::function<void()> createAdMob;
    // Keeps the screen from sleeping; may be empty.
    std::function<void()> keepScreenOn;
    // Holds the consent-dismissal listener beyond this scene (a new start-up replaces it).
    eng::Subscription& consentDismissedListener;
};

// The index of the first level named `name` (case ignored); 0 when none is.
size_t ChooseQualityLevel(std::span<const eng::QualitySettings> levels, std::string_view name);

class LoadGame final : public eng::Behaviour {
public:
    static constexpr int kPotatoFrameRate = 30;
    static constexpr int kFrameRate = 60;
    static constexpr float kPotatoRenderScale = 0.6f;
    static constexpr const char* kPotatoQuality = "Poor";
    static constexpr const char* kTipPrefix = "Top Tip: <#A1A1A1ff>";

    static const std::array<std::string_view, 6>& PreloaderTips();

    explicit LoadGame(LoadGameServices services);
    ~LoadGame() override;

    // The label and bar it drives; either may be absent (tests).
    eng::Ref<eng::ui::Text> loadingTipsText;
    eng::Ref<eng::ui::Image> loadingSlider;
    // Loads the level editor's scene instead of the game's.
    bool loadEditor = false;

    void Start() override;
    void Update() override;

    // The bar's value, 0 to 1.
    float LoadingValue() const { return loadingValue_; }
    const std::string& TipText() const { return tipText_; }
    // The scene load once started; null before.
    const std::shared_ptr<eng::SceneLoad>& LoadingOperation() const { return loadingOperation_; }
    // True once activation of the loaded scene has been allowed.
    bool Finished() const { return finished_; }

private:
    eng::Routine StartUp();
    void ApplyDeviceTier();
    void SetLoading(float value);

    LoadGameServices services_;
    std::shared_ptr<eng::SceneLoad> loadingOperation_;
    float loadingValue_ = 0.0f;
    std::string tipText_;
    bool finished_ = false;
};

} // namespace fq
