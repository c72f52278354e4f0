#pragma once
// Every clip of the game's sound bank, and where the content build puts each one (relative to the
// asset folder: effects under sounds/, music under music/, 16-bit WAV).

#include "engine/audio/audio_clip.h"

#include <span>
#include <string>
#include <vector>

namespace fq {

struct GameClips {
    eng::AudioClipRef mainMusic;
    eng::AudioClipRef bossMusic;
    eng::AudioClipRef ammoError;
    eng::AudioClipRef bossEvilLaugh;
    eng::AudioClipRef bossKillsPlayer;
    eng::AudioClipRef bossMissileSpawn;
    eng::AudioClipRef bossObstacleSpawn;
    eng::AudioClipRef bossShieldActivated;
    eng::AudioClipRef bossShieldDeactivated;
    eng::AudioClipRef bossShieldDeactivated2;
    eng::AudioClipRef bossEndSequenceMiniExplosion;
    eng::AudioClipRef bossEndSequenceLargeExplosion;
    eng::AudioClipRef bossEndSequenceImplosion;
    eng::AudioClipRef changeLane;
    eng::AudioClipRef deathContainer;
    eng::AudioClipRef deathGeneric;
    eng::AudioClipRef deathLaser;
    eng::AudioClipRef deathMetal;
    eng::AudioClipRef deathWater;
    eng::AudioClipRef deathVehicle;
    eng::AudioClipRef deathWood;
    eng::AudioClipRef diveAltitudeWarning;
    eng::AudioClipRef diveBoostRing;
    eng::AudioClipRef diveCrateSmash;
    eng::AudioClipRef diveFallDeath;
    eng::AudioClipRef diveFallScream;
    eng::AudioClipRef diveFuelCollect;
    eng::AudioClipRef diveWind;
    eng::AudioClipRef doorRobotBaseSliding;
    eng::AudioClipRef doorSuburbOpen;
    eng::AudioClipRef enemyDeath;
    eng::AudioClipRef gameOverTallyLoop;
    eng::AudioClipRef gameOverTallyEnd;
    eng::AudioClipRef gunFirework;
    eng::AudioClipRef gunNerf;
    eng::AudioClipRef gunPingPong;
    eng::AudioClipRef gunReload;
    eng::AudioClipRef gunTomato;
    eng::AudioClipRef gunVinyl;
    eng::AudioClipRef hangGliderFlightLoop;
    eng::AudioClipRef hangGliderOpen;
    eng::AudioClipRef itemUpgrade;
    eng::AudioClipRef levelUp;
    eng::AudioClipRef levelUpRewardShow;
    eng::AudioClipRef meleeFemaleGrunt;
    eng::AudioClipRef meleeMaleGrunt;
    eng::AudioClipRef meleePunch1;
    eng::AudioClipRef meleePunch2;
    eng::AudioClipRef menuBack;
    eng::AudioClipRef menuError;
    eng::AudioClipRef menuForward;
    eng::AudioClipRef menuMissionComplete;
    eng::AudioClipRef menuNotification;
    eng::AudioClipRef menuSpendCoin;
    eng::AudioClipRef menuSpendGem;
    eng::AudioClipRef mysteryBoxBonusActivate;
    eng::AudioClipRef mysteryBoxItemShow1;
    eng::AudioClipRef mysteryBoxItemShow2;
    eng::AudioClipRef mysteryBoxOpen;
    eng::AudioClipRef obstacleDynamicTree;
    eng::AudioClipRef obstacleSpring;
    eng::AudioClipRef obstacleLorryIdle;
    eng::AudioClipRef parachuteOpen;
    eng::AudioClipRef pickupAmmo;
    eng::AudioClipRef pickupCoin;
    eng::AudioClipRef pickupCoin2;
    eng::AudioClipRef pickupCoin3;
    eng::AudioClipRef pickupDoubleCoins;
    eng::AudioClipRef pickupDoubleScore;
    eng::AudioClipRef pickupGun;
    eng::AudioClipRef pickupHoverboard;
    eng::AudioClipRef pickupJetpack;
    eng::AudioClipRef pickupMagnet;
    eng::AudioClipRef pickupPinata;
    eng::AudioClipRef pickupShield;
    eng::AudioClipRef pickupSupplyDrop;
    eng::AudioClipRef pickupTimerEnd;
    eng::AudioClipRef pickupToken;
    eng::AudioClipRef pinataRocketLooping;
    eng::AudioClipRef boostHelicopterRotor; // looping, on the super boost's helicopter
    eng::AudioClipRef portalEnterFemale;
    eng::AudioClipRef portalEnterMale;
    eng::AudioClipRef portalEntrance;
    eng::AudioClipRef reviveComplete;
    eng::AudioClipRef reviveTimer;
    eng::AudioClipRef run;
    eng::AudioClipRef slide;
    eng::AudioClipRef smashBillboard;
    eng::AudioClipRef supplyDropCardTap;
    eng::AudioClipRef supplyDropCommonReveal;
    eng::AudioClipRef supplyDropConsumableReveal;
    eng::AudioClipRef supplyDropCrateHit;
    eng::AudioClipRef supplyDropCrateExplode;
    eng::AudioClipRef supplyDropCrateStarburst1;
    eng::AudioClipRef supplyDropCrateStarburst2;
    eng::AudioClipRef supplyDropEpicReveal;
    eng::AudioClipRef supplyDropRareReveal;
    eng::AudioClipRef resumeCountdownLoop;
    eng::AudioClipRef
        resumeCountdownComplete; // Lists a play picks one of at random; jump[i] and jumpGrunt[i] go together.
    std::vector<eng::AudioClipRef> obstacleCars;
    std::vector<eng::AudioClipRef> obstacleLorriesHorns;
    std::vector<eng::AudioClipRef> jump;
    std::vector<eng::AudioClipRef> jumpGrunt;
};

struct GameClipFile {
    const char* file;
    eng::AudioClipRef GameClips::*clip;
};
struct GameClipListFile {
    const char* stem; // files are stem_1.wav, stem_2.wav, ...
    int count;
    std::vector<eng::AudioClipRef> GameClips::*list;
};

std::span<const GameClipFile> GameClipFiles();
std::span<const GameClipListFile> GameClipListFiles();
// The relative path of every file above, singles first.
std::vector<std::string> GameClipPaths();

// Reads every clip from `assetRoot`; a missing or broken file leaves its clip empty (plays
// nothing) and logs one line. Without `keepSamples` (for a device that plays nothing) each clip
// keeps its name and length only.
GameClips LoadGameClips(const std::string& assetRoot, bool keepSamples = true);

} // namespace fq
