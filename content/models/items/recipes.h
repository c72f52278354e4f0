#pragma once
// The recipe lists of each item family (one file each).

#include "items.h"
#include "shapes.h"

namespace items {

std::vector<ItemRecipe> BoardRecipes();
std::vector<ItemRecipe> GunRecipes(); // guns and their projectiles
std::vector<ItemRecipe> ParachuteRecipes();
std::vector<ItemRecipe> GliderRecipes();
std::vector<ItemRecipe> GearRecipes();       // helmet, jetpack, llama rocket, shield bubble
std::vector<ItemRecipe> PickupRecipes();     // the power-up pick-ups and the coin
std::vector<ItemRecipe> CrateRecipes();      // the supply crates the opening screen smashes
std::vector<ItemRecipe> MysteryBoxRecipes(); // the shop's mystery box, its body and its lid

// Meshes the pick-ups share with the equipment and the guns.
Mesh MagnetMesh();                         // a horseshoe magnet, poles down, about 0.3 m wide
Mesh JetpackMesh();                        // twin tanks behind the back (origin on the back)
Mesh LlamaRocketMesh(bool coarse = false); // the llama rocket, rider's feet at the origin
Mesh StarterGunMesh();                     // the first gun's body, grip at the origin
Mesh CoinShape(float scale);               // the coin, facing +z about its centre

// Two-digit file stem of a catalogue id ("03").
std::string IdStem(int id);
// Drops zero-area triangles (the poles of turned shapes) and joins shared vertices.
Mesh& DropDegenerate(Mesh& mesh);
// Cleans every mesh of a model, bakes occlusion reaching `reach` metres (0: none) and returns it.
eng::Model Finish(kit::ModelBuilder& m, float reach = 0.25f);

// Colours of the items beyond the shared palette.
namespace col {
inline constexpr Color kCarbon = Color::Hex(0x2a2e3a);
inline constexpr Color kCarbonLight = Color::Hex(0x3c4252);
inline constexpr Color kOrange = Color::Hex(0xff8a1a);
inline constexpr Color kPeel = Color::Hex(0xffb347);
inline constexpr Color kPith = Color::Hex(0xfff1d6);
inline constexpr Color kPink = Color::Hex(0xff4fa8);
inline constexpr Color kPinkLight = Color::Hex(0xff9ad0);
inline constexpr Color kLime = Color::Hex(0x7ee03a);
inline constexpr Color kPurple = Color::Hex(0x7a3ad8);
inline constexpr Color kPurpleDark = Color::Hex(0x4a2290);
inline constexpr Color kFlameRed = Color::Hex(0xff4a2a);
inline constexpr Color kFlameYellow = Color::Hex(0xffd23a);
inline constexpr Color kChrome = Color::Hex(0xd8dde8);
inline constexpr Color kRubber = Color::Hex(0x30323e);
inline constexpr Color kFoamBlue = Color::Hex(0x2f8cf0);
inline constexpr Color kFoamOrange = Color::Hex(0xff8a1a);
inline constexpr Color kTomato = Color::Hex(0xe83a32);
inline constexpr Color kRadioactive = Color::Hex(0x8cff3a);
inline constexpr Color kWood = Color::Hex(0x9a5a2e);
inline constexpr Color kSalmon = Color::Hex(0xff8a6a);
inline constexpr Color kRice = Color::Hex(0xfbf6ea);
inline constexpr Color kNori = Color::Hex(0x1f3a2a);
inline constexpr Color kBanana = Color::Hex(0xffd83a);
inline constexpr Color kCoinGold = Color::Hex(0xffd410);
inline constexpr Color kCoinDeep = Color::Hex(0xff9800);
inline constexpr Color kCoinShine = Color::Hex(0xfff27a);
} // namespace col

} // namespace items
