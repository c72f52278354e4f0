/*
 * Fills a pretend lobby with generated players, shows them coming and going, then hands over to
 * the main menu for the race. Show resets what the last visit left and starts the ILoadLobby
 * routine, which grows the AIDataGenerator roster; the feed lines, character places and seat grid
 * are all drawn from that roster, so each change to it is followed by a redraw. Meanwhile OnUpdate
 * polls the connection and sets hasInternet, which the routine waits on. The ways out before the
 * race go through ExitLobby, which stops the routine before it empties the roster.
 */
#include "online/events/menu_event_lobby.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/io/assets/asset_store.h"
#include "engine/scene/object.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/image.h"
#include "engine/ui/widgets/text.h"
#include "menus/core/menu_world.h"
#include "menus/core/nmenu_manager.h"
#include "menus/hub/menu_main2_new.h"
#include "menus/items/menu_item_select.h"
#include "menus/items/render_tex_cam_manager.h"
#include "menus/items/sprite_manager.h"
#include "online/events/event_no_internet_popup.h"
#include "online/events/menu_event_complete.h"
#include "online/skydive/skydive_ai.h"
#include "player/animation/player_animation.h"
#include "services/msgbox/wf_msgbox.h"
#include "services/platform/wf_firebase.h"
#include "state/game_data.h"
#include "state/save_data.h"

#include <algorithm>

namespace fq {

namespace {

// Opaque white, so a joining line stands out against the grey of a leaving one.
constexpr eng::Rgba8 kJoinedColour = 0xFFFFFFFFu;
// Grey (0.5, 0.5, 0.5) at full opacity.
const eng::Rgba8 kLeftColour = eng::PackRgba(0x80, 0x80, 0x80, 0xFF);
constexpr const char* kLostConnectionText =
    "Lost connection to lobby!\nPlease check your internet connect and try again";

// Other players' names are shown as they are, never read as markup.
void SetLiteral(const eng::Ref<eng::ui::Text>& label, std::string text) {
    if (eng::ui::Text* t = label.Get())
        t->SetLiteral(std::move(text));
}

void SetColour(const eng::Ref<eng::ui::Text>& label, eng::Rgba8 colour) {
    if (eng::ui::Text* t = label.Get())
        t->color = colour;
}

// The count is capped by kLobbySize but the total is fixed text, so the two must change together.
// With 7 players this reads 7/25, and 26 would still read 25/25.
std::string SearchingText(int players) {
    return "Searching for players... " + std::to_string(std::min(players, MenuEventLobby::kLobbySize)) +
           "/25";
}

} // namespace

// --- the feed ---

void MenuEventLobby::PlayerInfoItem::SetData(int playerIndex, const AIDataGenerator::EventPlayerData& data,
                                             bool enteredLobby) {
    Index = playerIndex;
    Data = data;
    EnteredLobby = enteredLobby;
    UpdateUI();
}

// Copies the other line's contents but not its visibility; the caller sets that with SetActive.
void MenuEventLobby::PlayerInfoItem::SetData(const PlayerInfoItem& item) {
    Index = item.Index;
    Data = item.Data;
    EnteredLobby = item.EnteredLobby;
    UpdateUI();
}

// Draws nothing while Data is empty, so a cleared line keeps its old text and must be hidden
// instead, as Clear does.
void MenuEventLobby::PlayerInfoItem::UpdateUI() {
    if (!Data)
        return;
    eng::ui::SetText(playerNumberText, "#" + std::to_string(Index));
    eng::ui::SetText(playerLevelText, std::to_string(Data->level));
    const eng::Rgba8 colour = EnteredLobby ? kJoinedColour : kLeftColour;
    SetColour(playerNumberText, colour);
    SetColour(playerInfoText, colour);
    SetLiteral(playerInfoText, Data->name + (EnteredLobby ? " Joined" : " Left"));
    if (eng::ui::Image* icon = playerIcon.Get())
        icon->SetPicture(SpriteManager::CharHeadSpriteOr(Data->characterId, "character.svg"));
}

void MenuEventLobby::PlayerInfoItem::SetActive(bool active) {
    eng::SetActive(holder, active);
}

// Emptying Data matters as much as hiding the line: UpdatePlayerInfo reads it to decide what moves
// down the feed.
void MenuEventLobby::PlayerInfoItem::Clear() {
    Data.reset();
    Index = 0;
    EnteredLobby = false;
    SetActive(false);
}

// --- the character places ---

void MenuEventLobby::PlayerLobbyMesh::SetDataAnCreateMesh(const AIDataGenerator::EventPlayerData& data,
                                                          MenuWorld* world) {
    // Setting Data is what marks the place as taken for SeatInFreePlace. It happens before the
    // model is looked up, so a player without a model still holds the place, with name and level
    // shown.
    Data = data;
    SetLiteral(nameText, data.name);
    eng::ui::SetText(levelText, "Lv " + std::to_string(data.level));
    eng::SetActive(meshHolder, true);
    RenderTexCamManager* camera = characterMesh.Get();
    MenuItemSelect* items = world && world->manager ? world->manager->menuItemSelect.Get() : nullptr;
    eng::Object* model = items ? items->ModelTemplate(ItemSelectType::Characters, data.characterId) : nullptr;
    if (!camera)
        return;
    // With no model to draw, the camera is switched off so that it can't go on showing an earlier
    // character.
    if (!model) {
        camera->Disable();
        return;
    }
    camera->Enable(*model, 360);
    camera->SetLocalRotation(eng::EulerDegrees(0.0f, 160.0f, 0.0f));
    eng::Animator* animator = camera->GetAnimatorComponent(true);
    // If the camera offers no animator, one is sought through the character object the camera
    // holds. If that fails too, the character is shown without a pose trigger.
    if (!animator && world->engine)
        if (eng::Object* copy = camera->objectInstance.Get())
            animator = PlayerAnimation::CharacterAnimator(*copy, world->engine->Assets().Settings().root);
    if (animator)
        animator->SetTrigger(shouldBeSat ? "Sit" : "Stand");
}

// Frees the place for the next SeatInFreePlace. The texts stay as they are, since the hidden
// holder covers them until new data is set.
void MenuEventLobby::PlayerLobbyMesh::Clear() {
    if (RenderTexCamManager* camera = characterMesh.Get())
        camera->Disable();
    Data.reset();
    eng::SetActive(meshHolder, false);
}

// --- the screen ---

void MenuEventLobby::Start() {
    if (eng::ui::Button* b = closeButton.Get())
        subscriptions_.push_back(b->onClick.Subscribe([this] { CloseOnClick(); }));
    ClearLobby();
}

// The animate flag is ignored and the lobby opens without animation. Roster, feed and places are
// emptied before RedrawSeats, so the grid opens with only the player's own seat taken.
void MenuEventLobby::Show(bool /*animate*/) {
    // Cleared on each opening, so SetTutorialSpeedEnabled has to be called after Show to have an
    // effect.
    tutorialSpeedUpLoad = false;
    NMenuManager* manager = world ? world->manager : nullptr;
    if (manager)
        manager->wasInEventLobby = true;
    AIDataGenerator::ClearDataList();
    playerInfo1.Clear();
    playerInfo2.Clear();
    playerInfo3.Clear();
    ClearLobby();
    // The countdown at the end of ILoadLobby hides this button, so a new visit has to bring it
    // back.
    if (eng::Object* o = closeButton.Get() ? &closeButton.Get()->GetObject() : nullptr)
        o->SetActive(true);
    SetStatus("Finding Lobby...");
    eng::SetActive(startingObject, false);
    internetCheckCooldown = 1.0f;
    hasInternet = true;
    RedrawSeats();
    if (MenuMain2New* hub = manager ? manager->menuMain2New.Get() : nullptr)
        hub->CreateCharacterOnBus(true);
    IMenu::Show(false);
    // A routine left from an earlier opening would add players to the same roster, so it is
    // stopped before a new one starts.
    if (loadRoutine_.id != 0)
        StopRoutine(loadRoutine_);
    loadRoutine_ = StartRoutine(ILoadLobby(this));
    if (world && world->analytics)
        world->analytics->Analytics().LogPageView("EventHubSkyDivingLobby");
}

void MenuEventLobby::OnUpdate() {
    IMenu::OnUpdate();
    ReachabilityCheck();
}

// Without a world or a connection test the device counts as offline.
bool MenuEventLobby::Online() const {
    return world && world->isOnline && world->isOnline();
}

// Tests the connection about once a second rather than each frame. One good test restores the
// count to 3; from there, misses take it to 2, 1 and 0, and the third in a row ends the visit. A
// shorter gap only clears hasInternet, which makes ILoadLobby pause until a good test.
void MenuEventLobby::ReachabilityCheck() {
    if (internetCheckCooldown > 0.0f) {
        internetCheckCooldown -= Time().deltaTime;
        return;
    }
    internetCheckCooldown = 1.0f;
    if (Online()) {
        hasInternet = true;
        internetCheckAttempts = 3;
        return;
    }
    hasInternet = false;
    if (--internetCheckAttempts <= 0)
        LostConnection();
}

// The lobby is left first because ExitLobby pops a menu; the popup then comes up over whatever
// screen is beneath.
void MenuEventLobby::LostConnection() {
    ExitLobby();
    if (EventNoInternetPopup* popup = EventNoInternetPopup::Instance())
        popup->Show(kLostConnectionText);
}

// Only the return from the background matters here: it ends the visit at once, without testing the
// connection.
void MenuEventLobby::ApplicationPaused(bool paused) {
    if (paused)
        return;
    LostConnection();
}

void MenuEventLobby::OnBackButtonPressed() {
    CloseOnClick();
}

void MenuEventLobby::CloseOnClick() {
    eng::ui::Button* close = closeButton.Get();
    // Back presses come here too, so hiding the close button during the countdown blocks both ways
    // of leaving.
    if (!close || !close->GetObject().ActiveInHierarchy())
        return;
    // The answer may come after the lobby is gone or closed. The handle covers the first case and
    // IsPanelShowing the second; without that test a late yes would pop some other menu.
    eng::Ref<MenuEventLobby> self(*this);
    WFMsgBox::Show("Exit Lobby?", "Are you sure you want to exit this event lobby?", WFMsgBoxType::YES_NO,
                   [self](WFMsgBoxResponse response) {
                       if (response != WFMsgBoxResponse::YES)
                           return;
                       if (MenuEventLobby* lobby = self.Get(); lobby && lobby->IsPanelShowing())
                           lobby->ExitLobby();
                   });
}

void MenuEventLobby::ExitLobby() {
    ClearLobby();
    if (world && world->game)
        world->game->EventType = GameData::EventTypeEnum::None;
    // The routine has to stop before the roster is emptied, or it could go on adding players to a
    // closed lobby.
    StopAllRoutines();
    loadRoutine_ = {};
    AIDataGenerator::ClearDataList();
    RedrawSeats();
    NMenuManager* manager = world ? world->manager : nullptr;
    if (manager) {
        manager->PopMenu();
        manager->wasInEventLobby = false;
    }
}

void MenuEventLobby::UpdatePlayerInfo(int index, const AIDataGenerator::EventPlayerData& data, bool entered) {
    if (playerInfo2.Data) {
        playerInfo3.SetData(playerInfo2);
        playerInfo3.SetActive(true);
    } else {
        playerInfo3.SetActive(false);
    }
    if (playerInfo1.Data) {
        playerInfo2.SetData(playerInfo1);
        playerInfo2.SetActive(true);
    } else {
        playerInfo2.SetActive(false);
    }
    playerInfo1.SetData(index, data, entered);
}

void MenuEventLobby::ClearLobby() {
    for (PlayerLobbyMesh& place : lobbyPlayers)
        place.Clear();
}

void MenuEventLobby::SetTutorialSpeedEnabled() {
    tutorialSpeedUpLoad = true;
    SkydiveAI::isTutorialEvent = true;
}

// The extra one is the player, who is not in the roster: an empty roster gives 1, and 24 entries
// give 25.
int MenuEventLobby::PlayersInLobby() const {
    return std::min(static_cast<int>(AIDataGenerator::GetPlayerDataList().size()) + 1, kLobbySize);
}

void MenuEventLobby::SetStatus(const std::string& text) {
    eng::ui::SetText(lobbyInfoText, text);
}

// Seat 0 belongs to the player and seat i to roster entry i - 1. With 3 entries, seats 0 to 3 are
// taken and the rest show the free icon at a quarter opacity. Testing i == 0 first keeps i - 1
// from wrapping round, as the index is unsigned.
void MenuEventLobby::RedrawSeats() {
    const std::vector<AIDataGenerator::EventPlayerData>& roster = AIDataGenerator::GetPlayerDataList();
    for (size_t i = 0; i < seatIcons.size(); ++i) {
        eng::ui::Image* seat = seatIcons[i].Get();
        if (!seat)
            continue;
        // Seat 0 is the player's own.
        const bool taken = i == 0 || i - 1 < roster.size();
        std::string sprite = kFreeSeatIcon;
        if (taken) {
            const int character = i == 0 ? SaveData::CharacterSelected() : roster[i - 1].characterId;
            sprite = SpriteManager::CharHeadSpriteOr(character, kFreeSeatIcon);
        }
        ShowSlotPicture(*seat, taken ? sprite : kFreeSeatIcon);
        seat->color = taken ? 0xFFFFFFFFu : eng::PackRgba(0xFF, 0xFF, 0xFF, 0x40);
    }
}

// Picks at random among the places without Data. When all are taken the player simply gets no
// character, but still counts in the roster and the seat grid.
void MenuEventLobby::SeatInFreePlace(const AIDataGenerator::EventPlayerData& data) {
    std::vector<size_t> free;
    for (size_t i = 0; i < lobbyPlayers.size(); ++i)
        if (!lobbyPlayers[i].Data)
            free.push_back(i);
    if (free.empty() || !world || !world->random)
        return;
    const size_t pick = free[static_cast<size_t>(world->random->Range(0, static_cast<int>(free.size())))];
    lobbyPlayers[pick].SetDataAnCreateMesh(data, world);
}

// Runs the whole visit from search to countdown, and needs a world with a random source. The
// roster reference it holds is the live list, so sizes read after a join or leave are already the
// new ones.
eng::Routine MenuEventLobby::ILoadLobby(MenuEventLobby* self) {
    eng::Random& random = *self->world->random;
    // Waiting a frame before the speed flag is read lets a caller switch on the tutorial speed
    // right after Show.
    co_await eng::NextFrame{};
    co_await eng::WaitSeconds{self->tutorialSpeedUpLoad ? 0.2f : random.Range(0.5f, 3.0f)};

    // The first crowd.
    while (!self->hasInternet) {
        self->SetStatus("Lost Connection... Retrying");
        co_await eng::NextFrame{};
    }
    const int first = random.Range(1, 11);
    AIDataGenerator::GenerateNewPlayer(first);
    {
        const std::vector<AIDataGenerator::EventPlayerData>& roster = AIDataGenerator::GetPlayerDataList();
        PlayerInfoItem* lines[3] = {&self->playerInfo1, &self->playerInfo2, &self->playerInfo3};
        for (int i = 0; i < 3 && i < static_cast<int>(roster.size()); ++i) {
            // Numbers run down from the crowd's size: with 5 players the three lines read #5, #4
            // and #3.
            lines[i]->SetData(first - i, roster[static_cast<size_t>(i)], true);
            lines[i]->SetActive(true);
        }
        // Copies: seating does not touch the roster, but keep the loop independent of it.
        const std::vector<AIDataGenerator::EventPlayerData> crowd = roster;
        const size_t seated = std::min(crowd.size(), self->lobbyPlayers.size());
        for (size_t i = 0; i < seated; ++i)
            self->SeatInFreePlace(crowd[i]);
    }
    self->SetStatus(SearchingText(static_cast<int>(AIDataGenerator::GetPlayerDataList().size()) + 1));
    self->RedrawSeats();

    // Joins and leaves until the lobby is full.
    while (static_cast<int>(AIDataGenerator::GetPlayerDataList().size()) < AIDataGenerator::MaxAIAmount) {
        co_await eng::WaitSeconds{self->tutorialSpeedUpLoad ? 0.1f : random.Range(0.1f, 0.5f)};
        while (!self->hasInternet) {
            self->SetStatus("Lost Connection... Retrying");
            co_await eng::NextFrame{};
        }
        const std::vector<AIDataGenerator::EventPlayerData>& roster = AIDataGenerator::GetPlayerDataList();
        const int r = random.Range(0, 10);
        // One roll in ten is a leave, the other nine are joins, so the roster grows on the whole
        // and reaches the limit. An empty roster always gets a join, as there is nobody to remove.
        if (r != 0 || roster.empty()) {
            AIDataGenerator::GenerateNewPlayer();
            const AIDataGenerator::EventPlayerData joined = roster.back();
            self->UpdatePlayerInfo(static_cast<int>(roster.size()), joined, true);
            self->SeatInFreePlace(joined);
        } else {
            const int i = random.Range(0, static_cast<int>(roster.size()));
            // A copy, because the entry is still needed for the feed and the search of the places,
            // and a reference would not outlast its removal.
            const AIDataGenerator::EventPlayerData leaving = roster[static_cast<size_t>(i)];
            self->UpdatePlayerInfo(i + 1, leaving, false);
            for (PlayerLobbyMesh& place : self->lobbyPlayers)
                if (place.Data && place.Data->name == leaving.name && place.Data->level == leaving.level &&
                    place.Data->characterId == leaving.characterId) {
                    place.Clear();
                    break;
                }
            AIDataGenerator::RemovePlayer(i);
        }
        self->SetStatus(SearchingText(static_cast<int>(AIDataGenerator::GetPlayerDataList().size()) + 1));
        self->RedrawSeats();
    }

    self->SetStatus("Lobby full... 25/25");
    co_await eng::WaitSeconds{0.5f};

    self->playerInfo1.SetActive(false);
    self->playerInfo2.SetActive(false);
    self->playerInfo3.SetActive(false);
    // From here the player can't back out by the button or the back key. An exit question already
    // open is closed as well, so it can't be answered during the countdown.
    if (eng::ui::Button* close = self->closeButton.Get())
        close->GetObject().SetActive(false);
    WFMsgBox::CloseOpenMessageBox();
    eng::SetActive(self->startingObject, true);
    for (const char* text : {"Starting in... 3", "Starting in... 2", "Starting in... 1"}) {
        eng::ui::SetText(self->startingText, text);
        co_await eng::WaitSeconds{1.0f};
    }
    // The routine is about to end by itself, so the handle is dropped and the next Show has
    // nothing to stop. Unlike ExitLobby, this path leaves wasInEventLobby set.
    self->loadRoutine_ = {};
    // The race starts afresh: its result pays once, and what it collects is its own.
    MenuEventComplete::ArmRewardsForNewRace(self->world);
    if (NMenuManager* manager = self->world->manager)
        manager->ClearToMainMenu(true, true);
}

} // namespace fq
