// AUTO GENERATED FILE
#pragma once

namespace fq {

struct CurrentCompileTime {
    static constexpr const char* Time = "04/20/2015 10:27:40";
};

} // namespace fq
