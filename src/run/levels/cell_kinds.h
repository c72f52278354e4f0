/*
 * Gives each enum of track content fixed numbers, a table that pairs its values with their names,
 * and an EnumNamesOf overload that returns the table wrapped in eng::EnumNames. Generic code can
 * call EnumNamesOf with a value of the enum and get the right table by overload resolution. The
 * enum, its table and, for themes and sub-themes, its count are separate lists that nothing here
 * checks against each other, so a new value has to be added to each of them.
 */
#pragma once
// The kinds of track content: themes, sub-themes, cell kinds and cell directions. The level
// files store each by value name.

#include "engine/core/enum_names.h"

namespace fq {

// The track's environments. The tutorial borrows the army base's models.
enum class enCellTheme { ArmyBase = 0, Suburb = 1, Forest = 2, Tutorial = 3 };
// One more than the highest theme value. The values run from 0 to 3 without gaps, so an array of
// this size can be indexed by theme.
inline constexpr int kCellThemeCount = 4;

// The section of a theme a segment belongs to.
enum class enCellSubTheme {
    MainTheme = 0,
    GliderOrBoost = 1,
    MegaRamp = 2,
    MainThemeEntrance = 3,
    MainThemeExit = 4,
    RacingPortal = 5,
    ShootingPortal = 6,
    PortalEntrance = 7,
};
// One more than PortalEntrance, the highest value; as with the themes, the values have no gaps.
inline constexpr int kCellSubThemeCount = 8;

// A kind added here also needs a row in kCellTypeNames, or its name cannot be matched when a file
// is read.
enum class enCellType {
    StartTile = 0,
    Run = 1,
    Mega_Ramp_Hill = 2,
    Mega_Ramp = 3,
    Mega_Ramp_Start = 4,
    During_Glide = 5,
    Bridge_Over = 6,
    Bridge_Under = 7,
    Entrance = 8,
    Exit = 9,
    TutorialEnd = 10,
    Junction = 11,
    Junction_Turn_Right = 12,
    Junction_Turn_Left = 13,
    Straight_Raised = 14,
    Straight_Tall = 15,
};

// North is +z, East +x, West -x, South -z.
enum class enCellDir { North = 0, East = 1, West = 2, South = 3, NorthSouth = 4, EastWest = 5, None = 6 };

// Where the editor lets a segment appear.
enum class SegmentSpawnLocMainEditor { Anywhere = 0, ArmyBase = 1, Suburb = 2, Woodland = 3, Tutorial = 4 };

// These strings are part of the file format: changing one stops files that hold the old spelling
// from matching.
inline constexpr eng::EnumNames<enCellTheme>::Entry kCellThemeNames[] = {
    {enCellTheme::ArmyBase, "ArmyBase"},
    {enCellTheme::Suburb, "Suburb"},
    {enCellTheme::Forest, "Forest"},
    {enCellTheme::Tutorial, "Tutorial"},
};
// The argument's value is ignored and only its type picks the overload. Being in the enum's own
// namespace, the function is found by argument-dependent lookup from code outside fq.
constexpr eng::EnumNames<enCellTheme> EnumNamesOf(enCellTheme) {
    return eng::EnumNames<enCellTheme>(kCellThemeNames);
}

// The segment files store a segment's sub-theme under these same names.
inline constexpr eng::EnumNames<enCellSubTheme>::Entry kCellSubThemeNames[] = {
    {enCellSubTheme::MainTheme, "MainTheme"},
    {enCellSubTheme::GliderOrBoost, "GliderOrBoost"},
    {enCellSubTheme::MegaRamp, "MegaRamp"},
    {enCellSubTheme::MainThemeEntrance, "MainThemeEntrance"},
    {enCellSubTheme::MainThemeExit, "MainThemeExit"},
    {enCellSubTheme::RacingPortal, "RacingPortal"},
    {enCellSubTheme::ShootingPortal, "ShootingPortal"},
    {enCellSubTheme::PortalEntrance, "PortalEntrance"},
};
constexpr eng::EnumNames<enCellSubTheme> EnumNamesOf(enCellSubTheme) {
    return eng::EnumNames<enCellSubTheme>(kCellSubThemeNames);
}

// The underscores belong to the stored names. The cell kind is written Mega_Ramp while the
// sub-theme is written MegaRamp, so the two spellings are not interchangeable.
inline constexpr eng::EnumNames<enCellType>::Entry kCellTypeNames[] = {
    {enCellType::StartTile, "StartTile"},
    {enCellType::Run, "Run"},
    {enCellType::Mega_Ramp_Hill, "Mega_Ramp_Hill"},
    {enCellType::Mega_Ramp, "Mega_Ramp"},
    {enCellType::Mega_Ramp_Start, "Mega_Ramp_Start"},
    {enCellType::During_Glide, "During_Glide"},
    {enCellType::Bridge_Over, "Bridge_Over"},
    {enCellType::Bridge_Under, "Bridge_Under"},
    {enCellType::Entrance, "Entrance"},
    {enCellType::Exit, "Exit"},
    {enCellType::TutorialEnd, "TutorialEnd"},
    {enCellType::Junction, "Junction"},
    {enCellType::Junction_Turn_Right, "Junction_Turn_Right"},
    {enCellType::Junction_Turn_Left, "Junction_Turn_Left"},
    {enCellType::Straight_Raised, "Straight_Raised"},
    {enCellType::Straight_Tall, "Straight_Tall"},
};
constexpr eng::EnumNames<enCellType> EnumNamesOf(enCellType) {
    return eng::EnumNames<enCellType>(kCellTypeNames);
}

// The two-way values and None have names as well, so a file can state them like the four single
// directions.
inline constexpr eng::EnumNames<enCellDir>::Entry kCellDirNames[] = {
    {enCellDir::North, "North"},
    {enCellDir::East, "East"},
    {enCellDir::West, "West"},
    {enCellDir::South, "South"},
    {enCellDir::NorthSouth, "NorthSouth"},
    {enCellDir::EastWest, "EastWest"},
    {enCellDir::None, "None"},
};
constexpr eng::EnumNames<enCellDir> EnumNamesOf(enCellDir) {
    return eng::EnumNames<enCellDir>(kCellDirNames);
}

// Anywhere takes 0, so the places sit one above their enCellTheme numbers: Suburb is 2 here and 1
// there. A plain cast between the two enums would pick the wrong theme, and the names differ too,
// with Woodland at 3 where enCellTheme has Forest at 2.
inline constexpr eng::EnumNames<SegmentSpawnLocMainEditor>::Entry kSegmentSpawnLocMainEditorNames[] = {
    {SegmentSpawnLocMainEditor::Anywhere, "Anywhere"}, {SegmentSpawnLocMainEditor::ArmyBase, "ArmyBase"},
    {SegmentSpawnLocMainEditor::Suburb, "Suburb"},     {SegmentSpawnLocMainEditor::Woodland, "Woodland"},
    {SegmentSpawnLocMainEditor::Tutorial, "Tutorial"},
};
constexpr eng::EnumNames<SegmentSpawnLocMainEditor> EnumNamesOf(SegmentSpawnLocMainEditor) {
    return eng::EnumNames<SegmentSpawnLocMainEditor>(kSegmentSpawnLocMainEditorNames);
}

} // namespace fq
