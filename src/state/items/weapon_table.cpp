/*
 * Builds the gun rows, each pairing an item definition with its shot sound. Guns 0 to 14 form five
 * families of three that share a sound, run common, rare, epic, and list one another's ids as
 * variants. Rows stay in id order because the catalogue finds a gun by its position.
 */
#include "state/items/weapon_table.h"

#include "state/items/gear_row.h"

namespace fq {

// Gun 15 stands outside the families of three: it has the rarity, price and level entry of gun 1,
// but names only itself as a variant, in the second slot. The number before the variant ids is the
// price as BuyNow reads it, so 5000 is in coins and -20 means 20 gems.
std::vector<WeaponRow> WeaponTable() {
    using R = Rarity;
    using A = WeaponShotAudio;
    // Used for gun 0, which has no price at all; BuyNow answers NotForSale for such an item,
    // whereas a price of 0 would count as free.
    constexpr auto none = std::nullopt;
    // Has to hold at least fifteen entries, as the rows index it from 0 to 14. Gun 15 reuses entry
    // 1 instead of needing one of its own.
    const std::vector<GearLevels>& L = SharedGearLevels();
    // Abilities: clip capacity, reload time, XP per hit (1-based tuning indices).
    return {
        {GearItem(0, "Standard Issue", "Just a basic rifle..", "NerfGun0WeaponUnlocked", R::COMMON, 0, none,
                  {0, 1, 2}, L[0]),
         A::Nerf},
        {GearItem(1, "Paint Job", "Spray and pray!", "NerfGun1WeaponUnlocked", R::RARE, 2, 5000, {0, 1, 2},
                  L[1]),
         A::Nerf},
        {GearItem(2, "Flame War", "Too hot to handle!", "NerfGun2WeaponUnlocked", R::EPIC, 5, -20, {0, 1, 2},
                  L[2]),
         A::Nerf},
        {GearItem(3, "Pong", "Ping a few enemies!", "PingPong0GunWeaponUnlocked", R::COMMON, 7, 5000,
                  {3, 4, 5}, L[3]),
         A::PingPong},
        {GearItem(4, "Pop Corn", "Pop a cap!", "PingPong1GunWeaponUnlocked", R::RARE, 14, -20, {3, 4, 5},
                  L[4]),
         A::PingPong},
        {GearItem(5, "Bang-a-Boom!", "Packs a real punch!", "PingPong2GunWeaponUnlocked", R::EPIC, 20, 15000,
                  {3, 4, 5}, L[5]),
         A::PingPong},
        {GearItem(6, "Tommy Gun", "A mobster classic!", "TomatoGun0WeaponUnlocked", R::COMMON, 24, 15000,
                  {6, 7, 8}, L[6]),
         A::Tomato},
        {GearItem(7, "Ketchup", "Caught red handed!", "TomatoGun1WeaponUnlocked", R::RARE, 27, -50, {6, 7, 8},
                  L[7]),
         A::Tomato},
        {GearItem(8, "Radioactive", "This is actually disgusting..", "TomatoGun2WeaponUnlocked", R::EPIC, 29,
                  50000, {6, 7, 8}, L[8]),
         A::Tomato},
        {GearItem(9, "Sparkler", "Oohh, Pretty!", "FireworkLauncher0WeaponUnlocked", R::COMMON, 32, -40,
                  {9, 10, 11}, L[9]),
         A::Firework},
        {GearItem(10, "Missile", "It goes like a rocket!", "FireworkLauncher1WeaponUnlocked", R::RARE, 34,
                  60000, {9, 10, 11}, L[10]),
         A::Firework},
        {GearItem(11, "The Patriot", "Yeee-Haw Cowboy!", "FireworkLauncher2WeaponUnlocked", R::EPIC, 37,
                  100000, {9, 10, 11}, L[11]),
         A::Firework},
        {GearItem(12, "Happy Hardcore", "I can't stop raving!", "VinylRecordLauncher0WeaponUnlocked",
                  R::COMMON, 39, 75000, {12, 13, 14}, L[12]),
         A::Vinyl},
        {GearItem(13, "Hot Hits", "Fire in the booth!", "VinylRecordLauncher1WeaponUnlocked", R::RARE, 42,
                  -75, {12, 13, 14}, L[13]),
         A::Vinyl},
        {GearItem(14, "Ripperoni", "With extra cheese!", "VinylRecordLauncher2WeaponUnlocked", R::EPIC, 44,
                  -150, {12, 13, 14}, L[14]),
         A::Vinyl},
        {GearItem(15, "M4 Rifle", "MMMM Rifle", "M4WeaponUnlocked", R::RARE, 2, 5000, {-1, 15, -1}, L[1]),
         A::Nerf},
    };
}

} // namespace fq
