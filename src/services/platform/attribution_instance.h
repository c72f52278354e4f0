#pragma once
// The attribution tracker as the game reaches it: the personalised-advert consent and the
// tutorial-complete event.

namespace fq {

class GDPRConsent;
class LocalAttribution;

class AttributionInstance {
public:
    AttributionInstance(LocalAttribution& tracker, const GDPRConsent& consent)
        : tracker_(tracker), consent_(consent) {}

    // Passes the consent on once a location is known (the preloader calls it).
    void Create();
    void SetGDPRConsent();
    void SetTutorialComplete();

private:
    LocalAttribution& tracker_;
    const GDPRConsent& consent_;
};

} // namespace fq
