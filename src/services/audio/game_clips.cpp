/*
 * Ties the fields of GameClips to the WAV files that fill them, by way of two constant tables of
 * path and pointer to member. One table holds single clips, the other holds numbered variants that
 * land in a vector. GameClipPaths and LoadGameClips both walk these tables and build the numbered
 * names through ListPath, so the list of expected files and the files read cannot drift apart.
 * Loading takes the singles first, then the lists, and a file that does not exist is skipped
 * without stopping the rest.
 */
#include "services/audio/game_clips.h"

#include "engine/audio/wav.h"
#include "engine/core/log.h"

#include <filesystem>
#include <fmt/format.h>

namespace fq {

// Each row pairs a path below the asset folder with the field that receives the clip. A new single
// clip needs both a field in GameClips and a row here: a field without a row compiles but stays at
// its default after loading, and its file is absent from GameClipPaths.
std::span<const GameClipFile> GameClipFiles() {
    // Rows are matched to fields by the member pointer, not by position, so they need not follow
    // the struct's order; row order only sets the order in which files are read and listed. For
    // example, boostHelicopterRotor stands before bossEndSequenceImplosion here but well after it
    // in the struct.
    static const GameClipFile kFiles[] = {
        {"music/main.wav", &GameClips::mainMusic},
        {"music/boss.wav", &GameClips::bossMusic},
        {"sounds/ammo_error.wav", &GameClips::ammoError},
        {"sounds/boss_evil_laugh.wav", &GameClips::bossEvilLaugh},
        {"sounds/boss_kills_player.wav", &GameClips::bossKillsPlayer},
        {"sounds/boss_missile_spawn.wav", &GameClips::bossMissileSpawn},
        {"sounds/boss_obstacle_spawn.wav", &GameClips::bossObstacleSpawn},
        {"sounds/boss_shield_activated.wav", &GameClips::bossShieldActivated},
        {"sounds/boss_shield_deactivated.wav", &GameClips::bossShieldDeactivated},
        {"sounds/boss_shield_deactivated_2.wav", &GameClips::bossShieldDeactivated2},
        {"sounds/boss_end_sequence_mini_explosion.wav", &GameClips::bossEndSequenceMiniExplosion},
        {"sounds/boss_end_sequence_large_explosion.wav", &GameClips::bossEndSequenceLargeExplosion},
        {"sounds/boost_helicopter_rotor.wav", &GameClips::boostHelicopterRotor},
        {"sounds/boss_end_sequence_implosion.wav", &GameClips::bossEndSequenceImplosion},
        {"sounds/change_lane.wav", &GameClips::changeLane},
        {"sounds/death_container.wav", &GameClips::deathContainer},
        {"sounds/death_generic.wav", &GameClips::deathGeneric},
        {"sounds/death_laser.wav", &GameClips::deathLaser},
        {"sounds/death_metal.wav", &GameClips::deathMetal},
        {"sounds/death_water.wav", &GameClips::deathWater},
        {"sounds/death_vehicle.wav", &GameClips::deathVehicle},
        {"sounds/death_wood.wav", &GameClips::deathWood},
        {"sounds/dive_altitude_warning.wav", &GameClips::diveAltitudeWarning},
        {"sounds/dive_boost_ring.wav", &GameClips::diveBoostRing},
        {"sounds/dive_crate_smash.wav", &GameClips::diveCrateSmash},
        {"sounds/dive_fall_death.wav", &GameClips::diveFallDeath},
        {"sounds/dive_fall_scream.wav", &GameClips::diveFallScream},
        {"sounds/dive_fuel_collect.wav", &GameClips::diveFuelCollect},
        {"sounds/dive_wind.wav", &GameClips::diveWind},
        {"sounds/door_robot_base_sliding.wav", &GameClips::doorRobotBaseSliding},
        {"sounds/door_suburb_open.wav", &GameClips::doorSuburbOpen},
        {"sounds/enemy_death.wav", &GameClips::enemyDeath},
        {"sounds/game_over_tally_loop.wav", &GameClips::gameOverTallyLoop},
        {"sounds/game_over_tally_end.wav", &GameClips::gameOverTallyEnd},
        {"sounds/gun_firework.wav", &GameClips::gunFirework},
        {"sounds/gun_nerf.wav", &GameClips::gunNerf},
        {"sounds/gun_ping_pong.wav", &GameClips::gunPingPong},
        {"sounds/gun_reload.wav", &GameClips::gunReload},
        {"sounds/gun_tomato.wav", &GameClips::gunTomato},
        {"sounds/gun_vinyl.wav", &GameClips::gunVinyl},
        {"sounds/hang_glider_flight_loop.wav", &GameClips::hangGliderFlightLoop},
        {"sounds/hang_glider_open.wav", &GameClips::hangGliderOpen},
        {"sounds/item_upgrade.wav", &GameClips::itemUpgrade},
        {"sounds/level_up.wav", &GameClips::levelUp},
        {"sounds/level_up_reward_show.wav", &GameClips::levelUpRewardShow},
        {"sounds/melee_female_grunt.wav", &GameClips::meleeFemaleGrunt},
        {"sounds/melee_male_grunt.wav", &GameClips::meleeMaleGrunt},
        {"sounds/melee_punch_1.wav", &GameClips::meleePunch1},
        {"sounds/melee_punch_2.wav", &GameClips::meleePunch2},
        {"sounds/menu_back.wav", &GameClips::menuBack},
        {"sounds/menu_error.wav", &GameClips::menuError},
        {"sounds/menu_forward.wav", &GameClips::menuForward},
        {"sounds/menu_mission_complete.wav", &GameClips::menuMissionComplete},
        {"sounds/menu_notification.wav", &GameClips::menuNotification},
        {"sounds/menu_spend_coin.wav", &GameClips::menuSpendCoin},
        {"sounds/menu_spend_gem.wav", &GameClips::menuSpendGem},
        {"sounds/mystery_box_bonus_activate.wav", &GameClips::mysteryBoxBonusActivate},
        {"sounds/mystery_box_item_show_1.wav", &GameClips::mysteryBoxItemShow1},
        {"sounds/mystery_box_item_show_2.wav", &GameClips::mysteryBoxItemShow2},
        {"sounds/mystery_box_open.wav", &GameClips::mysteryBoxOpen},
        {"sounds/obstacle_dynamic_tree.wav", &GameClips::obstacleDynamicTree},
        {"sounds/obstacle_spring.wav", &GameClips::obstacleSpring},
        {"sounds/obstacle_lorry_idle.wav", &GameClips::obstacleLorryIdle},
        {"sounds/parachute_open.wav", &GameClips::parachuteOpen},
        {"sounds/pickup_ammo.wav", &GameClips::pickupAmmo},
        {"sounds/pickup_coin.wav", &GameClips::pickupCoin},
        {"sounds/pickup_coin_2.wav", &GameClips::pickupCoin2},
        {"sounds/pickup_coin_3.wav", &GameClips::pickupCoin3},
        {"sounds/pickup_double_coins.wav", &GameClips::pickupDoubleCoins},
        {"sounds/pickup_double_score.wav", &GameClips::pickupDoubleScore},
        {"sounds/pickup_gun.wav", &GameClips::pickupGun},
        {"sounds/pickup_hoverboard.wav", &GameClips::pickupHoverboard},
        {"sounds/pickup_jetpack.wav", &GameClips::pickupJetpack},
        {"sounds/pickup_magnet.wav", &GameClips::pickupMagnet},
        {"sounds/pickup_pinata.wav", &GameClips::pickupPinata},
        {"sounds/pickup_shield.wav", &GameClips::pickupShield},
        {"sounds/pickup_supply_drop.wav", &GameClips::pickupSupplyDrop},
        {"sounds/pickup_timer_end.wav", &GameClips::pickupTimerEnd},
        {"sounds/pickup_token.wav", &GameClips::pickupToken},
        {"sounds/pinata_rocket_looping.wav", &GameClips::pinataRocketLooping},
        {"sounds/portal_enter_female.wav", &GameClips::portalEnterFemale},
        {"sounds/portal_enter_male.wav", &GameClips::portalEnterMale},
        {"sounds/portal_entrance.wav", &GameClips::portalEntrance},
        {"sounds/revive_complete.wav", &GameClips::reviveComplete},
        {"sounds/revive_timer.wav", &GameClips::reviveTimer},
        {"sounds/run.wav", &GameClips::run},
        {"sounds/slide.wav", &GameClips::slide},
        {"sounds/smash_billboard.wav", &GameClips::smashBillboard},
        {"sounds/supply_drop_card_tap.wav", &GameClips::supplyDropCardTap},
        {"sounds/supply_drop_common_reveal.wav", &GameClips::supplyDropCommonReveal},
        {"sounds/supply_drop_consumable_reveal.wav", &GameClips::supplyDropConsumableReveal},
        {"sounds/supply_drop_crate_hit.wav", &GameClips::supplyDropCrateHit},
        {"sounds/supply_drop_crate_explode.wav", &GameClips::supplyDropCrateExplode},
        {"sounds/supply_drop_crate_starburst_1.wav", &GameClips::supplyDropCrateStarburst1},
        {"sounds/supply_drop_crate_starburst_2.wav", &GameClips::supplyDropCrateStarburst2},
        {"sounds/supply_drop_epic_reveal.wav", &GameClips::supplyDropEpicReveal},
        {"sounds/supply_drop_rare_reveal.wav", &GameClips::supplyDropRareReveal},
        {"sounds/resume_countdown_loop.wav", &GameClips::resumeCountdownLoop},
        {"sounds/resume_countdown_complete.wav", &GameClips::resumeCountdownComplete},
    };
    // The span points into the static array, which lives until the program ends, so callers may
    // keep it. Without static it would dangle on return.
    return kFiles;
}

std::span<const GameClipListFile> GameClipListFiles() {
    // The count has to match the files delivered. With a count of 3, a file sounds/jump_4.wav
    // would not be read; with a count of 4 and three files, the fourth would be logged as missing.
    static const GameClipListFile kLists[] = {
        {"sounds/obstacle_car", 3, &GameClips::obstacleCars},
        {"sounds/obstacle_lorry_horn", 2, &GameClips::obstacleLorriesHorns},
        {"sounds/jump", 3, &GameClips::jump},
        {"sounds/jump_grunt", 3, &GameClips::jumpGrunt},
    };
    return kLists;
}

namespace {
std::string ListPath(const GameClipListFile& list, int index) {
    return fmt::format("{}_{}.wav", list.stem, index + 1);
}
} // namespace

// Works from the tables alone and does not touch the disk, so it also names files that are absent.
std::vector<std::string> GameClipPaths() {
    std::vector<std::string> out;
    for (const GameClipFile& f : GameClipFiles())
        out.emplace_back(f.file);
    // A row with count 3 adds three paths, so the four rows above add 3 + 2 + 3 + 3 = 11 after the
    // singles.
    for (const GameClipListFile& l : GameClipListFiles())
        for (int i = 0; i < l.count; ++i)
            out.push_back(ListPath(l, i));
    return out;
}

// Nothing is kept here between calls, so a second call goes through all the files again and
// returns a separate GameClips.
GameClips LoadGameClips(const std::string& assetRoot, bool keepSamples) {
    // An empty assetRoot leaves the paths relative, so they are looked up from the working
    // directory.
    const std::filesystem::path root(assetRoot);
    // Shared by both loops, so singles and list entries treat a missing file alike. The explicit
    // return type is needed because nullptr and a clip reference would otherwise be deduced as two
    // different types.
    auto read = [&](const std::string& relative) -> eng::AudioClipRef {
        const std::filesystem::path path = root / relative;
        // Given an error code, exists reports a failed lookup as false instead of throwing, so
        // such a file is handled as a missing one.
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) {
            eng::Log::Warning("GameAudioController:: missing sound {}", path.string());
            return nullptr;
        }
        eng::AudioClipRef clip = eng::ReadWavFile(path.string());
        // The condition groups as (clip && !keepSamples), so a null clip is passed on and never
        // dereferenced. Samples are dropped only after ReadWavFile has run: keepSamples = false
        // reduces what is kept in memory, not the reading.
        return clip && !keepSamples ? eng::AudioClip::WithoutSamples(*clip) : clip;
    };
    GameClips clips;
    // f.clip is a pointer to member, so clips.*f.clip is the field itself. A missing file assigns
    // null to it.
    for (const GameClipFile& f : GameClipFiles())
        clips.*f.clip = read(f.file);
    for (const GameClipListFile& l : GameClipListFiles()) {
        std::vector<eng::AudioClipRef>& list = clips.*l.list;
        // Only clips that were read are appended, so a list holds no null entry and its size can
        // be below count, down to 0 when no file was found. Code that picks from a list must go by
        // its size, not by the count in the table.
        for (int i = 0; i < l.count; ++i)
            if (eng::AudioClipRef clip = read(ListPath(l, i)))
                list.push_back(std::move(clip));
    }
    return clips;
}

} // namespace fq
