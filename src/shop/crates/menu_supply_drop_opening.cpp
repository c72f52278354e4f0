/*
 * Runs one supply crate from request to payout. SetCrateToOpen pushes a request and saves its
 * count; Show takes the top request, rolls its rewards, builds the crate model and starts the
 * timed entrance. Clicks count currentHitsToOpen down to zero, which starts the burst routine, and
 * that hands the rewards to the card reveal. The reveal's callback credits the rewards first and
 * then closes, which may show this same screen for the next crate. The flag opening_ spans the
 * time from taking to crediting, and guards against taking a second crate or paying one twice.
 */
#include "shop/crates/menu_supply_drop_opening.h"

#include "engine/audio/audio_source.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/render/camera.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/raw_image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/items/item_select_scrolling.h"
#include "run/run_hooks.h"
#include "run/run_world.h"
#include "services/audio/game_audio_controller.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/platform/wf_firebase.h"
#include "services/utility/wf_utility.h"
#include "shop/crates/card_reveal_manager.h"
#include "shop/crates/crate_animators.h"
#include "shop/crates/owed_rewards.h"
#include "state/progress_kinds.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <algorithm>
#include <cctype>

namespace fq {

namespace {

// Height of the crate's render texture; the width follows from renderImageAspect, so 0.75 gives
// 637 by 850 after the fraction is cut.
constexpr int kRenderTexturePixels = 850;
// Shortest time between two counted hits.
constexpr float kHitCooldownSeconds = 0.1f;

// The name shown on the screen, and the analytics value when a request has no reason. Rare leaves
// the switch by break, so the function returns a name on every path.
const char* CrateName(SupplyDropCrateRarity rarity) {
    switch (rarity) {
    case SupplyDropCrateRarity::Legendary:
        return "Legendary";
    case SupplyDropCrateRarity::Epic:
        return "Epic";
    case SupplyDropCrateRarity::Rare:
        break;
    }
    return "Rare";
}

const char* CrateFile(SupplyDropCrateRarity rarity) {
    switch (rarity) {
    case SupplyDropCrateRarity::Legendary:
        return "models/items/crates/legendary.glb";
    case SupplyDropCrateRarity::Epic:
        return "models/items/crates/epic.glb";
    case SupplyDropCrateRarity::Rare:
        break;
    }
    return "models/items/crates/rare.glb";
}

int QueuedCrates(SupplyDropCrateRarity rarity) {
    switch (rarity) {
    case SupplyDropCrateRarity::Legendary:
        return SaveData::QueuedLegendaryCrates();
    case SupplyDropCrateRarity::Epic:
        return SaveData::QueuedEpicCrates();
    case SupplyDropCrateRarity::Rare:
        break;
    }
    return SaveData::QueuedRareCrates();
}

// The floor at zero lets callers subtract one without looking first: a count already at 0 stays 0
// instead of turning negative.
void SetQueuedCrates(SupplyDropCrateRarity rarity, int value) {
    value = std::max(value, 0);
    switch (rarity) {
    case SupplyDropCrateRarity::Legendary:
        SaveData::SetQueuedLegendaryCrates(value);
        return;
    case SupplyDropCrateRarity::Epic:
        SaveData::SetQueuedEpicCrates(value);
        return;
    case SupplyDropCrateRarity::Rare:
        SaveData::SetQueuedRareCrates(value);
        return;
    }
}

// True for an empty string too, since all_of holds over an empty range. The lambda takes unsigned
// char because isspace is undefined for negative char values.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace

void MenuSupplyDropOpening::Awake() {
    IMenu::Awake();
}

void MenuSupplyDropOpening::OnDestroy() {
    // The click handlers hold a bare this, so the subscriptions are given up before anything else.
    subscriptions_.clear();
    // A texture the camera still has as its target is left alone here; it is destroyed only when
    // the camera is gone or draws elsewhere.
    if (myRenderTex != 0 &&
        !(lootCrateRenderCamera && lootCrateRenderCamera->Settings().target == myRenderTex))
        if (eng::Renderer* renderer = GetEngine().GetRenderer())
            renderer->DestroyTexture(myRenderTex);
    myRenderTex = 0;
    if (eng::Renderer* renderer = GetEngine().GetRenderer())
        for (eng::TextureId texture : stageTextures)
            renderer->DestroyTexture(texture);
    stageTextures.clear();
}

// Wires the two buttons. The restore is also reached from Show and SetCrateToOpen, as either may
// run before Start; restored_ makes the later calls do nothing.
void MenuSupplyDropOpening::Start() {
    if (eng::ui::Button* b = smashStageSmashButton.Get())
        subscriptions_.push_back(b->onClick.Subscribe([this] { SmashOnClick(); }));
    if (eng::ui::Button* b = smashStageSkipButton.Get())
        subscriptions_.push_back(b->onClick.Subscribe([this] { SmashSkipOnClick(); }));
    RestoreClosedRequests();
}

void MenuSupplyDropOpening::RestoreClosedRequests() {
    // Once per program run, before any new request: crates owed from an earlier run of the game
    // lie below, to be opened after whatever is asked for now.
    if (restored_)
        return;
    // The flag belongs to this object, so a newly made screen fills its empty queue again from the
    // saved counts.
    restored_ = true;
    const std::pair<SupplyDropCrateRarity, const char*> kinds[] = {
        {SupplyDropCrateRarity::Rare, "RareGameClosed"},
        {SupplyDropCrateRarity::Epic, "EpicGameClosed"},
        {SupplyDropCrateRarity::Legendary, "LegendaryGameClosed"}};
    // No game leaves more than a few crates owed: a larger count is a damaged save, and is cut
    // down rather than queued crate by crate.
    constexpr int kMostOwedCrates = 100;
    // Deal cards and gifts whose reveal the close cut short are paid now, without a reveal.
    if (world)
        PayRewardsOwed(world->weapons, world->hoverboards, world->characters, world->xp);
    // The queue is taken from the back, so the kinds pushed last open first: with one rare and one
    // epic owed, the epic opens before the rare. The counts are left as they are, because these
    // crates are already in them.
    for (const auto& [rarity, reason] : kinds) {
        int owed = QueuedCrates(rarity);
        if (owed > kMostOwedCrates) {
            eng::Log::Warning("MenuSupplyDropOpening:: {} crates of rarity {} saved as owed; {} are kept",
                              owed, static_cast<int>(rarity), kMostOwedCrates);
            // The lowered number is written back too, so that count and queue agree: 250 saved
            // becomes 100 in both, and each payout then takes one from each side.
            owed = kMostOwedCrates;
            SetQueuedCrates(rarity, owed);
        }
        for (int i = 0; i < owed; ++i)
            openingQueue.emplace_back(rarity, reason);
    }
}

// The restore has to come before the count is raised. Run afterwards, it would find the new crate
// in the saved count and queue it a second time: from 0 owed, one request would give two entries.
void MenuSupplyDropOpening::SetCrateToOpen(SupplyDropCrateRarity _crateRarity, const std::string& _reason) {
    RestoreClosedRequests();
    openingQueue.emplace_back(_crateRarity, _reason);
    SetQueuedCrates(_crateRarity, QueuedCrates(_crateRarity) + 1);
    // The crate is owed from now on, also if the game closes before it is opened.
    SaveData::SaveAll();
}

// Takes up the next crate, or carries on with the one in hand. Taking it comes first, because it
// sets the rarity, hits and rewards that ShowCrate and the pips read. The daily task and the total
// are past both early returns, so a crate shown again is not counted twice.
void MenuSupplyDropOpening::Show(bool animate) {
    RestoreClosedRequests();
    if (opening_) {
        // Shown again over a crate not yet credited (a popup went): it carries on.
        IMenu::Show(animate);
        return;
    }
    if (openingQueue.empty()) {
        IMenu::Show(animate);
        eng::Log::Warning("SupplyDropOpening:: shown without a crate to open");
        // The pop is left to a routine, so the stack is not changed while this Show is still
        // running.
        StartRoutine(PopWhenEmpty(this));
        return;
    }
    DequeueSetCrateToOpen();

    // The previous crate may have left these in any state; DelayedEnable brings them back once the
    // new crate is down.
    for (const auto& item : smashStageDelayedEnableItems)
        eng::SetActive(item, false);
    eng::SetActive(smashedCrateStarburst, false);
    eng::SetActive(smashStage, true);
    if (eng::ui::Image* flash = burstFlash.Get())
        flash->GetObject().SetActive(false);

    // Made once and kept for later crates. A target already set on the camera is used before a new
    // texture is created, and the width is held to at least 1 so that a tiny aspect cannot ask for
    // an empty texture.
    if (myRenderTex == 0) {
        eng::Camera* camera = lootCrateRenderCamera.Get();
        if (camera && camera->Settings().target != 0) {
            myRenderTex = camera->Settings().target;
        } else if (eng::Renderer* renderer = GetEngine().GetRenderer()) {
            const int width = static_cast<int>(renderImageAspect * kRenderTexturePixels);
            myRenderTex = renderer->CreateRenderTexture(std::max(width, 1), kRenderTexturePixels);
        }
    }
    if (eng::Camera* camera = lootCrateRenderCamera.Get()) {
        camera->GetObject().SetActive(true);
        camera->Settings().target = myRenderTex;
    }
    if (eng::ui::RawImage* image = smashStageRenderImage.Get())
        image->texture = myRenderTex;
    // The model is bound to the animator here, then the animator's object is switched off until
    // DelayedEnable lets the crate drop.
    ShowCrate();
    if (LootCrateAnimator* animator = lootCrateAnimator.Get())
        animator->GetObject().SetActive(false);

    IMenu::Show(animate);

    if (world && world->run && world->run->hooks)
        world->run->hooks->AddDailyTaskProgress(DailyTaskType::OpenLootCrates, 1);
    // Raised after the rewards are rolled, so the fallback seeds in SetRewards use the number of
    // crates opened before this one.
    SaveData::SetTotalSupplyDropsOpened(SaveData::TotalSupplyDropsOpened() + 1);
    if (world && world->analytics)
        world->analytics->Analytics().LogPageView("Supply_Drop_Opening_Menu");
    StartRoutine(DelayedEnable(this));
}

// Looks again a frame later: if another menu is on top by then, or a crate has been taken, the
// stack is left as it is.
eng::Routine MenuSupplyDropOpening::PopWhenEmpty(MenuSupplyDropOpening* self) {
    co_await eng::NextFrame{};
    if (self->world && self->world->manager && self->world->manager->Top() == self && !self->opening_)
        self->world->manager->PopMenu();
}

// The queue must not be empty, as back() on an empty vector is undefined; Show checks this before
// calling. The request is copied to nextCrateOpening because its reason is needed again in
// CloseOnClick, after the entry is gone.
void MenuSupplyDropOpening::DequeueSetCrateToOpen() {
    nextCrateOpening = openingQueue.back();
    openingQueue.pop_back();
    crateRarity = nextCrateOpening.rarity;
    opening_ = true;
    smashing_ = false;
    // The rarity's count falls when the rewards are credited (RewardItems), not here: a crate
    // taken but not credited is still owed.
    switch (crateRarity) {
    case SupplyDropCrateRarity::Legendary:
        currentHitsToOpen = 4;
        break;
    case SupplyDropCrateRarity::Epic:
        currentHitsToOpen = 3;
        break;
    case SupplyDropCrateRarity::Rare:
        currentHitsToOpen = 2;
        // A rare crate counts for two daily tasks: this one, and the one for crates of any rarity
        // in Show.
        if (world && world->run && world->run->hooks)
            world->run->hooks->AddDailyTaskProgress(DailyTaskType::OpenRareCrates, 1);
        break;
    }
    hitCooldown = 0.0f;
    const std::string& reason = nextCrateOpening.reason;
    // A request with a reason such as Rare_Free is logged under it; a blank one is logged under
    // the crate's name, for example Epic.
    if (world && world->analytics)
        world->analytics->Analytics().LogEvent("SupplyCrateOpened", "value",
                                               Blank(reason) ? std::string(CrateName(crateRarity)) : reason);
    // Rolled now, before the first hit, so smashing and skipping give the same rewards. Only the
    // count is saved for an ordinary crate, so one taken up again after a restart is rolled anew.
    SetRewards();
}

// Without a world every pointer stays null, random included. CrateRoll requires a random source,
// so both callers put in a fallback of their own when it is missing.
CrateRollSources MenuSupplyDropOpening::RollSources() const {
    CrateRollSources sources;
    if (world) {
        sources.remote = world->remote;
        sources.xp = world->xp;
        sources.weapons = world->weapons;
        sources.hoverboards = world->hoverboards;
        sources.characters = world->characters;
        sources.random = world->random;
    }
    return sources;
}

std::optional<RewardCard> MenuSupplyDropOpening::GetPlayableReward(Rarity rarity, int least, int most) {
    CrateRollSources sources = RollSources();
    // Seeded from the total of opened crates, with another offset than in SetRewards: at a total
    // of 4 the seed is 33 here and 21 there. It has to outlive the roll, which keeps only a
    // pointer to it.
    eng::Random fallback(static_cast<uint64_t>(SaveData::TotalSupplyDropsOpened()) + 29u);
    if (!sources.random)
        sources.random = &fallback;
    return CrateRoll(sources).GetPlayableReward(rarity, least, most);
}

// Fills rewardsList for the crate just taken. Clearing riggedTickets_ matters as much as filling
// it, since RewardItems picks its way of paying by whether that list is empty.
void MenuSupplyDropOpening::SetRewards() {
    rewardsList.clear();
    CrateRollSources sources = RollSources();
    eng::Random fallback(static_cast<uint64_t>(SaveData::TotalSupplyDropsOpened()) + 17u);
    if (!sources.random)
        sources.random = &fallback;
    CrateRoll roll(sources);
    riggedTickets_.clear();
    if (SaveData::OnboardingStageEnum() == OnboardingTutorialStage::Death2CrateTutorial) {
        // Moving the stage on makes the fixed rewards a one-time case, and CloseOnClick looks for
        // this stage to lead the player onward.
        SaveData::SetOnboardingStageEnum(OnboardingTutorialStage::RiggedCrate);
        eng::Log::Info("SupplyDropOpening:: SetRewards: RiggedCrate");
        rewardsList = roll.RiggedRewards();
        baseProbabilityRoll = 0;
        // From here the lesson's crate is owed as its own rewards, not as an epic crate: closed
        // during the smash or the reveal, the game pays them at the next start (where the lesson
        // goes on to the upgrade that spends them) instead of opening an ordinary epic crate
        // later. The count and the notes change in one flush, with the stage.
        SetQueuedCrates(crateRarity, QueuedCrates(crateRarity) - 1);
        riggedTickets_ = OweRewardCards(rewardsList, CoinsPaid::AsEarned);
        return;
    }
    rewardsList = roll.SetRewards(crateRarity);
    baseProbabilityRoll = roll.baseProbabilityRoll;
}

// Replaces the model under the holder, then gives it the finish, animator binding, name and pips
// of the current rarity.
void MenuSupplyDropOpening::ShowCrate() {
    eng::Object* holder = crateHolder.Get();
    if (!holder)
        return;
    // Counts down so that removing a child cannot shift the ones still to visit; with three
    // children i runs 2, 1, 0. Those already marked for destruction are passed over.
    for (size_t i = holder->ChildCount(); i-- > 0;)
        if (eng::Object* old = holder->Child(i); old && !old->PendingDestroy())
            GetScene().Destroy(*old);
    crateRenderer.clear();
    eng::AssetStore& assets = GetEngine().Assets();
    eng::ModelAsset* model = assets.Load({CrateFile(crateRarity), ""});
    if (!model) {
        eng::Log::Warning("SupplyDropOpening:: no crate model {0}", CrateFile(crateRarity));
        return;
    }
    eng::Object& copy = assets.Instantiate(*model, GetScene(), holder);
    copy.SetActive(true);
    WFUtility::MoveToLayer(copy, kPreviewLayer);
    std::vector<eng::MeshRenderer*> renderers;
    copy.GetComponentsInChildren(renderers, true);
    // Walks from each renderer up to, but not including, the copy's root, and keeps the renderer
    // if some object on the way has a name beginning with Paint. The break stops at the first
    // match, so nested matches do not add it twice.
    for (eng::MeshRenderer* r : renderers) {
        // The painted boards take the rarity's finish.
        for (const eng::Object* o = &r->GetObject(); o && o != &copy; o = o->Parent())
            if (o->Name().rfind("Paint", 0) == 0) {
                crateRenderer.emplace_back(r);
                break;
            }
    }
    switch (crateRarity) {
    case SupplyDropCrateRarity::Legendary:
        SetCrateMaterial(legendaryCrateMaterial);
        break;
    case SupplyDropCrateRarity::Epic:
        SetCrateMaterial(epicCrateMaterial);
        break;
    case SupplyDropCrateRarity::Rare:
        SetCrateMaterial(rareCrateMaterial);
        break;
    }
    // The animator must be bound again for each crate, because the copy it worked on before has
    // just been destroyed.
    if (LootCrateAnimator* animator = lootCrateAnimator.Get())
        animator->Bind(copy);
    if (eng::ui::Text* name = crateNameText.Get())
        name->SetText(std::string(CrateName(crateRarity)) + " Crate");
    UpdateHitPips();
}

void MenuSupplyDropOpening::SetCrateMaterial(const eng::MaterialParams& _material) {
    for (const auto& ref : crateRenderer)
        if (eng::MeshRenderer* r = ref.Get())
            r->Material() = _material;
}

// Run when a crate is set up and after each hit. With 3 hits left, pips 0 to 2 are on.
void MenuSupplyDropOpening::UpdateHitPips() {
    for (size_t i = 0; i < hitPips.size(); ++i)
        eng::SetActive(hitPips[i], static_cast<int>(i) < currentHitsToOpen);
    // The row is laid out for four; fewer shift to stay in the middle.
    if (eng::ui::RectTransform* row =
            hitPipRow ? hitPipRow->GetComponent<eng::ui::RectTransform>() : nullptr) {
        const int shown = std::clamp(currentHitsToOpen, 0, static_cast<int>(hitPips.size()));
        // Each pip missing from the row moves it by 26: of four pips, 2 shown give a shift of 52
        // and 1 shown gives 78.
        const float shift = (static_cast<float>(hitPips.size()) - static_cast<float>(shown)) * 26.0f;
        row->anchoredPosition.x = shift;
    }
}

// The crate appears after half a second and the controls half a second later. Both waits run
// beside the player's input, so the state is checked again before the controls are switched on.
eng::Routine MenuSupplyDropOpening::DelayedEnable(MenuSupplyDropOpening* self) {
    co_await eng::WaitRealSeconds{0.5f};
    if (LootCrateAnimator* animator = self->lootCrateAnimator.Get())
        animator->GetObject().SetActive(true); // the crate drops in
    co_await eng::WaitRealSeconds{0.5f};
    if (self->smashing_)
        co_return; // skipped before the crate was down
    for (const auto& item : self->smashStageDelayedEnableItems)
        eng::SetActive(item, true);
    // Set after the loop, so that the saved setting decides even if the button is among the
    // delayed items.
    if (eng::ui::Button* skip = self->smashStageSkipButton.Get())
        skip->GetObject().SetActive(SaveData::SupplyDropOpeningSkipEnabled());
}

// Counted in unscaled time, so a slowed or stopped game clock does not hold up the hits. The value
// may end slightly below zero, which SmashOnClick treats as ready.
void MenuSupplyDropOpening::OnUpdate() {
    IMenu::OnUpdate();
    if (hitCooldown > 0.0f)
        hitCooldown -= Time().unscaledDeltaTime;
}

// Counts one hit, refused during the cooldown or once no hits are left. A rare crate goes from 2
// to 1 and starts the cooldown; the next accepted click reaches 0 and starts the burst, and the
// first test then turns away further clicks, so the burst starts once.
void MenuSupplyDropOpening::SmashOnClick() {
    if (currentHitsToOpen <= 0 || hitCooldown > 0.0f)
        return;
    if (LootCrateAnimator* animator = lootCrateAnimator.Get())
        animator->SetTrigger(crateAnimateHitLeft ? CrateHitLeft : CrateHitRight);
    crateAnimateHitLeft = !crateAnimateHitLeft;
    --currentHitsToOpen;
    UpdateHitPips();
    if (eng::ParticleSystem* sparks = crateHitParticles.Get()) {
        // Stopped first so that a quick second hit restarts the sparks instead of joining the
        // running burst.
        sparks->Stop(true);
        sparks->Play();
    }
    GameAudioController::PlaySupplyDropCrateHit();
    if (currentHitsToOpen <= 0)
        StartRoutine(CrateSmashingComplete(this, 0.1f));
    else
        hitCooldown = kHitCooldownSeconds;
}

void MenuSupplyDropOpening::SmashSkipOnClick() {
    if (currentHitsToOpen <= 0)
        return;
    // Zeroed before the routine starts: from here both buttons' handlers return at their first
    // test, and the burst cannot be started again.
    currentHitsToOpen = 0;
    UpdateHitPips();
    StartRoutine(CrateSmashingComplete(this, 0.0f));
}

// Plays about one second of burst, then passes the rewards to the reveal. The longer path, after a
// last hit, waits 0.1 seconds first; a skip goes straight on.
eng::Routine MenuSupplyDropOpening::CrateSmashingComplete(MenuSupplyDropOpening* self, float _startDelay) {
    self->smashing_ = true;
    if (_startDelay > 0.0f)
        co_await eng::WaitRealSeconds{_startDelay};
    for (const auto& item : self->smashStageDelayedEnableItems)
        eng::SetActive(item, false);
    GameAudioController::PlaySupplyDropCrateExplode();
    if (LootCrateAnimator* animator = self->lootCrateAnimator.Get()) {
        // A skip can come before DelayedEnable has switched the animator on, so it is made active
        // before it gets the trigger.
        animator->GetObject().SetActive(true);
        animator->SetTrigger(CrateExplode);
    }
    eng::Object* starburst = self->smashedCrateStarburst.Get();
    if (starburst) {
        starburst->SetLocalScale(eng::Vec3(0.0f));
        starburst->SetActive(true);
    }
    float t = 0.0f;
    bool starburstSound = false, burst = false;
    // The time t advances by real frame time, so the last step can pass 1; the clamp keeps the
    // starburst at full size. The two flags make each effect fire once, whatever the frame rate.
    while (t < 1.0f) {
        t += self->Time().unscaledDeltaTime;
        if (starburst)
            starburst->SetLocalScale(eng::Vec3(std::clamp(t, 0.0f, 1.0f)));
        if (!burst && t > 0.14f) {
            // The crate gives way: sparks, splinters and a white flash.
            burst = true;
            if (eng::ParticleSystem* debris = self->crateBurstParticles.Get()) {
                debris->Stop(true);
                debris->Play();
            }
        }
        if (eng::ui::Image* flash = self->burstFlash.Get()) {
            // The flash starts at the burst and fades over 0.45 seconds: at t = 0.365 a is 0.5, an
            // alpha of 75, and from t = 0.59 it is 0 and the image is switched off.
            const float a = burst ? std::clamp(1.0f - (t - 0.14f) / 0.45f, 0.0f, 1.0f) : 0.0f;
            flash->GetObject().SetActive(a > 0.0f);
            flash->color = eng::PackRgba(0xff, 0xff, 0xff, static_cast<uint8_t>(a * 150.0f));
        }
        if (!starburstSound && t > 0.25f) {
            starburstSound = true;
            GameAudioController::PlaySupplyDropCrateStarburst();
        }
        co_await eng::NextFrame{};
    }
    eng::SetActive(self->smashStage, false);
    if (LootCrateAnimator* animator = self->lootCrateAnimator.Get())
        animator->GetObject().SetActive(false);
    if (eng::ui::Image* flash = self->burstFlash.Get())
        flash->GetObject().SetActive(false);

    // The callback may run long after this routine, so it holds a Ref and not a bare pointer. If
    // the screen is gone by then nothing is paid here, and the crate stays owed in the saved
    // values.
    eng::Ref<MenuSupplyDropOpening> ref(*self);
    auto finished = [ref] {
        if (MenuSupplyDropOpening* menu = ref.Get()) {
            // Crediting has to come first: CloseOnClick may show the next crate, and that replaces
            // rewardsList and crateRarity.
            menu->RewardItems();
            menu->CloseOnClick();
        }
    };
    if (CardRevealManager* reveal = CardRevealManager::Instance) {
        reveal->SetUp(SaveData::SupplyDropOpeningSkipEnabled(), finished, self->rewardsList);
        reveal->Show();
    } else {
        finished(); // without a reveal the rewards are still paid
    }
}

// Credits the crate in hand once, and clears opening_ so that Show can take another. The
// onboarding's crate leaves the rarity's count alone, because SetRewards already lowered it when
// the notes were made.
void MenuSupplyDropOpening::RewardItems() {
    if (!opening_)
        return; // this crate has been paid
    if (!riggedTickets_.empty()) {
        // The lesson's crate: its notes are struck as its rewards are paid, in one flush.
        PayOwedRewardCards(riggedTickets_, rewardsList, world ? world->xp : nullptr, "From Supply Drop");
        riggedTickets_.clear();
        opening_ = false;
        return;
    }
    for (const RewardCard& card : rewardsList)
        PayRewardCard(card, world ? world->xp : nullptr, "From Supply Drop", CoinsPaid::AsEarned);
    // Paid: the crate is no longer owed. Both go to disk together.
    SetQueuedCrates(crateRarity, QueuedCrates(crateRarity) - 1);
    opening_ = false;
    SaveData::SaveAll();
}

// Chooses what follows a paid crate: the onboarding's next step, then an item-unlocked popup, then
// the next queued crate, then the menu below. The question about notifications may come up beside
// any but the first.
void MenuSupplyDropOpening::CloseOnClick() {
    NMenuManager* manager = world ? world->manager : nullptr;
    if (!manager)
        return;
    if (SaveData::OnboardingStageEnum() == OnboardingTutorialStage::RiggedCrate) {
        if (world->analytics)
            world->analytics->Analytics().LogEvent("Onboarding", "value", "Continue_2");
        // The lesson leaves at once for the board selection. Other requests stay in the queue and
        // in the saved counts.
        SaveData::SetOnboardingStageEnum(OnboardingTutorialStage::DirectToHoverboardSelect);
        manager->PopMenu(false, false);
        manager->DisplayHoverboardSelect();
        return;
    }
    // Asked only after a free rare crate, while permission has not been given and the saved time
    // has passed. A no puts that time 48 hours ahead.
    if (nextCrateOpening.reason == "Rare_Free" && !SaveData::AcceptedNotificationPermission() &&
        world->engine) {
        const eng::DateTime now = world->engine->GetClock().Now();
        if (now > SaveData::NextTimeToAskForNotificationPermission()) {
            eng::Engine* engine = world->engine;
            // The code goes on without waiting for the answer. The handler therefore captures the
            // engine and not this screen, and looks the manager up when the answer arrives.
            WFMsgBox::Show(
                "Next Free Crate", "Would you like to be notified when the next free crate is ready?",
                WFMsgBoxType::YES_NO, [engine](WFMsgBoxResponse response) {
                    if (response == WFMsgBoxResponse::YES) {
                        if (NMenuManager* m = NMenuManager::Manager())
                            m->leftAppForNotifPermission = true;
                        // The desktop asks nothing of the player: its notifications
                        // need no permission, so the answer stands as given.
                        SaveData::SetAcceptedNotificationPermission(true);
                    } else {
                        SaveData::SetNextTimeToAskForNotificationPermission(
                            eng::DateTime(engine->GetClock().Now()) + eng::TimeSpan::FromHours(48));
                    }
                });
        }
    }
    manager->PopMenu(false, false);
    if (!manager->itemsUnlockedQueue.empty()) {
        // The popup closes onto the top of the stack, which follows on from there; where no popup
        // took the top (none can show the item), the steps below go on at once.
        const size_t depth = manager->MenuStack.size();
        // Both depth and top are compared, since a popup that takes another menu's place would
        // leave the depth unchanged.
        const IMenu* before = manager->Top();
        manager->StackNextItemUnlockedMenu(true);
        if (manager->MenuStack.size() != depth || manager->Top() != before)
            return;
    }
    if (!openingQueue.empty()) {
        // After the pop this screen can be on top again if it was stacked more than once; it is
        // then shown in place rather than pushed a further time. Either way Show takes the next
        // request.
        if (manager->Top() == this)
            manager->ShowMenuTopOfStack();
        else
            manager->PushMenu(this);
        return;
    }
    manager->ShowMenuTopOfStack();
}

// Starts the dust from the beginning, also when an earlier burst is still in the air.
void MenuSupplyDropOpening::PlayCrateFallParticles() {
    if (eng::ParticleSystem* dust = crateFallParticles.Get()) {
        dust->Stop(true);
        dust->Play();
    }
}

// The crate's camera is switched off with the screen, so nothing is rendered for an image no one
// sees. The texture is kept for the next crate.
void MenuSupplyDropOpening::Hide() {
    if (eng::Camera* camera = lootCrateRenderCamera.Get())
        camera->GetObject().SetActive(false);
    IMenu::Hide();
}

} // namespace fq
