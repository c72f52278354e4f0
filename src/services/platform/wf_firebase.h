#pragma once
// The analytics, remote-configuration and crash-report wrapper. It hides the service's start-up
// from the game: events logged before set-up wait in a queue and go out, in order, once it is
// done; remote values answer with the in-code defaults until then. The service is the local one
// of the platform layer; set-up completes on the first Tick after Create.

#include "services/platform/wf_remote_config.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace eng {
class Clock;
class KeyValueStore;
class Random;
} // namespace eng

namespace fq {

class LocalAnalytics;
class LocalRemoteValues;
class MainThreadQueue;
struct AnalyticsRecord;

enum class ParamValueType { String = 0, Long = 1, Double = 2 };

struct WFAnalyticsParameter {
    WFAnalyticsParameter(std::string name, std::string value)
        : parameterName(std::move(name)), parameterValueString(std::move(value)),
          valueType(ParamValueType::String) {}
    WFAnalyticsParameter(std::string name, const char* value)
        : WFAnalyticsParameter(std::move(name), std::string(value)) {}
    WFAnalyticsParameter(std::string name, int64_t value)
        : parameterName(std::move(name)), parameterValueLong(value), valueType(ParamValueType::Long) {}
    WFAnalyticsParameter(std::string name, int value)
        : WFAnalyticsParameter(std::move(name), int64_t{value}) {}
    WFAnalyticsParameter(std::string name, double value)
        : parameterName(std::move(name)), parameterValueDouble(value), valueType(ParamValueType::Double) {}

    std::string parameterName;
    std::string parameterValueString;
    int64_t parameterValueLong = 0;
    double parameterValueDouble = 0.0;
    ParamValueType valueType = ParamValueType::String;
};

// The "FirebaseSettings" values.
struct WFFirebaseData {
    bool useAnalytics = true;
    bool useCrashlytics = true;
    bool useRemoteConfig = true;
    bool testCrashlytics = false;
    bool verboseLogging = false;
    bool instantFetchConfig = false;
    bool triggerHardwareEvent = true;
};

// What the device-information event reports.
struct DeviceFacts {
    std::string processorType;
    std::string graphicsDeviceName;
    int systemMemoryMb = 0;
    int screenWidth = 0;
    int screenHeight = 0;
};

class WFFirebaseInterface {
public:
    struct Services {
        LocalAnalytics& analytics;
        LocalRemoteValues& remoteValues;
        eng::KeyValueStore& prefs;
        const eng::Clock& clock;
        eng::Random& random;
        MainThreadQueue* mainThread = nullptr; // posts the reload after a fetch; none: at once
    };
    WFFirebaseInterface(Services services, WFFirebaseData settings = {}, DeviceFacts device = {});

    class WFFirebaseAnalytics {
    public:
        void LogEvent(const std::string& category, const std::string& paramName, const std::string& value);
        void LogEvent(const std::string& category, const std::string& paramName, int64_t value);
        void LogEvent(const std::string& category, const std::vector<WFAnalyticsParameter>& parameters);
        void LogEarnCurrency(const std::string& currencyName, int64_t amount);
        void LogSpendCurrency(const std::string& currencyName, int64_t amount);
        void LogPaidAdImpression(const std::string& adSource, const std::string& adUnitId,
                                 const std::string& currency, double value, int64_t valueMicros,
                                 int precision);
        // Dropped before set-up.
        void LogPageView(const std::string& pageName);
        size_t Queued() const { return analyticsQueue_.size(); }

    private:
        friend class WFFirebaseInterface;
        explicit WFFirebaseAnalytics(WFFirebaseInterface& owner) : owner_(owner) {}
        void Send(const std::string& name, const std::vector<WFAnalyticsParameter>& parameters);
        void Flush();

        WFFirebaseInterface& owner_;
        std::deque<std::pair<std::string, std::vector<WFAnalyticsParameter>>> analyticsQueue_;
    };

    class WFFirebaseCrashlytics {
    public:
        // All three do nothing before set-up.
        void LogEvent(const std::string& message);
        void LogException(const std::string& message);
        void SetCustomKey(const std::string& key, const std::string& value);

    private:
        friend class WFFirebaseInterface;
        explicit WFFirebaseCrashlytics(WFFirebaseInterface& owner) : owner_(owner) {}
        WFFirebaseInterface& owner_;
    };

    class WFFirebaseRemoteConfig {
    public:
        bool HasFetched() const { return hasFetched_; }
        WFRemoteConfigDataBase* DataInstance() const { return dataInstance_; }
        // Before set-up the in-code default; after, the fetched value or the default. A key index
        // outside the data object's tables gives an empty value.
        RemoteConfigDataFile GetValue(int keyIndex) const;

    private:
        friend class WFFirebaseInterface;
        explicit WFFirebaseRemoteConfig(WFFirebaseInterface& owner) : owner_(owner) {}
        void Create();

        WFFirebaseInterface& owner_;
        bool hasFetched_ = false;
        WFRemoteConfigDataBase* dataInstance_ = nullptr;
    };

    // Stores the data object and starts set-up (completed by the next Tick).
    void Create(WFRemoteConfigDataBase& data);
    void SetRemoteConfigDataInstance(WFRemoteConfigDataBase& data) { remoteConfig_.dataInstance_ = &data; }
    // Runs now when set up, else at the end of set-up.
    void AddDelayedAction(std::function<void()> action);
    std::string GetUniqueReferenceId();
    // Once a frame, on the main thread.
    void Tick();

    bool SetUp() const { return setUp_; }
    WFFirebaseAnalytics& Analytics() { return analytics_; }
    WFFirebaseCrashlytics& Crashlytics() { return crashlytics_; }
    WFFirebaseRemoteConfig& RemoteConfig() { return remoteConfig_; }
    const WFFirebaseRemoteConfig& RemoteConfig() const { return remoteConfig_; }

private:
    void FinishSetUp();
    void DeviceInfoEvent();

    Services services_;
    WFFirebaseData settings_;
    DeviceFacts device_;
    bool creating_ = false;
    bool setUp_ = false;
    WFFirebaseAnalytics analytics_{*this};
    WFFirebaseCrashlytics crashlytics_{*this};
    WFFirebaseRemoteConfig remoteConfig_{*this};
    std::deque<std::function<void()>> delayedActions_;
};

// "{day}:{month}:{year}" as the device-information date is stored; false when the text does not
// split into three parts (a part that is no number counts as 1).
bool ParseHardwareEventDate(const std::string& text, int& day, int& month, int& year);

} // namespace fq
