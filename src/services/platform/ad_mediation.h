#pragma once
// The advert network's two mediation partners. Each tells its partner, through the network,
// whether its adverts may be personalised: only when the player allowed it and is of the age of
// consent. The advert layer asks them on creation and whenever the age changes.

#include "services/platform/wf_admob.h"

#include <string>

namespace fq {

class AgeVerification;
class GDPRConsent;
class LocalAdverts;

class MediationPartner : public WFAdMobIMediationUnit {
public:
    MediationPartner(std::string name, LocalAdverts& network, const GDPRConsent& gdpr,
                     const AgeVerification& age)
        : name_(std::move(name)), network_(network), gdpr_(gdpr), age_(age) {}
    const std::string& Name() const { return name_; }
    void SetConsent() override;

private:
    std::string name_;
    LocalAdverts& network_;
    const GDPRConsent& gdpr_;
    const AgeVerification& age_;
};

class MintegralMediation final : public MediationPartner {
public:
    MintegralMediation(LocalAdverts& network, const GDPRConsent& gdpr, const AgeVerification& age)
        : MediationPartner("MintegralMediation", network, gdpr, age) {}
};

class SecondAdNetworkMediation final : public MediationPartner {
public:
    SecondAdNetworkMediation(LocalAdverts& network, const GDPRConsent& gdpr, const AgeVerification& age)
        : MediationPartner("SecondAdNetworkMediation", network, gdpr, age) {}
};

} // namespace fq
