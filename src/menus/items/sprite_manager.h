#pragma once
// The scene's table of icons that screens pick by meaning: coin and gem amounts from a single
// one to a safe, the power-ups, the gift box, the event tokens, XP, and a picture per item.
// Icons are the interface's SVG names; item pictures are the PNGs the content build draws from
// the models (pictures/<catalogue>/<id>.png), found when the table is made. An item without a
// picture (assets built without them, a headless test) has none here, and its screen shows its
// kind's icon instead. One lives in the main scene and publishes itself.

#include "engine/scene/behaviour.h"
#include "state/items/item_ids.h"
#include "state/items/unlock_screens.h"

#include <array>
#include <string>
#include <vector>

namespace eng::ui {
class Image;
}

namespace fq {

class ItemDataBase;

// Shows an item's picture, or an icon, in a slot's image. A picture stands on the slot's own
// background, so the slot's plate (the image it sits in: its parent's, or a sibling named
// "Slot") is drawn only under an icon.
void ShowSlotPicture(eng::ui::Image& image, std::string picture);

class SpriteManager final : public eng::Behaviour {
public:
    struct SpriteData {
        CharacterIDs charID = CharacterIDs::Man;
        std::string charSprite;
        std::string headSprite; // head and shoulders, for small round icons
    };
    // The picture of one item of the other catalogues.
    struct ItemSpriteData {
        int itemID = 0;
        std::string itemSprite;
    };

    // The scene's table; null while none exists.
    static SpriteManager* Manager();

    std::vector<SpriteData> characterSpriteList;
    // Hoverboards, guns and parachutes, by ItemMenuType (the characters' entry stays empty).
    std::array<std::vector<ItemSpriteData>, 4> itemSpriteLists;
    std::string coinSingleSprite = "coin.svg", handfulCoinsSprite = "coin.svg", pouchCoinsSprite = "coin.svg",
                bagCoinsSprite = "coin.svg", crateCoinsSprite = "chest.svg", safeCoinsSprite = "chest.svg";
    std::string gemSingleSprite = "gem.svg", gemTripleSprite = "gem.svg", gemsPouchSprite = "gem.svg",
                bagGemsSprite = "gem.svg", crateGemsSprite = "chest.svg", safeGemsSprite = "chest.svg";
    std::string superBoostSprite = "speed.svg", helmetSprite = "shield.svg",
                bonusBlastSprite = "score_doubler.svg";
    // Tokens of three named characters, then of their bikes.
    std::string characterTokenSprites[3] = {"token.svg", "token.svg", "token.svg"};
    std::string bikeTokenSprites[3] = {"token.svg", "token.svg", "token.svg"};
    std::string giftBoxSprite = "chest.svg", cowboyTokenSprite = "token.svg",
                christmasTokenSprite = "token.svg", halloweenTokenSprite = "token.svg", xpSprite = "xp.svg";

    // The picture of the first entry for the character; empty when the table has none.
    std::string GetCharSprite(int charID) const;
    // Its head and shoulders; empty when the table has none.
    std::string GetCharHeadSprite(int charID) const;
    // The picture of any catalogue's item; empty when the table has none.
    std::string ItemSprite(ItemMenuType type, int itemID) const;

    // The item's picture from the scene's table, or `fallback` (its kind's icon) when there is
    // no table or no picture.
    static std::string ItemSpriteOr(ItemMenuType type, int itemID, std::string fallback);
    static std::string CharHeadSpriteOr(int charID, std::string fallback);
    // The generic icon of a catalogue's items.
    static const char* KindIcon(ItemMenuType type);

    // Fills the pictures from those under `assetRoot` (absolute names, which the interface
    // takes as they stand). Clears them first; an empty root finds none.
    void FindPictures(const std::string& assetRoot);

    // Gives an item of catalogue `type` its pictures from this table: its own picture, which is
    // also its variant button's (every variant is an item of its own look), and for its tokens a
    // character's head and shoulders or another item's picture. Empty where the table has none.
    void GiveItemPictures(ItemMenuType type, ItemDataBase& item) const;

    void Awake() override;
    void OnDestroy() override;
};

} // namespace fq
