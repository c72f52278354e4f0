/*
 * Holds back analytics and queued actions until set-up is done, then passes them to the platform
 * services. Create only stores the data object and raises a flag; the next Tick runs FinishSetUp,
 * which starts the remote fetch, empties the event queue and runs the delayed actions. The three
 * nested helpers reach the shared services, settings and the setUp_ flag through their owner.
 * Events go through Send, which queues or forwards them, while crash reports made before set-up
 * are dropped. Remote values come from the fetch once it has succeeded, and from the data object's
 * defaults otherwise.
 */
#include "services/platform/wf_firebase.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/io/key_value_store.h"
#include "platform/local_analytics.h"
#include "platform/local_remote_values.h"
#include "platform/main_thread_queue.h"

#include <charconv>
#include <fmt/format.h>

namespace fq {

namespace {
constexpr const char* kRefIdKey = "WFFirebaseUniqueRefId";
constexpr const char* kHardwareKey = "WFFirebaseLastHardwareEvent";

// Copies only the value that valueType selects; the other two value fields of a parameter hold
// their defaults and are not sent.
AnalyticsRecord ToRecord(const std::string& name, const std::vector<WFAnalyticsParameter>& parameters) {
    AnalyticsRecord record{name, {}};
    for (const WFAnalyticsParameter& p : parameters) {
        switch (p.valueType) {
        case ParamValueType::String:
            record.params.push_back({p.parameterName, p.parameterValueString});
            break;
        case ParamValueType::Long:
            record.params.push_back({p.parameterName, p.parameterValueLong});
            break;
        case ParamValueType::Double:
            record.params.push_back({p.parameterName, p.parameterValueDouble});
            break;
        }
    }
    return record;
}
} // namespace

// The outputs are written only on success, so after a false return the caller's values are
// unchanged. "5:3:2024" gives 5, 3, 2024, and "5:x:2024" gives 5, 1, 2024. Ranges are not checked
// here: "40:3:2024" parses, and the caller has to test the date.
bool ParseHardwareEventDate(const std::string& text, int& day, int& month, int& year) {
    int parts[3] = {1, 1, 1};
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        const size_t colon = text.find(':', start);
        // The first two parts must end in a colon and the third must not be followed by one, so
        // both "5:3" and "5:3:2024:1" are refused. Empty text fails on the first pass.
        if ((i < 2) == (colon == std::string::npos))
            return false;
        const std::string part = text.substr(start, i < 2 ? colon - start : std::string::npos);
        int v = 0;
        auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), v);
        // A part counts only when the whole of it was read as a number: "12a" stops before the end
        // and becomes 1, as do an empty part and one too large for an int.
        parts[i] = ec == std::errc() && ptr == part.data() + part.size() ? v : 1;
        start = colon + 1;
    }
    day = parts[0];
    month = parts[1];
    year = parts[2];
    return true;
}

WFFirebaseInterface::WFFirebaseInterface(Services services, WFFirebaseData settings, DeviceFacts device)
    : services_(services), settings_(settings), device_(std::move(device)) {}

// The data object is kept by pointer, so it must outlive its use here. Calling this again after
// set-up swaps the data object but does not run set-up a second time, because Tick also checks
// setUp_.
void WFFirebaseInterface::Create(WFRemoteConfigDataBase& data) {
    remoteConfig_.dataInstance_ = &data;
    if (settings_.verboseLogging)
        eng::Log::Info("WFFirebaseManager:: Manager: Create");
    creating_ = true;
}

void WFFirebaseInterface::Tick() {
    if (creating_ && !setUp_) {
        creating_ = false;
        FinishSetUp();
    }
}

// The order matters. Remote configuration and queued events go first, then the device event, so
// events logged earlier keep their place ahead of it. Delayed actions come last and can rely on
// everything before them, including the reference id.
void WFFirebaseInterface::FinishSetUp() {
    // Must be set before the steps below: Send would put each flushed event back in the queue, and
    // Flush would never end. SetCustomKey would also drop the reference.
    setUp_ = true;
    remoteConfig_.Create();
    analytics_.Flush();
    if (settings_.triggerHardwareEvent)
        DeviceInfoEvent();
    if (settings_.testCrashlytics) {
        eng::Log::Info("WFFirebaseManager:: Crashlytics: TEST CRASHING NOW!");
        eng::Log::Error("Test Crash! Please Ignore!");
    }
    if (settings_.verboseLogging)
        eng::Log::Info("WFFirebaseManager:: Manager: Finished Setting Up");
    const std::string reference = GetUniqueReferenceId();
    services_.analytics.SetUserProperty("Reference", reference);
    crashlytics_.SetCustomKey("Reference", reference);
    while (!delayedActions_.empty()) {
        // The action leaves the queue before it runs. Since setUp_ is already true, an action that
        // itself calls AddDelayedAction has the new one run at once, ahead of those still waiting
        // here.
        auto action = std::move(delayedActions_.front());
        delayedActions_.pop_front();
        if (action)
            action();
    }
}

// An empty function is accepted in both states: it is skipped here after set-up, and skipped by
// FinishSetUp when it was queued.
void WFFirebaseInterface::AddDelayedAction(std::function<void()> action) {
    if (setUp_) {
        if (action)
            action();
    } else {
        delayedActions_.push_back(std::move(action));
    }
}

// Made on first use and stored, so later calls return the same 32 characters for as long as the
// stored key remains. It does not depend on set-up.
std::string WFFirebaseInterface::GetUniqueReferenceId() {
    if (!services_.prefs.HasKey(kRefIdKey)) {
        constexpr std::string_view kAlphabet = "abcdefghijklmnopqrstuvwxyz0123456789";
        std::string id;
        // The alphabet has 36 characters, so the valid indices are 0 to 35; the upper bound passed
        // to Range has to be exclusive.
        for (int i = 0; i < 32; ++i)
            id +=
                kAlphabet[static_cast<size_t>(services_.random.Range(0, static_cast<int>(kAlphabet.size())))];
        services_.prefs.SetString(kRefIdKey, id);
    }
    return services_.prefs.GetString(kRefIdKey);
}

// Sends the device facts at most once in 30 days, measured from the stored date of the last send.
// When that date is missing its three parts or is no real date, the event goes out and a good date
// replaces it.
void WFFirebaseInterface::DeviceInfoEvent() {
    const eng::DateTime today = services_.clock.Now().Date();
    int day = 0, month = 0, year = 0;
    // The parts are checked before a date is built from them, since the parser lets through values
    // such as day 40.
    if (ParseHardwareEventDate(services_.prefs.GetString(kHardwareKey), day, month, year) &&
        eng::DateTime::IsValidDate(year, month, day)) {
        const eng::DateTime last = eng::DateTime::FromParts(year, month, day);
        // Whole days are compared, because today has its time removed. After a send on 1 March the
        // limit is 31 March: 30 March is still skipped, and 31 March sends again.
        if (last.AddDays(30) > today)
            return;
    }
    analytics_.LogEvent("DeviceInfo",
                        {
                            {"processor_type", device_.processorType},
                            {"graphics_device_name", device_.graphicsDeviceName},
                            {"system_memory_size", int64_t{device_.systemMemoryMb}},
                            {"screen_size", fmt::format("{}x{}", device_.screenWidth, device_.screenHeight)},
                        });
    // Written in the day, month, year order that ParseHardwareEventDate reads; change both
    // together.
    services_.prefs.SetString(kHardwareKey,
                              fmt::format("{}:{}:{}", today.Day(), today.Month(), today.Year()));
}

// Analytics.

void WFFirebaseInterface::WFFirebaseAnalytics::Send(const std::string& name,
                                                    const std::vector<WFAnalyticsParameter>& parameters) {
    // Nothing is filtered while waiting. The useAnalytics setting is tested only after set-up, so
    // with analytics off the queued events are discarded when Flush passes them through here.
    if (!owner_.setUp_) {
        analyticsQueue_.emplace_back(name, parameters);
        return;
    }
    if (owner_.settings_.useAnalytics)
        owner_.services_.analytics.LogEvent(ToRecord(name, parameters));
}

// Each event is moved out before it is sent, oldest first. It relies on setUp_ being true already.
void WFFirebaseInterface::WFFirebaseAnalytics::Flush() {
    while (!analyticsQueue_.empty()) {
        auto [name, parameters] = std::move(analyticsQueue_.front());
        analyticsQueue_.pop_front();
        Send(name, parameters);
    }
}

void WFFirebaseInterface::WFFirebaseAnalytics::LogEvent(const std::string& category,
                                                        const std::string& paramName,
                                                        const std::string& value) {
    Send(category, {{paramName, value}});
}

void WFFirebaseInterface::WFFirebaseAnalytics::LogEvent(const std::string& category,
                                                        const std::string& paramName, int64_t value) {
    Send(category, {{paramName, value}});
}

void WFFirebaseInterface::WFFirebaseAnalytics::LogEvent(const std::string& category,
                                                        const std::vector<WFAnalyticsParameter>& parameters) {
    Send(category, parameters);
}

void WFFirebaseInterface::WFFirebaseAnalytics::LogEarnCurrency(const std::string& currencyName,
                                                               int64_t amount) {
    Send("earn_virtual_currency", {{"virtual_currency_name", currencyName}, {"value", amount}});
}

void WFFirebaseInterface::WFFirebaseAnalytics::LogSpendCurrency(const std::string& currencyName,
                                                                int64_t amount) {
    Send("spend_virtual_currency", {{"virtual_currency_name", currencyName}, {"value", amount}});
}

void WFFirebaseInterface::WFFirebaseAnalytics::LogPaidAdImpression(const std::string& adSource,
                                                                   const std::string& adUnitId,
                                                                   const std::string& currency, double value,
                                                                   int64_t valueMicros, int precision) {
    Send("paid_ad_impression", {{"valuemicros", valueMicros},
                                {"value", value},
                                {"currency", currency},
                                {"precision", int64_t{precision}},
                                {"adunitid", adUnitId},
                                {"network", adSource}});
}

void WFFirebaseInterface::WFFirebaseAnalytics::LogPageView(const std::string& pageName) {
    // Tested here because Send would queue the view instead of dropping it.
    if (owner_.setUp_)
        Send("screen_view", {{"screen_name", pageName}});
}

// Crash reports.

void WFFirebaseInterface::WFFirebaseCrashlytics::LogEvent(const std::string& message) {
    if (owner_.setUp_ && owner_.settings_.useCrashlytics)
        owner_.services_.analytics.CrashLog(message);
}

void WFFirebaseInterface::WFFirebaseCrashlytics::LogException(const std::string& message) {
    if (owner_.setUp_ && owner_.settings_.useCrashlytics)
        owner_.services_.analytics.CrashException(message);
}

void WFFirebaseInterface::WFFirebaseCrashlytics::SetCustomKey(const std::string& key,
                                                              const std::string& value) {
    if (owner_.setUp_ && owner_.settings_.useCrashlytics)
        owner_.services_.analytics.CrashCustomKey(key, value);
}

// Remote configuration.

void WFFirebaseInterface::WFFirebaseRemoteConfig::Create() {
    hasFetched_ = false;
    if (!owner_.settings_.useRemoteConfig)
        return;
    // The callback holds this object's address, so the object must still exist when the fetch
    // reports back.
    owner_.services_.remoteValues.Fetch([this](const RemoteFetchResult& result) {
        using Completion = RemoteFetchResult::Completion;
        using Status = RemoteFetchResult::Status;
        // The completion is only logged. Whether the values are used depends on the status below:
        // every status but Success returns early and leaves hasFetched_ false.
        switch (result.completion) {
        case Completion::Cancelled:
            eng::Log::Info("WFFirebaseManager:: RemoteConfig: Fetch canceled.");
            break;
        case Completion::Faulted:
            eng::Log::Error("WFFirebaseManager:: RemoteConfig: Fetch encountered an error.");
            break;
        case Completion::Completed:
            eng::Log::Info("WFFirebaseManager:: RemoteConfig: Fetch completed successfully!");
            break;
        }
        switch (result.status) {
        case Status::Failure:
            eng::Log::Warning("WFFirebaseManager:: RemoteConfig: Fetch failed for unknown reason");
            return;
        case Status::Throttled:
            eng::Log::Warning("WFFirebaseManager:: RemoteConfig: Fetch throttled until {}",
                              result.throttledUntil);
            return;
        case Status::Pending:
            eng::Log::Info("WFFirebaseManager:: RemoteConfig: Latest Fetch call still pending.");
            return;
        case Status::Success:
            break;
        }
        // The fetched values are active: the game drops its cached values on the main thread,
        // as any service callback runs.
        hasFetched_ = true;
        // Queued after hasFetched_ is set, so a reload that reads through GetValue gets the
        // fetched values. The data object is looked up when the reload runs, so one set in the
        // meantime is the one reloaded.
        auto reload = [this] {
            if (dataInstance_ != nullptr)
                dataInstance_->ReloadData();
        };
        if (owner_.services_.mainThread != nullptr)
            owner_.services_.mainThread->Add(reload);
        else
            reload();
    });
}

// The index is a position in the data object's key list, and the key found there is used for both
// lookups. A key the service has no value for falls back to its default, and a key with no default
// gives an empty value.
RemoteConfigDataFile WFFirebaseInterface::WFFirebaseRemoteConfig::GetValue(int keyIndex) const {
    if (dataInstance_ == nullptr)
        return {};
    const auto& keys = dataInstance_->ConfigKeys();
    // The negative test comes first, because a negative index cast to size_t would turn into a
    // huge number.
    if (keyIndex < 0 || static_cast<size_t>(keyIndex) >= keys.size())
        return {};
    const std::string& key = keys[static_cast<size_t>(keyIndex)];
    if (owner_.setUp_ && hasFetched_)
        if (auto fetched = owner_.services_.remoteValues.Value(key))
            return RemoteConfigDataFile::FromServiceValue(*fetched);
    const auto& defaults = dataInstance_->ConfigDefaults();
    const auto it = defaults.find(key);
    return it == defaults.end() ? RemoteConfigDataFile{} : RemoteConfigDataFile::FromDefault(it->second);
}

} // namespace fq
