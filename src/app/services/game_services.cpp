/*
 * Builds the program's services in dependency order, joins them through pointers, hooks and event
 * subscriptions, and advances them from Tick. Saved data comes first because later members read
 * it; the cards that draw over the scenes come last because they need the adverts, store and
 * consent. Work put off by an event goes through the main-thread queue, which Tick runs before the
 * other services. The destructor detaches the global holders while the members they point to still
 * exist.
 */
#include "app/services/game_services.h"

#include "app/game_probe.h"
#include "app/services/advert_creation.h"
#include "app/services/device_memory.h"
#include "app/services/remote_config_bridge.h"
#include "app/services/state_hooks.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/io/http_client.h"
#include "engine/io/key_value_store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widgets/image.h"
#include "online/backend/velmont_manager.h"
#include "platform/advert_cards.h"
#include "platform/consent_card.h"
#include "platform/local_adverts.h"
#include "platform/local_analytics.h"
#include "platform/local_consent.h"
#include "platform/local_game_services.h"
#include "platform/local_remote_values.h"
#include "platform/local_store.h"
#include "platform/main_thread_queue.h"
#include "platform/native_utilities.h"
#include "platform/process_launcher.h"
#include "platform/remote_crash_logger.h"
#include "platform/store_sheet.h"
#include "services/audio/game_audio_controller.h"
#include "services/platform/ad_mediation.h"
#include "services/platform/attribution_instance.h"
#include "services/platform/file_secret_store.h"
#include "services/platform/gdpr_consent.h"
#include "services/platform/wf_admob.h"
#include "services/platform/wf_consent_management.h"
#include "services/platform/wf_firebase.h"
#include "services/platform/wf_game_services.h"
#include "shop/store/billing_instance.h"
#include "shop/store/iap_data.h"
#include "state/game_constants.h"
#include "state/game_data.h"
#include "state/items/character_data.h"
#include "state/items/hoverboard_data.h"
#include "state/items/item_hooks.h"
#include "state/items/parachute_data.h"
#include "state/items/weapon_data.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <cstdlib>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <sys/utsname.h>

namespace fq {

namespace {

// Above every scene's canvas: the advert and consent cards cover the game.
constexpr int kCardsSortOrder = 1000;

// Turns one analytics record into JSON for the probe. The visitor stores whichever type the value
// holds, so a number is not turned into text; if two parameters share a name, the later one
// replaces the earlier.
nlohmann::json RecordJson(const AnalyticsRecord& record) {
    nlohmann::json params = nlohmann::json::object();
    for (const AnalyticsParam& p : record.params)
        std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
    return nlohmann::json{{"name", record.name}, {"params", params}};
}

} // namespace

// Gathers event subscriptions in one object so that the destructor can end them in a single step,
// ahead of the members their callbacks use. The speed curve's subscription is held separately.
struct GameServices::Links {
    eng::Subscription consentDismissed; // the preloader's advert-creation listener
    eng::Subscription ageUpdated;
    eng::Subscription paidImpression;
    eng::Subscription beforeRestart;
    eng::Subscription advertOpening;
    eng::Subscription advertClosing;
    eng::Subscription advertBlocker;
    eng::Subscription levelAchievements;
};

// The memory figure is settled once here, from the given value or, when that is 0 or less, from
// the machine. The device facts, the game data and the advert choice then agree on it.
GameServices::GameServices(eng::Engine& engine, eng::KeyValueStore& prefs, eng::HttpClient& http,
                           GameServicesSettings settings)
    : engine_(engine), prefs_(prefs), http_(http), dataFolder_(std::move(settings.dataFolder)),
      memoryMb_(DeviceMemoryMb(settings.memoryMb)), links_(std::make_unique<Links>()) {
    mainThread_ = std::make_unique<MainThreadQueue>();

    // Saved values first: the catalogues and XP read them as they are made.
    secrets_ = std::make_unique<FileSecretStore>(dataFolder_ / "secrets.json");
    SaveData::Init(prefs_);
    // The secret store and the clock are lent by pointer to global state, which is why the
    // destructor sets both back to null.
    SaveData::SetSecretStore(secrets_.get());
    SaveData::SetClock(&engine_.GetClock());

    // Analytics, crash reports and remote values.
    analytics_ = std::make_unique<LocalAnalytics>(dataFolder_);
    remoteValues_ = std::make_unique<LocalRemoteValues>(dataFolder_ / "remote_config.json");
    DeviceFacts device;
    utsname machine{};
    // uname returns 0 on success; after a failure the zeroed struct would only give an empty name.
    device.processorType = uname(&machine) == 0 ? machine.machine : "unknown";
    device.graphicsDeviceName = engine_.GetRenderer()->DeviceName();
    device.systemMemoryMb = memoryMb_;
    device.screenWidth = engine_.FrameWidth();
    device.screenHeight = engine_.FrameHeight();
    firebase_ = std::make_unique<WFFirebaseInterface>(
        WFFirebaseInterface::Services{*analytics_, *remoteValues_, prefs_, engine_.GetClock(), engine_.random,
                                      mainThread_.get()},
        WFFirebaseData{}, device);
    analyticsSink_ = std::make_unique<FirebaseAnalyticsSink>(*firebase_);
    remoteConfig_ = std::make_unique<WFRemoteConfigData>();
    // The bridge needs the config, the Firebase wrapper and the remote values, so it is made after
    // all three and handed back to the wrapper once it exists.
    remoteBridge_ = std::make_unique<RemoteConfigBridge>(*remoteConfig_, *firebase_, *remoteValues_);
    firebase_->SetRemoteConfigDataInstance(*remoteBridge_);

    // The state layer and its hooks.
    catalogues_ = std::make_unique<Catalogues>();
    itemHooks_ = std::make_unique<ItemHooks>();
    itemHooks_->analytics = analyticsSink_.get();
    // One progress object serves both the item hooks and the XP hooks.
    progressHooks_ = std::make_unique<AppProgressHooks>();
    itemHooks_->progress = progressHooks_.get();
    xpHooks_ = std::make_unique<XPHooks>();
    xpHooks_->progress = progressHooks_.get();
    // The save hooks receive the catalogue record while it is still empty, because they must be in
    // place before the items are made. The record is filled in the same object once the four item
    // catalogues exist, so its address must not change.
    saveHooks_ = std::make_unique<AppSaveDataHooks>(*firebase_, *remoteConfig_, *catalogues_);
    SaveData::SetHooks(saveHooks_.get());
    characters_ = std::make_unique<CharacterData>(*itemHooks_);
    hoverboards_ = std::make_unique<HoverboardData>(*itemHooks_);
    parachutes_ = std::make_unique<ParachuteData>(*itemHooks_);
    weapons_ = std::make_unique<WeaponData>(*itemHooks_);
    *catalogues_ = Catalogues{characters_.get(), weapons_.get(), hoverboards_.get(), parachutes_.get()};
    gameDataHooks_ = std::make_unique<AppGameDataHooks>(engine_, memoryMb_, *catalogues_);
    // The default speed range is only a starting value; applySpeeds replaces it a few lines on.
    gameData_ = std::make_unique<GameData>(gameDataHooks_.get(), RunSpeedRange{});
    gameData_->deviceMemory = memoryMb_;
    // The run's speed range follows the remote speed curve, now and after every fetch.
    auto applySpeeds = [this] {
        gameData_->speeds.UpdateMinMaxSpeeds(remoteConfig_->SpeedIncreaseStartingSpeed(),
                                             remoteConfig_->SpeedIncreaseMaxSpeed());
    };
    // Called once by hand because the subscription covers later reloads only; without this the
    // first run would use the default range.
    applySpeeds();
    speedsSubscription_ = remoteConfig_->Reloaded().Subscribe(applySpeeds);
    xp_ = std::make_unique<XPData>(*characters_, *hoverboards_, *weapons_, gameData_.get(), *xpHooks_);
    // XP is built from the game data, whose own hooks need XP in turn. Setting the pointer
    // afterwards closes that circle, so nothing before this line may rely on the hooks reaching
    // XP.
    gameDataHooks_->SetXP(xp_.get());

    // Consent.
    gdpr_ = std::make_unique<GDPRConsent>(prefs_);
    age_ = std::make_unique<AgeVerification>(prefs_);
    localConsent_ = std::make_unique<LocalConsent>(prefs_);
    consent_ = std::make_unique<WFConsentManagement>(*localConsent_, *gdpr_);

    // Adverts: created by the preloader once consent allows.
    localAdverts_ = std::make_unique<LocalAdverts>();
    admob_ = std::make_unique<WFAdMobInterface>(*localAdverts_);
    admob_->SetConsentSources(gdpr_.get(), age_.get());
    // The order of these two entries is the order in which CreateAdMob hands the partners on.
    mediation_.push_back(std::make_unique<MintegralMediation>(*localAdverts_, *gdpr_, *age_));
    mediation_.push_back(std::make_unique<SecondAdNetworkMediation>(*localAdverts_, *gdpr_, *age_));
    // The age in the event is ignored; the advert layer was given the age source above and is only
    // told to update.
    links_->ageUpdated = age_->ageUpdated.Subscribe([this](int) { admob_->UpdateConsent(); });
    links_->paidImpression = admob_->paidAdImpression.Subscribe([this](const WFPaidAdImpressionData& d) {
        firebase_->Analytics().LogPaidAdImpression(d.adSource, d.adUnitId, d.currency, d.value, d.valueMicros,
                                                   d.precision);
    });

    // Game services: the tables now, sign-in only when the player asks.
    localGameServices_ = std::make_unique<LocalGameServices>(dataFolder_ / "game_services.json");
    gameServices_ = std::make_unique<WFGameServicesLocal>(*localGameServices_);
    gameServices_->Create(fq::Achievements(), fq::Leaderboards());
    achievements_ = std::make_unique<AchievementManager>(*gameServices_);

    // The store: it sells without charging, and keeps its receipts beside the save.
    LocalStoreSettings store;
    store.file = dataFolder_ / "store.json";
    localStore_ = std::make_unique<LocalStore>(std::move(store));

    // The device's small services and the attribution tracker.
    launcher_ = settings.launcher ? std::move(settings.launcher) : std::make_unique<SystemProcessLauncher>();
    NativeSettings native;
    native.arguments = std::move(settings.arguments);
    native_ = std::make_unique<NativeUtilities>(*launcher_, native);
    // Saves before a restart, so that progress held in memory is written out first.
    links_->beforeRestart = native_->beforeRestart.Subscribe([] { SaveData::SaveAll(); });
    // A full-screen advert silences the game while it shows.
    links_->advertOpening =
        admob_->fullscreenAdvertOpening.Subscribe([] { GameAudioController::MuteForVideo(); });
    links_->advertClosing =
        admob_->fullscreenAdvertClosing.Subscribe([] { GameAudioController::ResumeFromVideo(); });
    // The level achievements follow every XP update. The run HUD's listener, which joins later
    // with the main scene, is the one that stores the gain: the check waits for the frame's
    // queue so that it reads the level the gain reached.
    links_->levelAchievements = xp_->XPUpdated().Subscribe(
        [this](int, const std::string&, std::optional<eng::Vec3>, std::optional<int>) {
            // If a gain lifts the player from level 4 to 5, a check made at once could still read
            // 4. The queued one asks for the level when it runs, and so reads 5.
            mainThread_->Add([this] { achievements_->CheckLevelAchievementProgress(xp_->XPLevelUser()); });
        });
    attributionTracker_ = std::make_unique<LocalAttribution>(analytics_.get());
    attribution_ = std::make_unique<AttributionInstance>(*attributionTracker_, *gdpr_);

    // Crash reports of logged errors; no endpoint is configured, so they stay in the local file.
    CrashLoggerSettings crash;
    crash.version = std::string(GameConstants::VersionNumber);
    crash.device = fmt::format("Type: Desktop Model: {}", device.processorType);
    // The endpoint and its token are the operator's to give, from the environment; without both
    // nothing is posted.
    if (const char* address = std::getenv("FERNQUILL_CRASH_LOG_ADDRESS"))
        crash.address = address;
    // getenv gives null for a variable that is not set, and the field then keeps its default.
    if (const char* token = std::getenv("FERNQUILL_CRASH_LOG_TOKEN"))
        crash.token = token;
    crashLogger_ = std::make_unique<RemoteCrashLogger>(crash, &http_, analytics_.get());
    // The network state passed here is the one at start-up.
    crashLogger_->Start(http_.NetworkEnabled());

    // Must follow the creation of the local adverts, store and consent and of admob_, all of which
    // the cards use.
    BuildCards();
}

// Keeps the bare pointer without owning it, so the bar has to stay alive until another pointer
// replaces it.
void GameServices::SetXPBar(XPBarHooks* bar) {
    xpHooks_->bar = bar;
}

// The body runs before any member is destroyed, so everything lent out is still valid while it is
// withdrawn. The linked subscriptions go first, so that their callbacks cannot run into services
// that are being taken apart.
GameServices::~GameServices() {
    links_.reset();
    BillingInstance::Disconnect();
    // An empty record replaces the one from ConnectStore, which points at the game data and
    // catalogues owned here.
    IAPData::Connect({});
    SaveData::SetHooks(nullptr);
    SaveData::SetSecretStore(nullptr);
    SaveData::SetClock(nullptr);
}

// Puts the cards in the persistent scene because they are built once, while game scenes are loaded
// and replaced. One root canvas carries them, and each layer is stretched over it.
void GameServices::BuildCards() {
    eng::Scene& persistent = engine_.Scenes().Persistent();
    eng::Object& root = persistent.CreateObject("ServiceCards");
    root.AddComponent<eng::ui::Canvas>(engine_.Ui().Resources()).sortOrder = kCardsSortOrder;
    root.AddComponent<eng::ui::RectTransform>();
    eng::Object& adverts = persistent.CreateObject("AdvertCards", &root);
    adverts.AddComponent<eng::ui::RectTransform>().Stretch();
    adverts.AddComponent<AdvertCards>(*localAdverts_);
    // While a full-screen advert is being fetched or shown, touches stop here.
    eng::Object& blocker = persistent.CreateObject("AdvertBlocker", &root);
    blocker.AddComponent<eng::ui::RectTransform>().Stretch();
    // Alpha 0 keeps the image invisible while it still gives the blocker an area to catch touches.
    blocker.AddComponent<eng::ui::Image>().color = eng::PackRgba(0, 0, 0, 0);
    blocker.SetActive(false);
    // The scene owns the blocker, so the callback holds a Ref and tests it instead of keeping a
    // plain pointer that could outlive the object.
    links_->advertBlocker = admob_->advertBlocker.Subscribe([ref = eng::Ref<eng::Object>(blocker)](bool on) {
        if (eng::Object* o = ref.Get())
            o->SetActive(on);
    });
    eng::Object& store = persistent.CreateObject("StoreSheet", &root);
    store.AddComponent<eng::ui::RectTransform>().Stretch();
    store.AddComponent<StoreSheet>(*localStore_);
    eng::Object& consent = persistent.CreateObject("ConsentCard", &root);
    consent.AddComponent<eng::ui::RectTransform>().Stretch();
    consent.AddComponent<ConsentCard>(*localConsent_);
}

// Queued work runs first, so its effects are in place before the services step. The network state
// reaches the advert layer just before its tick, which then acts on the current value. The store
// ticks before the time hold, so a sheet that closes in that tick releases the game in the same
// call.
void GameServices::Tick(float realSeconds) {
    mainThread_->RunPending();
    firebase_->Tick();
    localConsent_->Tick();
    admob_->SetOnline(http_.NetworkEnabled());
    admob_->Tick(realSeconds);
    localGameServices_->Tick();
    localStore_->Tick();
    HoldTimeForStore();
}

void GameServices::HoldTimeForStore() {
    // As the store's own purchase screen would, the sheet stops the game until it is answered.
    if (localStore_->SheetShowing()) {
        // The scale is saved only when the hold begins. Saved again on the next call it would be
        // the 0 set below, and the game would stay stopped: a scale of 1 is saved once, held at 0,
        // then restored as 1.
        if (!timeHeldForStore_) {
            heldTimeScale_ = engine_.time.timeScale;
            timeHeldForStore_ = true;
        }
        // Written on every call while the sheet shows, so a scale set elsewhere meanwhile does not
        // restart the game. That scale is not remembered either; closing brings back the one saved
        // at the start.
        engine_.time.timeScale = 0.0f;
    } else if (timeHeldForStore_) {
        engine_.time.timeScale = heldTimeScale_;
        timeHeldForStore_ = false;
    }
}

// Lends the run to both hook objects together so that they agree on it. It is not owned here, so
// the pointer must be replaced before the run is destroyed.
void GameServices::AttachRun(RunWorld* run) {
    gameDataHooks_->SetRun(run);
    saveHooks_->SetRun(run);
}

// May be called repeatedly. The adapter list is built afresh each time because it is moved away,
// while mediation_ keeps the partners themselves alive.
void GameServices::CreateAdMob() {
    ++advertCreations_;
    std::vector<WFAdMobIMediationUnit*> adapters;
    for (const auto& partner : mediation_)
        adapters.push_back(partner.get());
    // The fq:: prefix reaches the free function; the plain name would find this method instead.
    fq::CreateAdMob(*admob_, memoryMb_, std::move(adapters));
}

// The listener's subscription lives in links_ and not in the preloader, so it can go on serving
// consent changes after that scene is gone. The creation callback captures this object, which must
// therefore outlive its use.
LoadGameServices GameServices::PreloaderServices() {
    return LoadGameServices{*gameData_,
                            *firebase_,
                            *remoteBridge_,
                            *consent_,
                            *attribution_,
                            [this] { CreateAdMob(); },
                            {},
                            links_->consentDismissed};
}

// Clears stored data, secrets, sign-in and the game services' file before the game data is reset.
// Loading the preloader comes last, so that the new start finds the cleared state.
void GameServices::DeleteAllData() {
    eng::Log::Info("GameServices:: Deleting all data");
    SaveData::DeleteAllData();
    secrets_->Wipe();
    gameServices_->SignOut();
    localGameServices_->Wipe();
    // Saving right after the wipe puts the emptied state in storage before the game goes on.
    SaveData::SaveAll();
    gameData_->ResetData();
    // A fresh start registers anew rather than going on with the wiped identity.
    VelmontManager::Forget();
    engine_.Scenes().LoadAsync("preloader");
}

// Lets a probe read the analytics and choose the local services' answers. Both callbacks capture
// this object, so the probe must not call them once it is destroyed.
void GameServices::ConnectProbe(GameProbe& probe) {
    // A probed game may have nobody to answer the consent card, so the consent service is switched
    // to unattended.
    localConsent_->SetUnattended(true);
    probe.analytics = [this] {
        std::vector<nlohmann::json> out;
        for (const AnalyticsRecord& record : analytics_->Recent())
            out.push_back(RecordJson(record));
        // Clearing after the copy means that a record is handed over once and the next call starts
        // with newer ones.
        analytics_->ClearRecent();
        return out;
    };
    // Each branch parses before it sets anything, so an outcome that cannot be parsed returns
    // false and leaves the earlier answer in force. An unknown service name matches no branch and
    // ends in false as well.
    probe.service = [this](std::string_view service, std::string_view outcome) {
        const std::string text(outcome);
        if (service == "rewarded") {
            RewardedAnswer answer;
            if (!ParseRewardedAnswer(text, answer))
                return false;
            localAdverts_->SetRewardedAnswer(answer);
            return true;
        }
        if (service == "interstitial") {
            InterstitialAnswer answer;
            if (!ParseInterstitialAnswer(text, answer))
                return false;
            localAdverts_->SetInterstitialAnswer(answer);
            return true;
        }
        if (service == "store") {
            StoreAnswer answer;
            if (!ParseStoreAnswer(text, answer))
                return false;
            localStore_->SetAnswer(answer);
            return true;
        }
        if (service == "consent") {
            ConsentAnswer answer;
            if (!ParseConsentAnswer(text, answer))
                return false;
            localConsent_->SetAnswer(answer);
            return true;
        }
        return false;
    };
}

} // namespace fq
