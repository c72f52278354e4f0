#pragma once
// An older record of one store product, per store.

#include <functional>
#include <string>

namespace fq {

struct WFInAppID {
    using InAppBoughtFunction = std::function<void()>;
    std::string Name;
    std::string iOSID;
    std::string MacID;
    std::string AndroidID;
    std::string AmazonID;
    std::string WindowsPhoneID;
    std::string FacebookID;
    bool Managed = false;
    InAppBoughtFunction OnBought;
    std::string Price;
    std::string Display;
    bool isConsumable = false;
};

} // namespace fq
