#pragma once
// A shine stripe that sweeps across a button, again and again with a pause between sweeps. A
// canvas screen switches these objects together with its canvas.

#include "engine/scene/behaviour.h"

namespace fq {

class ButtonShine final : public eng::Behaviour {};

} // namespace fq
