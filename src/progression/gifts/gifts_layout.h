#pragma once
// The panels of the hub's video gifts.

namespace eng {
class Object;
}

namespace fq {

class VideoRewardDecider;
struct MenuWorld;

VideoRewardDecider& BuildVideoRewardDecider(eng::Object& layer, MenuWorld& world);

} // namespace fq
