#pragma once
// The waiting room of a skydiving event race. Nobody is online: the lobby fills itself from the
// opponent roster, players join and sometimes leave at random moments, the last three arrivals
// and departures show in a feed and some of them take a place as characters; when 25 are in, it
// counts down and hands over to the hub, which starts the race. It watches the device's internet
// access and throws the player out when the connection is lost or the game comes back from the
// background.

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/routine.h"
#include "menus/core/imenu.h"
#include "online/events/ai_data_generator.h"

#include <optional>
#include <string>
#include <vector>

namespace eng {
class Object;
namespace ui {
class Button;
class Image;
class Text;
} // namespace ui
} // namespace eng

namespace fq {

class RenderTexCamManager;

class MenuEventLobby final : public IMenu {
public:
    static constexpr int kLobbySize = 25;
    // The picture of a seat nobody has taken yet.
    static constexpr const char* kFreeSeatIcon = "event_lobby_player.svg";

    // One line of the join/leave feed.
    struct PlayerInfoItem {
        eng::Ref<eng::Object> holder;
        eng::Ref<eng::ui::Text> playerNumberText, playerLevelText, playerInfoText;
        eng::Ref<eng::ui::Image> playerIcon;
        std::optional<AIDataGenerator::EventPlayerData> Data;
        int Index = 0;
        bool EnteredLobby = false;

        void SetData(int playerIndex, const AIDataGenerator::EventPlayerData& data, bool enteredLobby);
        void SetData(const PlayerInfoItem& item);
        void UpdateUI();
        void SetActive(bool active);
        void Clear();
    };

    // One place where a roster player is shown as a character, seated or standing.
    struct PlayerLobbyMesh {
        eng::Ref<eng::Object> meshHolder;
        bool shouldBeSat = false;
        eng::Ref<eng::ui::Text> nameText, levelText;
        eng::Ref<RenderTexCamManager> characterMesh; // draws the character; empty while free
        std::optional<AIDataGenerator::EventPlayerData> Data;

        void SetDataAnCreateMesh(const AIDataGenerator::EventPlayerData& data, MenuWorld* world);
        void Clear();
    };

    // --- set with the scene ---
    eng::Ref<eng::ui::Button> closeButton;
    eng::Ref<eng::ui::Text> lobbyInfoText;
    eng::Ref<eng::ui::Text> startingText;
    eng::Ref<eng::Object> startingObject;
    PlayerInfoItem playerInfo1, playerInfo2, playerInfo3;
    std::vector<PlayerLobbyMesh> lobbyPlayers;
    // The lobby's 25 seats as a grid: the player first, then one per roster entry.
    std::vector<eng::Ref<eng::ui::Image>> seatIcons;

    float internetCheckCooldown = 0.0f;
    int internetCheckAttempts = 3;
    bool hasInternet = true;
    bool tutorialSpeedUpLoad = false;

    void Start() override;
    void Show(bool animate) override;
    void OnUpdate() override;
    void ApplicationPaused(bool paused) override;
    void OnBackButtonPressed() override;

    void CloseOnClick();
    void ExitLobby();
    void UpdatePlayerInfo(int index, const AIDataGenerator::EventPlayerData& data, bool entered);
    void ClearLobby();
    void SetTutorialSpeedEnabled();

    // The players counted now, the player included (1 to 25).
    int PlayersInLobby() const;

    const char* ScreenName() const override { return "MenuEventLobby"; }

private:
    static eng::Routine ILoadLobby(MenuEventLobby* self);
    void SetStatus(const std::string& text);
    void RedrawSeats();
    void SeatInFreePlace(const AIDataGenerator::EventPlayerData& data);
    void ReachabilityCheck();
    void LostConnection();
    bool Online() const;

    eng::RoutineHandle loadRoutine_{};
    std::vector<eng::Subscription> subscriptions_;
};

} // namespace fq
