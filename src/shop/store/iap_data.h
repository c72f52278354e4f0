#pragma once
// The store catalogue: every product the game sells, in a fixed order, each with its grant. It
// is built on first use and never changes afterwards.
//
// The grants reach the player's items and the menus through the services given to Connect;
// without them (a test that builds nothing) a grant pays the balances and marks the purchase,
// and leaves out what needs the missing part.

#include "shop/store/wf_iap.h"

#include <vector>

namespace fq {

class CharacterData;
class HoverboardData;
class NMenuManager;
class WeaponData;
struct GameData;

// What the grants reach. Pointers may be null.
struct IAPGrantServices {
    GameData* game = nullptr;
    CharacterData* characters = nullptr;
    HoverboardData* hoverboards = nullptr;
    WeaponData* weapons = nullptr;
    NMenuManager* manager = nullptr; // null: the manager of the scene, when there is one
};

class IAPData {
public:
    // The 110 products in catalogue order.
    static std::vector<WFIAP>& Data();
    static constexpr size_t kProductCount = 110;

    static void Connect(const IAPGrantServices& services);
    static const IAPGrantServices& Services();

    // The catalogue record with this store id, or null.
    static WFIAP* FindByName(const std::string& name);
    static WFIAP* FindByType(IAPType type);
};

} // namespace fq
