#pragma once
// The front end's parts and the services they share, as RunWorld is for the run: the scene that
// builds the menus fills one MenuWorld and hands it to every screen. A pointer is null while that
// part does not exist (tests build only what they need).

#include <functional>
#include <string>

namespace eng {
class Engine;
class HttpClient;
class Random;
class Scene;
} // namespace eng

namespace fq {

class AttributionInstance;
class CharacterData;
class GDPRConsent;
class HoverboardData;
class MenuSounds;
class MenuTopBar;
class NMenuManager;
class NativeUtilities;
class ParachuteData;
class WFAdMobInterface;
class WFConsentManagement;
class WFFirebaseInterface;
class WFGameServicesInterface;
class WFRemoteConfigData;
class WeaponData;
class XPData;
struct GameData;
struct RunWorld;

// The program's settings and the device's facts that the screens show or reach. An empty address
// hides the button that would open it; an empty lookup host makes the country lookup fall back
// at once.
struct MenuSettings {
    std::string productName = "Fernquill";
    std::string packageId = "com.fernquill.game"; // the store page's id
    std::string publisherLine = "Fernquill makers";
    std::string privacyUrl;
    std::string termsUrl;
    std::string supportEmail;
    std::string ageGatePrivacyUrl;
    std::string ageGateTermsUrl;
    std::string countryLookupHost; // host[:port] of the country lookup, reached over HTTPS
    std::string deviceModel;
    std::string operatingSystem;
    std::string systemLanguage = "English";
};

struct MenuWorld {
    // Always present.
    eng::Engine* engine = nullptr;
    eng::Scene* scene = nullptr;
    eng::Random* random = nullptr; // the screens' own chances (dances, tips)
    GameData* game = nullptr;
    std::string assetRoot; // the built assets: models for previews, icons

    // Services of the state layer and the platform wrappers.
    WFRemoteConfigData* remote = nullptr;
    XPData* xp = nullptr;
    CharacterData* characters = nullptr;
    HoverboardData* hoverboards = nullptr;
    ParachuteData* parachutes = nullptr;
    WeaponData* weapons = nullptr;
    WFFirebaseInterface* analytics = nullptr;
    WFAdMobInterface* adverts = nullptr;
    WFGameServicesInterface* gameServices = nullptr;
    WFConsentManagement* consent = nullptr;
    NativeUtilities* native = nullptr;
    AttributionInstance* attribution = nullptr; // the install tracker's milestones
    MenuSounds* sounds = nullptr;               // the interface's sounds (buttons, message box)
    GDPRConsent* gdpr = nullptr;
    eng::HttpClient* http = nullptr; // the country lookup
    MenuSettings settings;

    // The run the menus start and end, with its controller and runner.
    RunWorld* run = nullptr;

    // The front end's own shared parts.
    NMenuManager* manager = nullptr;
    MenuTopBar* topBar = nullptr;

    // Whether the store can sell now; absent while the program has no store (nothing can be
    // bought: a short balance is only reported).
    std::function<bool()> storeReady;

    // Whether the device reports internet access (null: never).
    std::function<bool()> isOnline;

    // What only the program can do: clear the player's data and start again from the loading
    // screen; leave the game.
    std::function<void()> deleteAllData;
    std::function<void()> quit;
    // The advert layer's creation on this device (the age gate creates adverts outside the EU).
    std::function<void()> createAdverts;
};

} // namespace fq
