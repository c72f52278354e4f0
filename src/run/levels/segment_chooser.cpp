/*
 * Picks segments and appends their tiles to the stream's queue. AddSegments runs passes of
 * DrawForPass, which tries flight tiles, a due glide, a due environment change and then the
 * current sub-theme, in that order. Update advances the two timers those choices test, and a
 * choice that is taken resets them. The AddSpecificSegment overloads go around both the timers and
 * the segment locks, but end in the same Queue step.
 */
#include "run/levels/segment_chooser.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "run/levels/level_stream_state.h"
#include "run/levels/unpacked_level_data.h"
#include "run/levels/wf_segment.h"
#include "run/levels/wf_tile.h"
#include "state/game_data.h"

namespace fq {
namespace {

// Folds only A to Z, so the result does not depend on the locale; other bytes, such as accented
// letters in UTF-8, must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    for (size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

} // namespace

// Without hooks the reference binds to the chooser's own default object, so later calls need no
// null check. The other arguments are held by reference and must outlive the chooser.
WFSegmentManager::WFSegmentManager(GameData& gameData, LevelStreamState& stream, UnpackedLevelData& level,
                                   eng::Random& random, SegmentChooserHooks* hooks)
    : gameData_(gameData), stream_(stream), level_(level), random_(random),
      hooks_(hooks ? *hooks : defaultHooks_) {}

void WFSegmentManager::Update(float frameSeconds) {
    if (gameData_.GameState != GameState::Playing || gameData_.IsPaused)
        return;
    // The glide timer stands still during flight and after a ramp was drawn, while the transition
    // timer below keeps running.
    if (gameData_.CanUpdateGlider && !hooks_.RunnerIsFlying())
        timeSinceGlider += frameSeconds;
    timeSinceTransition += frameSeconds;
}

// TimeBetweenTransitions is not redrawn, so the interval drawn last carries over into the next
// run.
void WFSegmentManager::ResetData() {
    GenerateTimeBetweenGlides();
    timeSinceGlider = 0;
    timeSinceTransition = 0;
    gameData_.CanUpdateGlider = true;
}

void WFSegmentManager::GenerateTimeBetweenGlides() {
    TimeBetweenGlides = random_.Range(MinGlideTime, MaxGlideTime);
}

// One second past the interval passes the >= test, for example 121 against 120; the other
// conditions of CanSpawnGlideSegment still apply.
void WFSegmentManager::SetMegaRampReady() {
    timeSinceGlider = TimeBetweenGlides + 1;
}

// An empty ramp list at this band has no band 0 fallback: the timer is left alone and the glide
// stays due until a band with ramps comes up.
bool WFSegmentManager::CanSpawnGlideSegment(enCellTheme theme, int band) {
    return timeSinceGlider >= TimeBetweenGlides && !List(theme, enCellSubTheme::MegaRamp, band).empty() &&
           stream_.CurrentTheme != enCellTheme::ArmyBase && gameData_.jetpacksPinatasActive <= 0;
}

const std::vector<std::shared_ptr<WFSegment>>& WFSegmentManager::List(enCellTheme theme,
                                                                      enCellSubTheme subTheme, int band) {
    return level_.List(theme, subTheme, band);
}

std::shared_ptr<WFSegment> WFSegmentManager::Draw(const std::vector<std::shared_ptr<WFSegment>>& list) {
    if (list.empty())
        return nullptr;
    // Relies on the integer Range leaving out its upper bound: a list of three must give 0, 1 or
    // 2.
    randomSegment = random_.Range(0, static_cast<int>(list.size()));
    return list[static_cast<size_t>(randomSegment)];
}

std::shared_ptr<WFSegment> WFSegmentManager::DrawForPass() {
    const int band = currentDistance;
    if (gameData_.SpawnFlightTiles)
        return Draw(List(currTheme, enCellSubTheme::GliderOrBoost, band));

    if (CanSpawnGlideSegment(currTheme, band)) {
        // A glide that falls due during a boost is dropped, not postponed. The new interval is at
        // least 60 seconds, so the next pass gets beyond this branch.
        if (hooks_.RunnerIsBoosting()) {
            timeSinceGlider = 0;
            GenerateTimeBetweenGlides();
            return nullptr;
        }
        gameData_.megaRampQueued = true;
        // Nothing is reset here, so the glide stays due and further passes of the same request end
        // here too, until AddSegments gives up.
        if (stream_.CurrentSubTheme == enCellSubTheme::MegaRamp)
            return nullptr;
        // Resetting this timer as well keeps an environment change from following right behind the
        // ramp.
        timeSinceTransition = 0;
        timeSinceGlider = 0;
        gameData_.CanUpdateGlider = false;
        GenerateTimeBetweenGlides();
        return Draw(List(currTheme, enCellSubTheme::MegaRamp, band));
    }

    if (timeSinceTransition >= TimeBetweenTransitions) {
        eng::Log::Info("Spawning new environment");
        // The timer restarts before the checks below, so a change cancelled by a boss or a rocket
        // waits a whole new interval of 20 to 50 seconds. The next pass can then draw an ordinary
        // segment.
        timeSinceTransition = 0;
        TimeBetweenTransitions = random_.Range(MinTransitionTime, MaxTransitionTime);
        if (gameData_.LevelToSpawnBoss)
            return nullptr;
        if (gameData_.PinataRocketActive) {
            eng::Log::Info("WFSegmentManager:: Cancelled environment transition due to riding llama rocket!");
            return nullptr;
        }
        if (const auto& exits = List(currTheme, enCellSubTheme::MainThemeExit, band); !exits.empty())
            return Draw(exits);
        if (const auto& exits = List(currTheme, enCellSubTheme::MainThemeExit, 0); !exits.empty())
            return Draw(exits);
        eng::Log::Error("WFSegmentManager:: Cannot find an exit tile for theme {}", eng::EnumName(currTheme));
        return nullptr;
    }

    // With band 2 and an empty list there, band 0 of the same sub-theme is tried, then band 0 of
    // the main theme; if that is empty too, the pass yields nothing.
    if (const auto& list = List(currTheme, currSubTheme, band); !list.empty())
        return Draw(list);
    if (const auto& list = List(currTheme, currSubTheme, 0); !list.empty())
        return Draw(list);
    return Draw(List(currTheme, enCellSubTheme::MainTheme, 0));
}

bool WFSegmentManager::AddSegments(int count) {
    // The band is fixed once for the whole request, whereas theme and sub-theme are read again on
    // each pass.
    currentDistance = SpawnSpeedBand(gameData_.PlayerSpawnSpeed);
    if (count < 1)
        return true;
    int queued = 0;
    int fruitless = 0;
    while (queued < count) {
        segment = nullptr;
        currTheme = stream_.CurrentTheme;
        currSubTheme = stream_.CurrentSubTheme;
        segment = DrawForPass();
        // A locked segment is dropped and drawn for again. Any success sets the count back to 0,
        // so only an unbroken row of 1000 misses ends the request.
        if (segment && segment->CanUseSegment) {
            Queue(segment);
            ++queued;
            fruitless = 0;
        } else if (++fruitless >= MaxFruitlessPasses) {
            // Segments queued before giving up stay in the tile queue.
            return false;
        }
    }
    return true;
}

std::shared_ptr<WFSegment> WFSegmentManager::AddSpecificSegment(enCellSubTheme subTheme) {
    const int band = SpawnSpeedBand(gameData_.PlayerSpawnSpeed);
    const enCellTheme theme = stream_.CurrentTheme;
    const bool racing = subTheme == enCellSubTheme::RacingPortal;
    const bool portal = racing || subTheme == enCellSubTheme::ShootingPortal;
    const auto& list = List(theme, subTheme, band);

    std::shared_ptr<WFSegment> chosen;
    bool took = false;
    if (!list.empty()) {
        took = true;
        if (portal) {
            const PortalDifficulty wanted = hooks_.WantedPortalDifficulty(random_);
            int draws = 0;
            // The first draw leaves draws at 1 and the loop stops once it reaches 101, so there
            // are at most 101 draws. The last one is kept even if its difficulty is not the wanted
            // one.
            do {
                chosen = Draw(list);
                ++draws;
            } while ((!chosen || chosen->medalDifficulty != wanted) && draws <= MaxPortalRedraws);
        } else {
            chosen = Draw(list);
        }
    } else if (portal) {
        // Only when neither band 0 has one kind does the other kind stand in.
        const auto& same = List(theme, subTheme, 0);
        const auto& other =
            List(theme, racing ? enCellSubTheme::ShootingPortal : enCellSubTheme::RacingPortal, 0);
        if (same.empty() && !other.empty()) {
            // Takes the first entry without Draw, so the random sequence does not advance and the
            // wanted difficulty is not looked at.
            chosen = other.front();
            took = true;
            eng::Log::Error(
                racing
                    ? "Selected SHOOTING segment because there was no RACING portal selected for testing!!!"
                    : "Selected RACING segment because there was no SHOOTING portal selected for testing!!!");
        }
        if (!took) {
            eng::Log::Error(
                "@Dunmere, you need to enable at least one portal segment for the portals to work");
            return nullptr;
        }
    } else {
        const auto& first = List(theme, subTheme, 0);
        if (first.empty())
            return nullptr;
        took = true;
        chosen = Draw(first);
    }

    // Each path to here had a list with entries, so nothing chosen means that the drawn entry
    // itself was null.
    if (!chosen) {
        eng::Log::Error(
            "WFSegmentManager:: AddSpecificSegment: Cannot find segment SortedSegments[{}][{}][0][x]",
            eng::EnumName(theme), eng::EnumName(subTheme));
        return nullptr;
    }
    segment = chosen;
    Queue(chosen);
    return chosen;
}

std::shared_ptr<WFSegment> WFSegmentManager::AddSpecificSegment(std::string_view name) {
    const enCellTheme theme = stream_.CurrentTheme;
    // Sub-themes are searched in the order of their name table and bands upwards from 0, which
    // decides between segments sharing a name.
    for (const auto& sub : eng::NamesOf<enCellSubTheme>().Entries())
        for (int band = 0; band < kSpawnSpeedCount; ++band)
            for (const auto& candidate : List(theme, sub.value, band))
                if (candidate && EqualsIgnoringCase(candidate->Name, name)) {
                    segment = candidate;
                    Queue(candidate);
                    return candidate;
                }
    eng::Log::Error("WFSegmentManager:: AddSpecificSegment: Cannot find segment named [{}] in theme [{}]",
                    name, eng::EnumName(theme));
    return nullptr;
}

void WFSegmentManager::Queue(const std::shared_ptr<WFSegment>& chosen) {
    for (const auto& tile : chosen->Definitions) {
        if (!tile)
            continue;
        // The queue shares the tile objects with the segment, so these fields hold the values of
        // whichever segment queued the tile last.
        tile->MinSpawn = chosen->MinSpawnDistance;
        tile->MaxSpawn = chosen->MaxSpawnDistance;
        tile->Segment = chosen->Name;
        tile->subTheme = chosen->subTheme;
        stream_.TileSpawnList.push_back(tile);
    }
    // The lock starts when the tiles are queued, not when the runner reaches them; a time of 0 or
    // less starts none.
    if (chosen->TimeUntilNextAllowed > 0)
        hooks_.StartSegmentLock(chosen, chosen->TimeUntilNextAllowed);
}

} // namespace fq
