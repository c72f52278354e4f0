#pragma once
// A scene with the sound player and the sound bank set up as the game does, every clip a short
// tone named after its file, on the silent device whose play record the tests read.

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "engine/io/key_value_store.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "services/audio/audio_hooks.h"
#include "services/audio/audio_manager.h"
#include "services/audio/game_audio_controller.h"
#include "state/game_data.h"
#include "state/save_data.h"
#include "state/save_wrappers.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fq::test {

inline eng::AudioClipRef Tone(const std::string& name, float seconds = 1.0f) {
    constexpr int kRate = 8000;
    return eng::AudioClip::FromPcm16(name, 1, kRate,
                                     std::vector<int16_t>(static_cast<size_t>(seconds * kRate), 1000));
}

// Every clip of the bank, named after its file ("sounds/pickup_coin.wav" gives "pickup_coin").
inline GameClips ToneClips() {
    auto stem = [](std::string path) {
        path = path.substr(path.find('/') + 1);
        return path.ends_with(".wav") ? path.substr(0, path.size() - 4) : path;
    };
    GameClips clips;
    for (const GameClipFile& f : GameClipFiles())
        clips.*f.clip = Tone(stem(f.file));
    for (const GameClipListFile& l : GameClipListFiles())
        for (int i = 0; i < l.count; ++i)
            (clips.*l.list).push_back(Tone(stem(l.stem) + "_" + std::to_string(i + 1)));
    return clips;
}

struct RecordingAudioHooks : AudioHooks {
    void MuteObstacles(bool mute) override { obstacleMutes.push_back(mute); }
    int CoinsSfx() override { return coinsSfx; }
    std::vector<bool> obstacleMutes;
    int coinsSfx = 1;
};

class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override {
        SaveData::Init(store);
        SaveData::ResetWFSaveClasses();
        gameData.OptionSoundVolume = 0.8f;
    }
    void TearDown() override { save::SetStore(nullptr); }

    // Builds the player and the bank and runs their first frame.
    void Make() {
        eng::Scene& scene = engine.Scenes().Persistent();
        eng::Object& camera = scene.CreateObject("camera");
        music = &camera.AddComponent<eng::AudioSource>(engine.Audio());
        eng::Object& speaker = scene.CreateObject("AudioManager");
        speaker.AddComponent<eng::AudioSource>(engine.Audio());
        speaker.AddComponent<eng::AudioSource>(engine.Audio());
        player = &speaker.AddComponent<AudioManager>(gameData, &hooks);
        player->SetMusicSource(music);
        bank = &speaker.AddComponent<GameAudioController>(ToneClips(), music, &hooks);
        engine.Frame(0.02f);
    }

    // Names of the clips played since the last call.
    std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const eng::PlayedSound& p : engine.Audio().TakePlayed())
            names.push_back(p.clip);
        return names;
    }
    int PlayingPooled() const {
        int n = 0;
        for (int i = 0; i < AudioManager::MaxAudioSources; ++i)
            n += player->PooledSource(i)->IsPlaying() ? 1 : 0;
        return n;
    }

    eng::MemoryKeyValueStore store;
    eng::Engine engine;
    GameData gameData;
    RecordingAudioHooks hooks;
    eng::AudioSource* music = nullptr;
    AudioManager* player = nullptr;
    GameAudioController* bank = nullptr;
};

} // namespace fq::test
