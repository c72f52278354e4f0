/*
 * Takes one mystery box from closed to paid, and settles boxes still owed from an earlier run.
 * Start binds the buttons and pays the owed boxes through the same Draw and Credit that a tap
 * uses. Show resets the screen and loads the remote weights into the tables, which the later draw
 * relies on. OpenBoxOnClick draws, credits, lowers the owed count and saves before the animation
 * starts, so OpeningRoutine has nothing left to pay. generatedReward carries the prize between
 * these steps and, while set, blocks a second opening.
 */
#include "shop/supply/menu_mystery_box.h"

#include "engine/audio/audio_source.h"
#include "engine/core/culture.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/rounding.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/effects/effect_parts.h"
#include "menus/items/render_tex_cam_manager.h"
#include "menus/questionnaire/menu_questionnaire.h"
#include "services/audio/game_audio_controller.h"
#include "services/platform/wf_admob.h"
#include "services/platform/wf_firebase.h"
#include "state/remote_config/remote_config_data.h"
#include "state/save_data.h"
#include "state/xp/xp_data.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <tuple>

namespace fq {

namespace {

using Reward = MenuMysteryBox::Reward;
using Type = MenuMysteryBox::RewardType;
using Bonus = MenuMysteryBox::BonusAllowed;
using Rarity = MenuMysteryBox::MysteryBoxRarity;

constexpr int kRenderTexturePixels = 850; // height of the box's pictures
// No game leaves more than a few boxes unopened: a larger count is a damaged save.
constexpr int kMostOwedBoxes = 100;

// The picture's scale on both axes.
void SetScale(const eng::Ref<eng::Object>& object, float x, float y) {
    if (eng::Object* o = object.Get())
        o->SetLocalScale(eng::Vec3(x, y, 1.0f));
}

// Sets the offset outright instead of adding to it, so each frame of a shake starts from the rest
// position and no drift builds up.
void SetOffset(const eng::Ref<eng::Object>& object, eng::Vec2 offset) {
    if (eng::Object* o = object.Get())
        if (auto* rect = o->GetComponent<eng::ui::RectTransform>())
            rect->childOffset = offset;
}

// An overshooting ease for the prize's rise: 0 to 1 with a bounce past 1.
float BackOut(float t) {
    // Shifting t to the range -1 to 0 makes the end of the ease exactly 1, and the clamp holds it
    // there afterwards. Halfway, t is -0.5 and the result is 0.25 * (3.2 * -0.5 + 2.2) + 1 = 1.15,
    // already past the final size.
    t = std::clamp(t, 0.0f, 1.0f) - 1.0f;
    constexpr float s = 2.2f;
    return t * t * ((s + 1.0f) * t + s) + 1.0f;
}

// How many times the prize is paid in total, the payment at opening included.
int Multiplier(Bonus bonus) {
    return bonus == Bonus::Triple ? 3 : bonus == Bonus::Double ? 2 : 1;
}

} // namespace

// --- the tables ---

std::vector<Reward> MenuMysteryBox::DefaultCommonRewards() {
    // Row order matters: ApplyChances hands out remote weights by position, so inserting or moving
    // a row changes which weight it receives. The weights written here add up to 100, the scale
    // DrawFromTable and ChanceText work on.
    return {
        {Type::Coins, Rarity::Common, 100, 10, Bonus::Triple},
        {Type::Coins, Rarity::Common, 250, 10, Bonus::Double},
        {Type::Coins, Rarity::Common, 300, 10, Bonus::Double},
        {Type::Coins, Rarity::Common, 350, 10, Bonus::Double},
        {Type::Coins, Rarity::Common, 400, 10, Bonus::Double},
        {Type::Keys, Rarity::Common, 1, 8, Bonus::Double},
        {Type::XP, Rarity::Common, 100, 15, Bonus::Triple},
        {Type::XP, Rarity::Common, 200, 12, Bonus::Double},
        {Type::Gems, Rarity::Common, 1, 15, Bonus::Double},
    };
}

// The rows carry Rarity::Common as a filler; Draw overwrites it with Rare on the row it returns.
// These weights also add up to 100.
std::vector<Reward> MenuMysteryBox::DefaultRareRewards() {
    return {
        {Type::Coins, Rarity::Common, 1000, 9, Bonus::None},
        {Type::Coins, Rarity::Common, 1500, 8, Bonus::None},
        {Type::Coins, Rarity::Common, 2000, 8, Bonus::None},
        {Type::Keys, Rarity::Common, 2, 7, Bonus::None},
        {Type::Keys, Rarity::Common, 5, 4, Bonus::None},
        {Type::EpicChest, Rarity::Common, 1, 4, Bonus::None},
        {Type::XP, Rarity::Common, 250, 17, Bonus::Double},
        {Type::XP, Rarity::Common, 350, 18, Bonus::Double},
        {Type::Gems, Rarity::Common, 5, 5, Bonus::Double},
        {Type::Gems, Rarity::Common, 3, 8, Bonus::Double},
        {Type::Superboost, Rarity::Common, 1, 6, Bonus::Double},
        {Type::ScoreMultiplier, Rarity::Common, 1, 6, Bonus::Double},
    };
}

// No row here allows a bonus, so an epic prize never leads to the video offer. Draw sets the real
// rarity on the winning row.
std::vector<Reward> MenuMysteryBox::DefaultEpicRewards() {
    return {
        {Type::LegendaryChest, Rarity::Common, 1, 5, Bonus::None},
        {Type::Coins, Rarity::Common, 5000, 12, Bonus::None},
        {Type::Coins, Rarity::Common, 10000, 10, Bonus::None},
        {Type::Keys, Rarity::Common, 10, 13, Bonus::None},
        {Type::XP, Rarity::Common, 500, 60, Bonus::None},
    };
}

// Writes only the weights; types, amounts and bonuses stay as the constructor built them. Elements
// beyond the last row are ignored.
void MenuMysteryBox::ApplyChances(std::vector<Reward>& table, const std::vector<int>& chances) {
    for (size_t i = 0; i < table.size(); ++i)
        table[i].chance = i < chances.size() ? chances[i] : 0;
}

// Adds up the weights row by row and returns the first row whose running total reaches the roll.
// With the default common weights and a roll of 25, the totals go 10, 20, 30, so the third row,
// 300 coins, wins.
Reward MenuMysteryBox::DrawFromTable(eng::Random& random, const std::vector<Reward>& table) {
    // The default Reward is zero coins without a bonus, so an empty table pays nothing.
    if (table.empty())
        return {};
    const int a = random.Range(0, 100);
    int total = 0;
    for (const Reward& row : table) {
        total += row.chance;
        if (total >= a)
            return row;
    }
    // Reached when the weights add up to less than the roll. If a remote list sums to 60 and the
    // roll is 80, the last row is the prize.
    return table.back();
}

Reward MenuMysteryBox::Draw(eng::Random& random, const std::vector<float>& rarityChances,
                            const std::vector<Reward>& common, const std::vector<Reward>& rare,
                            const std::vector<Reward>& epic) {
    // One roll is laid over consecutive bands: jackpot, common, rare, then epic. With chances of
    // 70, 25, 4 and 1, a roll of 0.5 is the jackpot, 50 is common (up to 71), 80 is rare (up to
    // 96) and 98 is epic.
    const float x = random.Range(0.0f, 100.0f);
    // Entries absent from a short list count as 0. The epic entry isn't read at all: epic takes
    // whatever lies above the other three bands.
    const float j = rarityChances.size() > 3 ? rarityChances[3] : 0.0f;
    const float c = !rarityChances.empty() ? rarityChances[0] : 0.0f;
    const float r = rarityChances.size() > 1 ? rarityChances[1] : 0.0f;
    // The jackpot has no table, so its reward is built whole here. It counts as Epic, which is the
    // rarity label the player sees.
    if (x <= j)
        return {Type::Jackpot, Rarity::Epic, kJackpotCoins, 1, Bonus::None};
    Reward won;
    if (x <= j + c) {
        won = DrawFromTable(random, common);
        won.rarity = Rarity::Common;
    } else if (x <= j + c + r) {
        won = DrawFromTable(random, rare);
        won.rarity = Rarity::Rare;
    } else {
        won = DrawFromTable(random, epic);
        won.rarity = Rarity::Epic;
    }
    return won;
}

// Sums every row of the type, since one kind of prize can have several rows. The default common
// table has five coin rows of 10, so at a common chance of 60 the share is 60 * 50 / 100 = 30
// percent.
std::string MenuMysteryBox::ChanceText(float rarityChance, const std::vector<Reward>& table,
                                       RewardType type) {
    int weight = 0;
    for (const Reward& row : table)
        if (row.type == type)
            weight += row.chance;
    const float share = rarityChance * static_cast<float>(weight) / 100.0f;
    return eng::culture::FormatReal(eng::RoundHalfAway(share, 2)) + "%";
}

// These names reach the player through SetRewardAmountText, as in "250 Coins", as well as the log.
std::string MenuMysteryBox::TypeName(RewardType type) {
    switch (type) {
    case Type::Jackpot:
        return "Jackpot";
    case Type::Coins:
        return "Coins";
    case Type::Keys:
        return "Keys";
    case Type::XP:
        return "XP";
    case Type::Gems:
        return "Gems";
    case Type::EpicChest:
        return "EpicChest";
    case Type::Superboost:
        return "Superboost";
    case Type::ScoreMultiplier:
        return "ScoreMultiplier";
    case Type::LegendaryChest:
        return "LegendaryChest";
    }
    // Only a value outside the enum gets here; the switch has no default, so a compiler can warn
    // when a new type lacks a case.
    return "";
}

const char* MenuMysteryBox::IconOf(RewardType type) {
    switch (type) {
    case Type::Jackpot:
        return "jackpot.svg";
    case Type::Coins:
        return "coin.svg";
    case Type::Keys:
        return "hub_key.svg";
    case Type::XP:
        return "xp.svg";
    case Type::Gems:
        return "gem.svg";
    case Type::EpicChest:
        return "crate_epic.svg";
    case Type::Superboost:
        return "hud_rocket.svg";
    case Type::ScoreMultiplier:
        return "hud_multiplier.svg";
    case Type::LegendaryChest:
        return "crate_legendary.svg";
    }
    return "coin.svg";
}

// --- the screen ---

MenuMysteryBox::MenuMysteryBox()
    : common_(DefaultCommonRewards()), rare_(DefaultRareRewards()), epic_(DefaultEpicRewards()) {}

// The defaults stand in for a menu without a world or remote data. They are static so that the
// returned reference stays valid after the call.
const WFRemoteConfigData& MenuMysteryBox::Remote() const {
    static const WFRemoteConfigData defaults;
    return world && world->remote ? *world->remote : defaults;
}

void MenuMysteryBox::Start() {
    // Buttons that the scene leaves unset are skipped, so a partial scene still starts.
    auto bind = [this](const eng::Ref<eng::ui::Button>& button, void (MenuMysteryBox::*handler)()) {
        if (eng::ui::Button* b = button.Get())
            subscriptions_.push_back(b->onClick.Subscribe([this, handler] { (this->*handler)(); }));
    };
    bind(prizeListButton, &MenuMysteryBox::PrizeListOnClick);
    bind(prizeListCloseButton, &MenuMysteryBox::PrizeListCloseOnClick);
    bind(openBoxButton, &MenuMysteryBox::OpenBoxOnClick);
    bind(tapToContinueButton, &MenuMysteryBox::ExitMenuOnClick);
    bind(bonusButton, &MenuMysteryBox::BonusButtonOnClick);
    OpenBoxesOwed();
}

void MenuMysteryBox::OweBox() {
    // Capping at one below the limit before adding keeps the count at 100 at most and can't
    // overflow: 3 becomes 4, while 100 becomes 99 + 1 = 100.
    SaveData::SetOwedMysteryBoxes(std::min(SaveData::OwedMysteryBoxes(), kMostOwedBoxes - 1) + 1);
    SaveData::SaveAll();
}

void MenuMysteryBox::OpenBoxesOwed() {
    int owed = SaveData::OwedMysteryBoxes();
    if (owed <= 0)
        return;
    if (owed > kMostOwedBoxes) {
        eng::Log::Warning("MysteryBox:: {} boxes saved as owed; {} are opened", owed, kMostOwedBoxes);
        owed = kMostOwedBoxes;
    }
    const WFRemoteConfigData& remote = Remote();
    // Start calls this without waiting for a Show, so the remote weights have to be loaded here
    // too; otherwise the draws would use the built-in ones.
    ApplyChances(common_, remote.MysteryBoxCommonChances());
    ApplyChances(rare_, remote.MysteryBoxRareChances());
    ApplyChances(epic_, remote.MysteryBoxEpicChances());
    // The fixed seed serves only a menu without a world random, and then gives the same sequence
    // on every run.
    eng::Random fallback(1);
    eng::Random& random = world && world->random ? *world->random : fallback;
    // Each box pays its base amount once, whatever bonus its row allows, because no screen is up
    // to offer the video.
    for (int i = 0; i < owed; ++i) {
        const Reward prize = Draw(random, remote.MysteryBoxRarityChances(), common_, rare_, epic_);
        eng::Log::Info("MysteryBox:: a box left unopened when the game closed pays {} {}", prize.amount,
                       TypeName(prize.type));
        Credit(prize);
    }
    // Paid: none owed. Both go to disk together.
    SaveData::SetOwedMysteryBoxes(0);
    SaveData::SaveAll();
}

void MenuMysteryBox::Show(bool animate) {
    // Clearing these two re-arms the screen: OpenBoxOnClick refuses while a prize is set, and
    // BonusButtonOnClick refuses once a bonus was applied.
    hasAppliedBonus = false;
    generatedReward.reset();
    eng::SetActive(openHolder, true);
    eng::SetActive(afterOpenHolder, false);
    eng::SetActive(prizeListHolder, false);
    eng::SetActive(prizeImage, false);
    // The closed box, whole again.
    eng::SetActive(boxObject, true);
    eng::SetActive(lidObject, true);
    eng::SetActive(burstObject, false);
    // Undoes what the last opening left behind. The lid ends that animation inactive, at 0.4 of
    // its size and shifted by (90, -160).
    SetScale(boxObject, 1.0f, 1.0f);
    SetScale(lidObject, 1.0f, 1.0f);
    SetOffset(lidObject, eng::Vec2(0.0f));

    const WFRemoteConfigData& remote = Remote();
    // The weights must be in place before the labels are filled, since ChanceText sums them.
    // DetermineReward later draws from these same tables, so the list on screen and the draw
    // agree.
    ApplyChances(common_, remote.MysteryBoxCommonChances());
    ApplyChances(rare_, remote.MysteryBoxRareChances());
    ApplyChances(epic_, remote.MysteryBoxEpicChances());
    const std::vector<float>& rarity = remote.MysteryBoxRarityChances();
    auto fill = [&](std::vector<RewardChanceText>& labels, const std::vector<Reward>& table, float chance) {
        for (RewardChanceText& line : labels)
            SetText(line.chanceText, ChanceText(chance, table, line.type));
    };
    fill(commonChancesText, common_, rarity[0]);
    fill(rareChancesText, rare_, rarity[1]);
    fill(epicChancesText, epic_, rarity[2]);
    SetText(jackpotChanceText, eng::culture::FormatReal(eng::RoundHalfAway(rarity[3], 2)) + "%");

    ShowBoxModels();
    IMenu::Show(animate);
    // An idle routine left from an earlier Show would keep writing the same offsets and scales as
    // the new one.
    if (idle_)
        StopRoutine(idle_);
    idle_ = StartRoutine(IdleShake(this));
}

void MenuMysteryBox::ShowBoxModels() {
    eng::AssetStore& assets = GetEngine().Assets();
    // Each entry ties a camera to its model file and to the member that keeps the template, passed
    // by pointer so the loop can fill it in.
    for (auto [camera, file, kept] :
         {std::tuple{mysteryBoxRenderCamera.Get(), "models/items/mystery_box/box.glb", &boxModel_},
          std::tuple{lidRenderCamera.Get(), "models/items/mystery_box/lid.glb", &lidModel_}}) {
        // A missing camera or model drops only its own part; the other one is still drawn.
        if (!camera)
            continue;
        // The template is instantiated on the first show and found again here on later ones.
        if (!kept->Get()) {
            eng::ModelAsset* model = assets.Load({file, ""});
            if (!model) {
                eng::Log::Warning("MysteryBox:: no model {0}", file);
                continue;
            }
            // An unseen template beside the stage; each show draws a fresh copy of it.
            eng::Object& copy = assets.Instantiate(*model, GetScene(), camera->objectHolder.Get());
            copy.SetActive(false);
            *kept = &copy;
        }
        // Turned a little, so that two of its sides show.
        camera->Enable(*kept->Get(), kRenderTexturePixels, eng::Vec3(0.0f),
                       eng::EulerDegrees(0.0f, 35.0f, 0.0f));
        // The closed box swells and settles by itself (only the body carries the swell).
        if (eng::Object* shown = camera->objectInstance.Get())
            AddClipMorph(*shown, "MorphWeight", "Breathe");
    }
}

void MenuMysteryBox::Hide() {
    // Leaving in the middle of the presentation brings the music back up as its end would.
    if (opening_ && IsRoutineRunning(opening_))
        GameAudioController::SetVolume(0.5f);
    // The volume check has to come before this, because a stopped routine no longer counts as
    // running. OpeningRoutine ends in an endless glow loop, so stopping it here is what finishes
    // it.
    StopAllRoutines();
    idle_ = {};
    opening_ = {};
    for (const eng::Ref<RenderTexCamManager>& camera : {mysteryBoxRenderCamera, lidRenderCamera})
        if (RenderTexCamManager* c = camera.Get())
            c->Disable();
    IMenu::Hide();
}

void MenuMysteryBox::PrizeListOnClick() {
    eng::SetActive(prizeListHolder, true);
}

void MenuMysteryBox::PrizeListCloseOnClick() {
    eng::SetActive(prizeListHolder, false);
}

void MenuMysteryBox::ExitMenuOnClick() {
    if (NMenuManager* manager = NMenuManager::Manager())
        manager->PopMenu();
}

// Only chooses the prize and stores it in generatedReward; RewardUser pays it.
void MenuMysteryBox::DetermineReward() {
    generatedReward.reset();
    eng::Random fallback(1);
    eng::Random& random = world && world->random ? *world->random : fallback;
    generatedReward = Draw(random, Remote().MysteryBoxRarityChances(), common_, rare_, epic_);
}

// Returns the row without touching generatedReward, and with the rarity the table holds, not the
// one Draw would set.
MenuMysteryBox::Reward MenuMysteryBox::DetermineRewardFromArray(const std::vector<Reward>& chanceList) {
    eng::Random fallback(1);
    eng::Random& random = world && world->random ? *world->random : fallback;
    return DrawFromTable(random, chanceList);
}

// Pays the reward's base amount once and doesn't flush the save itself. Both ways of opening a box
// call SaveAll after it, so the prize and the lowered owed count are written together.
void MenuMysteryBox::Credit(const Reward& reward) {
    switch (reward.type) {
    // Pays the constant, which is also the amount Draw puts into a jackpot reward, so the text and
    // the payment match.
    case Type::Jackpot:
        SaveData::AddCoins(kJackpotCoins);
        break;
    case Type::Coins:
        SaveData::AddCoins(reward.amount);
        break;
    case Type::Keys:
        SaveData::SetDailyTaskKeys(SaveData::DailyTaskKeys() + reward.amount);
        break;
    case Type::XP:
        if (world && world->xp)
            world->xp->AddXP(reward.amount, "Mystery Box");
        break;
    case Type::Gems:
        SaveData::SetGems(SaveData::Gems() + reward.amount);
        break;
    case Type::EpicChest:
        // Crates are added one per call, so the amount becomes the number of calls.
        for (int i = 0; i < reward.amount; ++i)
            SaveData::AddUnopenedCrates(SupplyDropCrateRarity::Epic, "Epic_MysteryBox");
        break;
    case Type::Superboost:
        SaveData::SetSuperBoost(SaveData::SuperBoost() + reward.amount);
        break;
    case Type::ScoreMultiplier:
        SaveData::SetScoreMultiplier(SaveData::ScoreMultiplier() + reward.amount);
        break;
    case Type::LegendaryChest:
        for (int i = 0; i < reward.amount; ++i)
            SaveData::AddUnopenedCrates(SupplyDropCrateRarity::Legendary, "Legend_MysteryBox");
        break;
    }
}

void MenuMysteryBox::RewardUser() {
    if (generatedReward)
        Credit(*generatedReward);
}

void MenuMysteryBox::SetRewardAmountText() {
    if (!generatedReward)
        return;
    const Reward& reward = *generatedReward;
    // Shows the total after a bonus: a 250 coin prize with Double reads "250 Coins" at first and
    // "500 Coins" once hasAppliedBonus is set.
    const int amount = hasAppliedBonus ? reward.amount * Multiplier(reward.bonus) : reward.amount;
    SetText(rewardAmountText, fmt::format("{} {}", amount, TypeName(reward.type)));
    switch (reward.rarity) {
    case Rarity::Common:
        SetText(rewardRarityText, "<color=#40FF4D>COMMON");
        break;
    case Rarity::Rare:
        SetText(rewardRarityText, "<color=#1770CE>RARE");
        break;
    case Rarity::Epic:
        SetText(rewardRarityText, "<color=#F26DFF>EPIC");
        break;
    }
}

std::string MenuMysteryBox::GetPrizeIcon() const {
    return generatedReward ? IconOf(generatedReward->type) : std::string();
}

void MenuMysteryBox::OpenBoxOnClick() {
    if (generatedReward)
        return; // one box a showing
    eng::SetActive(openHolder, false);
    // The draw must come first, as RewardUser pays only what generatedReward holds.
    DetermineReward();
    RewardUser();
    // Paid: the box is no longer owed. Both go to disk together.
    SaveData::SetOwedMysteryBoxes(SaveData::OwedMysteryBoxes() - 1);
    SaveData::SaveAll();
    SetRewardAmountText();
    // Lights the one picture whose index equals the type's enum value, so Gems (4) shows
    // prizeSprites[4]. Renumbering RewardType would mean reordering the pictures.
    if (generatedReward)
        for (size_t i = 0; i < prizeSprites.size(); ++i)
            eng::SetActive(prizeSprites[i], static_cast<int>(i) == static_cast<int>(generatedReward->type));
    eng::SetActive(prizeImage, true);
    SetScale(prizeImage, 0.0f, 0.0f); // it rises as the lid flies off
    // The idle shake and the opening both write the box's and lid's offsets every frame, so the
    // idle one must stop first.
    if (idle_)
        StopRoutine(idle_);
    idle_ = {};
    opening_ = StartRoutine(OpeningRoutine(this));
}

// The closed box breathes and, every couple of seconds, gives a little shake.
eng::Routine MenuMysteryBox::IdleShake(MenuMysteryBox* self) {
    float t = 0.0f;
    while (true) {
        co_await eng::NextFrame{};
        t += self->Time().deltaTime;
        // Width and height move against each other: at 1.025 wide the box is 0.975 high, which
        // reads as breathing and not as growing.
        const float breathe = 1.0f + 0.025f * std::sin(t * 3.0f);
        const float cycle = std::fmod(t, 2.4f);
        // The shake fills the first 0.4 seconds of each 2.4 second cycle and fades out in a line:
        // its swing starts at 6, is 3 after 0.2 seconds, and reaches 0 at 0.4.
        const float shake = cycle < 0.4f ? std::sin(cycle * 50.0f) * 6.0f * (0.4f - cycle) / 0.4f : 0.0f;
        SetScale(self->boxObject, breathe, 2.0f - breathe);
        SetOffset(self->boxObject, eng::Vec2(shake, 0.0f));
        // The lid follows the body sideways but lifts only on the positive half of the swing, by 4
        // for a shake of 5, so it seems to rattle.
        SetOffset(self->lidObject, eng::Vec2(shake, -std::max(0.0f, shake) * 0.8f));
    }
}

// The presentation: the box shakes harder and harder, the lid flies off in a burst of light, the
// prize rises out with a bounce, then the bonus is offered when the prize allows one.
eng::Routine MenuMysteryBox::OpeningRoutine(MenuMysteryBox* self) {
    // Lowers the volume for the presentation; both branches at the end raise it again, and Hide
    // does so when the player leaves early.
    GameAudioController::SetVolume(0.3f);
    float t = 0.0f;
    while (t < 0.5f) { // the shake builds up
        co_await eng::NextFrame{};
        t += self->Time().deltaTime;
        // The swing grows from 4 to 17 over the half second.
        const float strength = 4.0f + 26.0f * t;
        const float jitter = std::sin(t * 90.0f) * strength;
        SetOffset(self->boxObject, eng::Vec2(jitter, 0.0f));
        // The absolute value lifts the lid on both sides of the swing: a jitter of -10 raises it
        // by 5.
        SetOffset(self->lidObject, eng::Vec2(jitter, -std::abs(jitter) * 0.5f));
        SetScale(self->boxObject, 1.0f + 0.15f * t, 1.0f - 0.15f * t);
    }
    // Only the body is put back at rest; the lid is taken over by the flight in the next loop.
    SetOffset(self->boxObject, eng::Vec2(0.0f));
    SetScale(self->boxObject, 1.0f, 1.0f);
    GameAudioController::PlayMysteryBoxOpen();
    eng::SetActive(self->burstObject, true);
    t = 0.0f;
    // These keep each sound to a single play, since its time condition stays true for all later
    // frames of the loop.
    bool firstShow = false, secondShow = false;
    while (t < 1.5f) { // the lid flies up and away, the burst opens, the prize rises
        co_await eng::NextFrame{};
        t += self->Time().deltaTime;
        const float lid = std::min(t / 0.45f, 1.0f);
        // The squared term slows the climb: halfway the lid is at (45, -130) and at the end at
        // (90, -160), negative y being up.
        SetOffset(self->lidObject, eng::Vec2(90.0f * lid, -360.0f * lid + 200.0f * lid * lid));
        SetScale(self->lidObject, 1.0f - 0.6f * lid, 1.0f - 0.6f * lid);
        if (lid >= 1.0f)
            eng::SetActive(self->lidObject, false);
        const float burst = std::min(t / 0.35f, 1.0f);
        const float pulse = 1.0f + 0.04f * std::sin(t * 8.0f);
        SetScale(self->burstObject, burst * pulse, burst * pulse);
        // The prize waits 0.15 seconds for the lid to clear, then rises for half a second. At 0.4
        // seconds the ease is halfway and the picture is at 1.15 of its size.
        const float rise = BackOut(std::max(0.0f, t - 0.15f) / 0.5f);
        SetScale(self->prizeImage, rise, rise);
        // Only the scale may overshoot; capping at 1 here stops the position at -120.
        SetOffset(self->prizeImage, eng::Vec2(0.0f, -120.0f * std::min(rise, 1.0f)));
        if (!firstShow && t >= 0.25f) {
            firstShow = true;
            GameAudioController::PlayMysteryBoxItemShow1();
        }
        if (!secondShow && t >= 0.5f) {
            secondShow = true;
            GameAudioController::PlayMysteryBoxItemShow2();
        }
    }
    // The parts are set before their holder is switched on, so nothing from an earlier opening
    // flashes up.
    eng::SetActive(self->afterBonusContinueObject, false);
    eng::SetActive(self->bonusModText, false);
    eng::SetActive(self->preBonusTapObject, true);
    eng::SetActive(self->afterOpenHolder, true);

    // Without a prize the default reward has no bonus, which leads to the plain ending below.
    const Reward reward = self->generatedReward.value_or(Reward{});
    const bool videoReady = self->world && self->world->adverts && self->world->adverts->Rewarded().IsReady();
    if (reward.bonus != Bonus::None && videoReady) {
        GameAudioController::PlayMysteryBoxBonusActivate();
        eng::SetActive(self->bonusButton, true);
        const bool triple = reward.bonus == Bonus::Triple;
        SetText(self->bonusButtonText, triple ? "Triple Up Now!" : "Double Up Now!");
        SetText(self->bonusButtonBadgeText, triple ? "X3\n<size=70%>bonus" : "X2\n<size=70%>bonus");
        // Filled in while its object is still hidden; VideoWatched switches it on.
        SetText(self->bonusModText, triple ? "X3 Bonus Claimed" : "X2 Bonus Claimed");
        // The way out is held back for 1.5 seconds in all, so that the bonus offer is seen first.
        eng::SetActive(self->tapToContinueButton, false);
        eng::SetActive(self->preBonusTapObject, false);
        co_await eng::WaitSeconds{0.5f};
        co_await eng::WaitSeconds{1.0f};
        eng::SetActive(self->tapToContinueButton, true);
        // The bonus may have been claimed during the wait. VideoWatched has then hidden this hint,
        // and it must not come back.
        if (!self->hasAppliedBonus)
            eng::SetActive(self->preBonusTapObject, true);
        GameAudioController::SetVolume(0.5f);
    } else {
        eng::SetActive(self->bonusButton, false);
        eng::SetActive(self->tapToContinueButton, true);
        GameAudioController::SetVolume(0.5f);
    }
    // The burst keeps glowing behind the prize while it shows.
    while (true) {
        co_await eng::NextFrame{};
        // t runs on from the loop above and the pulse formula is the same, so the glow continues
        // without a jump.
        t += self->Time().deltaTime;
        const float pulse = 1.0f + 0.04f * std::sin(t * 8.0f);
        SetScale(self->burstObject, pulse, pulse);
    }
}

void MenuMysteryBox::BonusButtonOnClick() {
    if (hasAppliedBonus || !generatedReward)
        return;
    if (world && world->analytics)
        world->analytics->Analytics().LogEvent(
            "VideoWatched", "Slot", generatedReward->bonus == Bonus::Triple ? "MysteryX3" : "MysteryX2");
    // The callback may arrive after this menu is gone, so it holds a Ref and checks it instead of
    // capturing this.
    eng::Ref<MenuMysteryBox> self(*this);
    auto watched = [self] {
        if (MenuMysteryBox* box = self.Get())
            box->VideoWatched();
    };
    // The questionnaire gets the same callback, so either route ends in VideoWatched.
    if (ShowQuestionnaireInsteadOfVideo(watched))
        return;
    if (world && world->adverts)
        world->adverts->Rewarded().Show("MysteryBoxBonus", watched, nullptr);
}

void MenuMysteryBox::VideoWatched() {
    SaveData::SetRewardedAdvertsWatched(SaveData::RewardedAdvertsWatched() + 1);
    // Set before the text is refreshed below, because SetRewardAmountText multiplies the amount
    // only when this is true.
    hasAppliedBonus = true;
    if (!generatedReward || generatedReward->bonus == Bonus::None)
        return;
    // Starts at 1 because the first payment was made at opening. Triple runs twice, so a 100 coin
    // prize comes to 300.
    for (int i = 1; i < Multiplier(generatedReward->bonus); ++i)
        Credit(*generatedReward);
    SetRewardAmountText();
    eng::SetActive(bonusButton, false);
    eng::SetActive(preBonusTapObject, false);
    eng::SetActive(bonusModText, true);
    eng::SetActive(afterBonusContinueObject, true);
}

} // namespace fq
