/*
 * Lists each creature model with its slot, file name and build function, and writes the index the
 * game reads from that same list, so the two cannot disagree.
 */
#include "creatures.h"

#include "boss.h"
#include "destructibles.h"
#include "enemies.h"
#include "flight.h"

#include <nlohmann/json.hpp>

namespace creatures {

const std::vector<CreatureRecipe>& CreatureRecipes() {
    // Built on the first call and kept, so the returned reference stays valid. The order matters:
    // it becomes the order of files within a slot.
    static const std::vector<CreatureRecipe> recipes = {
        {"enemy", "enemy_robot.glb", Robot},
        {"enemyBrute", "enemy_brute.glb", Brute},
        {"enemyWacky", "enemy_wacky_balloon.glb", BalloonBot},
        {"enemyWacky", "enemy_wacky_unibot.glb", Unibot},
        {"enemyWacky", "enemy_wacky_crawler.glb", Crawler},
        {"smashableAmmo", "smashable_ammo.glb", AmmoCrate},
        {"smashableCrate", "smashable_crate.glb", WoodenCrate},
        {"smashableDoor", "smashable_door.glb", BlastDoor},
        {"bossTank", "boss_tank.glb", BossTank},
        {"bossProjectile", "boss_missile.glb", BossMissile},
        {"helicopter", "boost_helicopter.glb", Helicopter},
        {"cloudFloor", "boost_cloud_floor.glb", CloudFloor},
    };
    return recipes;
}

std::string CreatureIndexJson() {
    // The ordered type keeps slots in recipe order, where the plain one would sort them by name.
    nlohmann::ordered_json index = nlohmann::ordered_json::object();
    // A slot's first push_back turns its empty entry into an array, so a slot with one file is
    // still an array; enemyWacky gathers three.
    for (const CreatureRecipe& r : CreatureRecipes())
        index[r.slot].push_back(r.file);
    return index.dump(2) + "\n";
}

} // namespace creatures
