#pragma once
// Every character's chain of three challenges: while that character is selected, the events of
// the current level's kind count towards its goal; the player collects the level's XP on the
// challenges screen, which moves the chain on. Levels and progress are saved per character.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "state/progress_kinds.h"
#include "state/save_wrappers.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fq {

class CharacterData;
class ChallengePanel;

enum class ChallengeMainType { Character = 0, Gun = 1, Hoverboard = 2 };

class Challenge {
public:
    struct ChallengeData {
        ChallengeTypes type = ChallengeTypes::CollectCoins;
        int goal = 1;
        int xpRewardAmount = 0;
        std::string Description() const;
    };

    ChallengeMainType mainType = ChallengeMainType::Character;
    std::vector<ChallengeData> conditionsAndRewards;
    int mainTypeIndex = 0;
    int defaultProgress = 0;

    // The item's name followed by "_Challenge".
    std::string Name() const;
    int Level();
    void SetLevel(int value);
    int Progress();
    // Stores the progress; reaching the goal of the level announces it once.
    void SetProgress(int value);
    bool ShownAlert();
    void SetShownAlert(bool value);
    const ChallengeData& CurrentChallenge();
    int LevelCount() const { return static_cast<int>(conditionsAndRewards.size()); }
    bool FullyComplete() { return Level() >= LevelCount(); }
    bool ReadyToCollect() { return !FullyComplete() && Progress() >= CurrentChallenge().goal; }
    // The item's icon (an interface SVG name).
    std::string Icon() const;

private:
    save::WFSaveInt& LevelSlot();
    save::WFSaveInt& ProgressSlot();
    std::unique_ptr<save::WFSaveInt> level_, progress_;
    std::unique_ptr<save::WFSaveBool> shownAlert_;
    int shownAlertLevel_ = -1;
};

namespace ChallengeDefinitions {
// The eleven chains, one per character, built once for the process.
std::vector<Challenge>& Challenges();
std::string GetChallengeDescription(ChallengeTypes type);
} // namespace ChallengeDefinitions

class ChallengeManager {
public:
    static ChallengeManager& Instance();

    // What the chains reach outside themselves; set by the program.
    CharacterData* characters = nullptr;
    std::function<void(const std::string& title, const std::string& text)> notify;
    std::function<void(int amount, const std::string& reason)> addXP;
    std::function<void()> completeChallengeTask; // the daily CompleteChallenge report
    std::function<void()> markRewardReady;       // the shared ready-to-collect flag

    float panelSpacing = 0.3f;
    std::vector<Challenge>* challenges = nullptr;
    std::vector<eng::Ref<ChallengePanel>> awardPanels;
    eng::Event<> onChallengeUpdated;

    void AddProgressToAwards(ChallengeTypes type, float amount);
    void SetProgressForAwards(ChallengeTypes type, float total);
    int GetRewardLevel(ChallengeTypes type);
    bool MainTypeIsCorrect(const Challenge& chain) const;
    // Binds the chains; the rows are given by the challenges screen as it builds them.
    void SetupChallenges(std::vector<Challenge>& chains);
    void SetPanelData(Challenge& chain, ChallengePanel& row);
    void UpdatePanelData();
    void SortPanels();
    bool ChallengeReadyToCollect();
    int ChallengesFullyComplete();
    Challenge* GetClosestMission();
    // The collect step of a row's button.
    void Collect(Challenge& chain, ChallengePanel* row);
    // Whether a chain can be ready without its rows (the badges of screens built before it).
    bool AnyChainReady();
};

} // namespace fq
