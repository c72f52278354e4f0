#pragma once
// The scene's table of icons that screens pick by meaning: coin and gem amounts from a single
// one to a safe, the power-ups, the gift box, the event tokens, XP, and a picture per character.
// Icons are the interface's SVG names. One lives in the main scene and publishes itself.

#include "engine/scene/behaviour.h"
#include "state/items/item_ids.h"

#include <string>
#include <vector>

namespace fq {

class SpriteManager final : public eng::Behaviour {
public:
    struct SpriteData {
        CharacterIDs charID = CharacterIDs::Man;
        std::string charSprite;
    };

    // The scene's table; null while none exists.
    static SpriteManager* Manager();

    std::vector<SpriteData> characterSpriteList;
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

    void Awake() override;
    void OnDestroy() override;
};

} // namespace fq
