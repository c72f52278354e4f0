/*
 * Gives each catalogue a set of numbered ids, a count, a table of id and name pairs, and an
 * EnumNamesOf overload that hands the table to generic code. The three hand-written parts must
 * agree, so a new item needs an enumerator, a higher count and a table row. Numbers and names both
 * matter outside the program: the selected item is saved as a number, while gifts carry the name.
 */
#pragma once
// Item ids of the four catalogues. Their value names are also the item names that backend gifts
// carry, so they are read and written through the enumeration-name home.

#include "engine/core/enum_names.h"

namespace fq {

// Renumbering would make a saved selection point at another character, so new ones belong at the
// end.
enum class CharacterIDs : int {
    Man = 0,
    Girl = 1,
    ChickenOnesie = 2,
    TankMan = 3,
    PufferGirl = 4,
    RedRobotMan = 5,
    ManMilitia = 6,
    GirlPinkHair = 7,
    BearOnesie = 8,
    RobotMan = 9,
    PsychoBear = 10,
    Bananaman = 11,
    Fishman = 12,
    Tomatoman = 13,
};
// One more than the last id, which holds only while the ids run from 0 without gaps.
inline constexpr int kCharacterCount = 14;

// Ids 0 to 14 come in families of three, in the order common, rare, epic: id 13 is in family 13 /
// 3 = 4, at place 13 % 3 = 1. The same ids pick the entry in the shared level tables, so the order
// here, in the hoverboard table and in those tables must match. The event boards from 15 on stand
// outside the families.
enum class HoverboardIDs : int {
    Hazard0 = 0,
    Hazard1 = 1,
    Hazard2 = 2,
    Orange0 = 3,
    Orange1 = 4,
    Orange2 = 5,
    Pink0 = 6,
    Pink1 = 7,
    Pink2 = 8,
    GreenCarbon0 = 9,
    GreenCarbon1 = 10,
    GreenCarbon2 = 11,
    PurpleFlame0 = 12,
    PurpleFlame1 = 13,
    PurpleFlame2 = 14,
    BananamanBoard = 15,
    FishmanBoard = 16,
    TomatomanBoard = 17,
};
inline constexpr int kHoverboardCount = 18;

// These ids form no runs of three, so family arithmetic does not apply to them.
enum class ParachuteIDs : int {
    Default = 0,
    Football = 1,
    Camo = 2,
    Turtle = 3,
    Floral = 4,
    Baseball = 5,
    DayDead = 6,
    Smiley = 7,
    PopArt = 8,
    Pirate = 9,
    Gold = 10,
};
inline constexpr int kParachuteCount = 11;

// Guns 0 to 14 use the same runs of three and the same shared level entries as the boards with
// those numbers. Id 15 lies past the end of those tables.
enum class WeaponIDs : int {
    NerfGun_0 = 0,
    NerfGun_1 = 1,
    NerfGun_2 = 2,
    PingPongGun_0 = 3,
    PingPongGun_1 = 4,
    PingPongGun_2 = 5,
    TomatoGun_0 = 6,
    TomatoGun_1 = 7,
    TomatoGun_2 = 8,
    FireworkLauncher_0 = 9,
    FireworkLauncher_1 = 10,
    FireworkLauncher_2 = 11,
    VinylRecordLauncher_0 = 12,
    VinylRecordLauncher_1 = 13,
    VinylRecordLauncher_2 = 14,
    M4AssaultRifle = 15,
};
inline constexpr int kWeaponCount = 16;

// The text repeats the enumerator's spelling exactly. Renaming an enumerator without its string
// still compiles, so the two have to be kept in step by hand.
inline constexpr eng::EnumNames<CharacterIDs>::Entry kCharacterIDNames[] = {
    {CharacterIDs::Man, "Man"},
    {CharacterIDs::Girl, "Girl"},
    {CharacterIDs::ChickenOnesie, "ChickenOnesie"},
    {CharacterIDs::TankMan, "TankMan"},
    {CharacterIDs::PufferGirl, "PufferGirl"},
    {CharacterIDs::RedRobotMan, "RedRobotMan"},
    {CharacterIDs::ManMilitia, "ManMilitia"},
    {CharacterIDs::GirlPinkHair, "GirlPinkHair"},
    {CharacterIDs::BearOnesie, "BearOnesie"},
    {CharacterIDs::RobotMan, "RobotMan"},
    {CharacterIDs::PsychoBear, "PsychoBear"},
    {CharacterIDs::Bananaman, "Bananaman"},
    {CharacterIDs::Fishman, "Fishman"},
    {CharacterIDs::Tomatoman, "Tomatoman"},
};
// The parameter has no name because its value is unused; its type alone selects the overload, and
// so the table.
constexpr eng::EnumNames<CharacterIDs> EnumNamesOf(CharacterIDs) {
    return eng::EnumNames<CharacterIDs>(kCharacterIDNames);
}

// These are not the names players see: Orange0 is shown as "Satsuma".
inline constexpr eng::EnumNames<HoverboardIDs>::Entry kHoverboardIDNames[] = {
    {HoverboardIDs::Hazard0, "Hazard0"},
    {HoverboardIDs::Hazard1, "Hazard1"},
    {HoverboardIDs::Hazard2, "Hazard2"},
    {HoverboardIDs::Orange0, "Orange0"},
    {HoverboardIDs::Orange1, "Orange1"},
    {HoverboardIDs::Orange2, "Orange2"},
    {HoverboardIDs::Pink0, "Pink0"},
    {HoverboardIDs::Pink1, "Pink1"},
    {HoverboardIDs::Pink2, "Pink2"},
    {HoverboardIDs::GreenCarbon0, "GreenCarbon0"},
    {HoverboardIDs::GreenCarbon1, "GreenCarbon1"},
    {HoverboardIDs::GreenCarbon2, "GreenCarbon2"},
    {HoverboardIDs::PurpleFlame0, "PurpleFlame0"},
    {HoverboardIDs::PurpleFlame1, "PurpleFlame1"},
    {HoverboardIDs::PurpleFlame2, "PurpleFlame2"},
    {HoverboardIDs::BananamanBoard, "BananamanBoard"},
    {HoverboardIDs::FishmanBoard, "FishmanBoard"},
    {HoverboardIDs::TomatomanBoard, "TomatomanBoard"},
};
constexpr eng::EnumNames<HoverboardIDs> EnumNamesOf(HoverboardIDs) {
    return eng::EnumNames<HoverboardIDs>(kHoverboardIDNames);
}

inline constexpr eng::EnumNames<ParachuteIDs>::Entry kParachuteIDNames[] = {
    {ParachuteIDs::Default, "Default"}, {ParachuteIDs::Football, "Football"},
    {ParachuteIDs::Camo, "Camo"},       {ParachuteIDs::Turtle, "Turtle"},
    {ParachuteIDs::Floral, "Floral"},   {ParachuteIDs::Baseball, "Baseball"},
    {ParachuteIDs::DayDead, "DayDead"}, {ParachuteIDs::Smiley, "Smiley"},
    {ParachuteIDs::PopArt, "PopArt"},   {ParachuteIDs::Pirate, "Pirate"},
    {ParachuteIDs::Gold, "Gold"},
};
constexpr eng::EnumNames<ParachuteIDs> EnumNamesOf(ParachuteIDs) {
    return eng::EnumNames<ParachuteIDs>(kParachuteIDNames);
}

// The underscore and digit are part of the name, so a gift for the first gun has to say
// "NerfGun_0".
inline constexpr eng::EnumNames<WeaponIDs>::Entry kWeaponIDNames[] = {
    {WeaponIDs::NerfGun_0, "NerfGun_0"},
    {WeaponIDs::NerfGun_1, "NerfGun_1"},
    {WeaponIDs::NerfGun_2, "NerfGun_2"},
    {WeaponIDs::PingPongGun_0, "PingPongGun_0"},
    {WeaponIDs::PingPongGun_1, "PingPongGun_1"},
    {WeaponIDs::PingPongGun_2, "PingPongGun_2"},
    {WeaponIDs::TomatoGun_0, "TomatoGun_0"},
    {WeaponIDs::TomatoGun_1, "TomatoGun_1"},
    {WeaponIDs::TomatoGun_2, "TomatoGun_2"},
    {WeaponIDs::FireworkLauncher_0, "FireworkLauncher_0"},
    {WeaponIDs::FireworkLauncher_1, "FireworkLauncher_1"},
    {WeaponIDs::FireworkLauncher_2, "FireworkLauncher_2"},
    {WeaponIDs::VinylRecordLauncher_0, "VinylRecordLauncher_0"},
    {WeaponIDs::VinylRecordLauncher_1, "VinylRecordLauncher_1"},
    {WeaponIDs::VinylRecordLauncher_2, "VinylRecordLauncher_2"},
    {WeaponIDs::M4AssaultRifle, "M4AssaultRifle"},
};
constexpr eng::EnumNames<WeaponIDs> EnumNamesOf(WeaponIDs) {
    return eng::EnumNames<WeaponIDs>(kWeaponIDNames);
}

} // namespace fq
