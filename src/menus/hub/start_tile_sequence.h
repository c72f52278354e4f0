#pragma once
// The start tile's run-start sequence: the clip "StartSequenceEnd" of the tile's model (its
// barrier lifting out of the character's way), played once when a run starts from the menus and
// posed at its beginning whenever the tile is shown again.

namespace eng {
class ClipPlayer;
class Object;
} // namespace eng

namespace fq {

inline constexpr const char* kStartSequenceClip = "StartSequenceEnd";

// Gives a freshly loaded start-tile model a player of its clips, each playing once, with the
// sequence posed at its beginning. A model without the sequence is left as it is.
void ReadyStartTileSequence(eng::Object& model);
// The player of the sequence on the tile or under it, or nullptr.
eng::ClipPlayer* FindStartTileSequence(eng::Object& tile);
// Stops the sequence and poses it at its beginning.
void RewindStartTileSequence(eng::Object& tile);
// Plays the sequence from its beginning; false when the tile has none.
bool PlayStartTileSequence(eng::Object& tile);

} // namespace fq
