/*
 * Looks a model text up in a small fixed table by linear search. Each public query handles a miss
 * in its own way: the density falls back to the caller's screen value, the flags to false.
 */
#include "services/utility/device_profiles.h"

#include <array>

namespace fq {

std::span<const DeviceProfiles::Device> DeviceProfiles::Profiles() {
    // Built on the first call and kept until the program ends, so the span and the pointers from
    // Find stay valid.
    static const std::array<Device, 7> kProfiles = {{
        {"Macmini5,1", 0.0f, true, false},
        {"asus Nexus 7", 75.0f, true, false},
        {"Sony Ericsson ST25i", 282.622f, false, false},
        {"samsung GT-I9000", 235.3703f, false, false},
        {"motorola MotoA953", 144.0f, false, true},
        {"samsung GT-I9300", 200.0f, true, false},
        {"samsung GT-I9100", 300.0f, true, false},
    }};
    return kProfiles;
}

const DeviceProfiles::Device* DeviceProfiles::Find(std::string_view model) {
    for (const Device& d : Profiles())
        if (d.Name == model)
            return &d;
    return nullptr;
}

float DeviceProfiles::GetDeviceDPI(std::string_view model, float screenDpi) {
    const Device* d = Find(model);
    // A listed density wins even when the screen reports another.
    return d ? d->DPI : screenDpi;
}

bool DeviceProfiles::IsCurrentDeviceHighEnd(std::string_view model) {
    const Device* d = Find(model);
    return d && d->IsDeviceHighEnd;
}

bool DeviceProfiles::IsCurrentDeviceRequiringFPSThrottle(std::string_view model) {
    const Device* d = Find(model);
    return d && d->ThrottleLowFrameRate;
}

} // namespace fq
