#pragma once
// Known devices with their screen density and performance flags, matched by the model text the
// platform reports.

#include <span>
#include <string>
#include <string_view>

namespace fq {

class DeviceProfiles {
public:
    struct Device {
        std::string Name; // the device model as the platform reports it
        float DPI = 0.0f;
        bool IsDeviceHighEnd = false;
        bool ThrottleLowFrameRate = false;
    };

    static std::span<const Device> Profiles();
    // The table's density for `model` (exact match), else the screen's reported density.
    static float GetDeviceDPI(std::string_view model, float screenDpi);
    static bool IsCurrentDeviceHighEnd(std::string_view model);
    static bool IsCurrentDeviceRequiringFPSThrottle(std::string_view model);

private:
    static const Device* Find(std::string_view model);
};

} // namespace fq
