/*
 * Poses, plays and rewinds the start tile's clip through one ClipPlayer: ReadyStartTileSequence
 * attaches it, and the other calls look it up afresh and cope with a tile that has none.
 */
#include "menus/hub/start_tile_sequence.h"

#include "engine/animation/clip_player.h"
#include "engine/animation/model_clips.h"
#include "engine/scene/object.h"

namespace fq {

void ReadyStartTileSequence(eng::Object& model) {
    if (!eng::FindModelClips(model).Find(kStartSequenceClip))
        return;
    eng::ClipPlayer* player = model.GetComponent<eng::ClipPlayer>();
    if (!player)
        player = &model.AddComponent<eng::ClipPlayer>();
    // Looping is switched off on each state, or the barrier's movement would start over after its
    // end.
    for (size_t i = 0; i < player->StateCount(); ++i)
        player->State(i)->loop = false;
    RewindStartTileSequence(model);
}

eng::ClipPlayer* FindStartTileSequence(eng::Object& tile) {
    eng::ClipPlayer* player = tile.GetComponentInChildren<eng::ClipPlayer>(true);
    return player && player->FindState(kStartSequenceClip) ? player : nullptr;
}

void RewindStartTileSequence(eng::Object& tile) {
    eng::ClipPlayer* player = FindStartTileSequence(tile);
    if (!player)
        return;
    // Play selects the clip, Evaluate poses it at time zero, and Stop then keeps it from running
    // on.
    player->Play(kStartSequenceClip);
    player->Evaluate(0.0f);
    player->Stop();
}

bool PlayStartTileSequence(eng::Object& tile) {
    eng::ClipPlayer* player = FindStartTileSequence(tile);
    return player && player->Play(kStartSequenceClip);
}

} // namespace fq
