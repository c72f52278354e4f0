#pragma once
// Everything the game keeps for the whole process beside the engine: the saved values and their
// secrets, the catalogues, XP and the run state, remote values, analytics and crash reports,
// consent, adverts, game services, the device's small services and the attribution tracker, with
// the hooks between them. The Application makes one after the engine and ticks it every frame.

#include "engine/core/event.h"
#include "platform/process_launcher.h"
#include "services/preloader/load_game.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class Engine;
class HttpClient;
class KeyValueStore;
} // namespace eng

namespace fq {

struct GameData;
struct GameProbe;
struct ItemHooks;
struct XPHooks;
class XPBarHooks;
class AgeVerification;
class AppGameDataHooks;
class AppProgressHooks;
struct RunWorld;
class AppSaveDataHooks;
class AttributionInstance;
class CharacterData;
class FileSecretStore;
class FirebaseAnalyticsSink;
class GDPRConsent;
class HoverboardData;
class LocalAdverts;
class LocalAnalytics;
class LocalAttribution;
class LocalConsent;
class LocalGameServices;
class LocalRemoteValues;
class LocalStore;
class MediationPartner;
class MainThreadQueue;
class NativeUtilities;
class ParachuteData;
class ProcessLauncher;
class RemoteConfigBridge;
class RemoteCrashLogger;
class WFAdMobInterface;
class WFConsentManagement;
class WFFirebaseInterface;
class WFGameServicesLocal;
class WFRemoteConfigData;
class WeaponData;
class XPData;
class AchievementManager;
struct Catalogues;

struct GameServicesSettings {
    std::filesystem::path dataFolder;
    int memoryMb = 0;                   // the device's memory; 0: read the machine's
    std::vector<std::string> arguments; // the program's own, for a restart
    // Tests give a recording launcher; null: the system's.
    std::unique_ptr<ProcessLauncher> launcher;
};

class GameServices {
public:
    GameServices(eng::Engine& engine, eng::KeyValueStore& prefs, eng::HttpClient& http,
                 GameServicesSettings settings);
    ~GameServices();
    GameServices(const GameServices&) = delete;
    GameServices& operator=(const GameServices&) = delete;

    // Once a frame before the engine's, with the frame's real seconds.
    void Tick(float realSeconds);

    // Clears the player's data (saved values, secrets, game-services records), flushes it, and
    // starts the game again from the preloader inside this process.
    void DeleteAllData();

    // What the preloader reaches.
    LoadGameServices PreloaderServices();
    // The advert-creation rule for this device.
    void CreateAdMob();

    // Fills the driver's analytics list and its service switches.
    void ConnectProbe(GameProbe& probe);

    int MemoryMb() const { return memoryMb_; }
    GameData& Game() { return *gameData_; }
    ProcessLauncher& Launcher() { return *launcher_; }
    // The run of the main scene, whose runner the run state's setters reach (null: none).
    void AttachRun(RunWorld* run);
    XPData& XP() { return *xp_; }
    // Where the XP data reaches the run HUD's XP bar (its lock marker); null for none.
    void SetXPBar(XPBarHooks* bar);
    CharacterData& Characters() { return *characters_; }
    HoverboardData& Hoverboards() { return *hoverboards_; }
    ParachuteData& Parachutes() { return *parachutes_; }
    WeaponData& Weapons() { return *weapons_; }
    WFRemoteConfigData& RemoteConfig() { return *remoteConfig_; }
    WFFirebaseInterface& Firebase() { return *firebase_; }
    LocalAnalytics& Analytics() { return *analytics_; }
    WFConsentManagement& Consent() { return *consent_; }
    LocalConsent& ConsentPlatform() { return *localConsent_; }
    GDPRConsent& Gdpr() { return *gdpr_; }
    AgeVerification& Age() { return *age_; }
    WFAdMobInterface& Adverts() { return *admob_; }
    LocalAdverts& AdvertNetwork() { return *localAdverts_; }
    // The platform's store as it runs here; its receipts live in the data folder.
    LocalStore& Store() { return *localStore_; }
    WFGameServicesLocal& GameServicesWrapper() { return *gameServices_; }
    LocalGameServices& GameServicesPlatform() { return *localGameServices_; }
    AchievementManager& Achievements() { return *achievements_; }
    NativeUtilities& Native() { return *native_; }
    AttributionInstance& Attribution() { return *attribution_; }
    FileSecretStore& Secrets() { return *secrets_; }
    MainThreadQueue& MainThread() { return *mainThread_; }
    int AdvertCreations() const { return advertCreations_; }
    // What the catalogues reach above them (the front end connects its unlock popups here).
    ItemHooks& Items() { return *itemHooks_; }

private:
    void BuildCards();
    void HoldTimeForStore();

    eng::Engine& engine_;
    eng::KeyValueStore& prefs_;
    eng::HttpClient& http_;
    std::filesystem::path dataFolder_;
    int memoryMb_;
    int advertCreations_ = 0;

    std::unique_ptr<MainThreadQueue> mainThread_;
    std::unique_ptr<FileSecretStore> secrets_;
    std::unique_ptr<LocalAnalytics> analytics_;
    std::unique_ptr<LocalRemoteValues> remoteValues_;
    std::unique_ptr<WFFirebaseInterface> firebase_;
    std::unique_ptr<FirebaseAnalyticsSink> analyticsSink_;
    std::unique_ptr<Catalogues> catalogues_;
    std::unique_ptr<AppProgressHooks> progressHooks_;
    std::unique_ptr<ItemHooks> itemHooks_;
    std::unique_ptr<XPHooks> xpHooks_;
    std::unique_ptr<WFRemoteConfigData> remoteConfig_;
    std::unique_ptr<RemoteConfigBridge> remoteBridge_;
    std::unique_ptr<AppSaveDataHooks> saveHooks_;
    std::unique_ptr<AppGameDataHooks> gameDataHooks_;
    std::unique_ptr<CharacterData> characters_;
    std::unique_ptr<HoverboardData> hoverboards_;
    std::unique_ptr<ParachuteData> parachutes_;
    std::unique_ptr<WeaponData> weapons_;
    std::unique_ptr<GameData> gameData_;
    eng::Subscription speedsSubscription_;
    std::unique_ptr<XPData> xp_;
    std::unique_ptr<GDPRConsent> gdpr_;
    std::unique_ptr<AgeVerification> age_;
    std::unique_ptr<LocalConsent> localConsent_;
    std::unique_ptr<WFConsentManagement> consent_;
    std::unique_ptr<LocalAdverts> localAdverts_;
    std::unique_ptr<WFAdMobInterface> admob_;
    std::vector<std::unique_ptr<MediationPartner>> mediation_;
    std::unique_ptr<LocalGameServices> localGameServices_;
    std::unique_ptr<LocalStore> localStore_;
    // Game time stands still while the store's sheet is up; the scale it had is put back after.
    bool timeHeldForStore_ = false;
    float heldTimeScale_ = 1.0f;
    std::unique_ptr<WFGameServicesLocal> gameServices_;
    std::unique_ptr<AchievementManager> achievements_;
    std::unique_ptr<ProcessLauncher> launcher_;
    std::unique_ptr<NativeUtilities> native_;
    std::unique_ptr<LocalAttribution> attributionTracker_;
    std::unique_ptr<AttributionInstance> attribution_;
    std::unique_ptr<RemoteCrashLogger> crashLogger_;
    struct Links;
    std::unique_ptr<Links> links_; // subscriptions between the services; dropped first
};

} // namespace fq
