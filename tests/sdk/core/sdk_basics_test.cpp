/*
 * Checks the groundwork that the rest of the SDK stands on: log filtering, settings patches, the
 * installed modules, the choice of a platform per module and the queue to the main thread. The
 * tests work on shared objects reached through Settings::Get and Use, so each puts the state it
 * relies on in place before the call it checks. Several results are read from the captured log
 * instead of a return value.
 */
#include <thread>

#include "engine/core/assets.hpp"
#include "engine/core/data.hpp"
#include "engine/storage/files.hpp"
#include "sdk/core/modules/platforms.hpp"
#include "sdk/core/sdk_log.hpp"
#include "sdk/core/settings.hpp"
#include "sdk/core/vireo_main_thread_dispatcher.hpp"
#include "services/device/linux_device.hpp"
#include "support/engine_test.hpp"

namespace od::sdk {
namespace {

using SdkBasics = test::EngineTest;
using testing::HasSubstr;
using testing::Not;

void Patch(std::string_view json) {
    Settings::Patch(Data::Parse(json, "patch"));
}

TEST_F(SdkBasics, LogComparesLevelsAsNumbers) {
    Settings::Get().InstallerStore.clear();  // the device names no store, which makes a development build
    SDKLog::SetLogLevel(static_cast<LogLevel>(3), false);
    SDKLog::Info("hidden");
    SDKLog::Warning("shown", "Tag");
    // The pattern has to match the whole log, so the hidden info line would break it if it got
    // through.
    EXPECT_THAT(log.Text(), testing::MatchesRegex(R"(\[Qorvane-WARNING\] \[Fr:..:..:..\] shown \| Tag.)"));
}

TEST_F(SdkBasics, LogHoldsAStoreBuildAtErrorUnlessForced) {
    struct StoreDevice : services::LinuxDevice {
        std::string InstallerName() const override { return "com.android.vending"; }
    };
    engine.Install<services::Device, StoreDevice>();
    // An empty store name is filled in from the device, so the class above turns this into a store
    // build; without force, Debug is then raised to Error.
    Settings::Get().InstallerStore.clear();
    SDKLog::SetLogLevel(LogLevel::Debug, false);
    EXPECT_EQ(SDKLog::Level(), LogLevel::Error);
    SDKLog::SetLogLevel(LogLevel::Debug, true);
    EXPECT_EQ(SDKLog::Level(), LogLevel::Debug);
}

TEST_F(SdkBasics, SettingsTakeAPatchWholeOrNotAtAll) {
    Patch(R"({"LogLevel": "Debug", "Endpoints": {"CONFIG_URL": "http://a", "KinesisURL": null}})");
    // LogLevel 0 would be acceptable on its own, but the number 7 is no URL. The level staying at
    // Debug shows that nothing of a failing patch is kept.
    EXPECT_THROW(Patch(R"({"LogLevel": 0, "Endpoints": {"CONFIG_URL": 7}})"), DataError);

    const Settings& settings = Settings::Get();
    EXPECT_EQ(settings.LogLevel, LogLevel::Debug);
    EXPECT_EQ(settings.Endpoints["CONFIG_URL"], "http://a");
    EXPECT_EQ(settings.Endpoints["KinesisURL"], "");
    EXPECT_EQ(settings.SelectedQorvaneBackendServerName, "prod");
    // A misspelt key throws, whereas a known key that was patched with null reads as an empty
    // string.
    EXPECT_THROW(settings.Endpoints["CONFIG_URI"], std::logic_error);
}

TEST_F(SdkBasics, TheExampleSettingsInstallEveryModule) {
    Patch(ReadFile(std::filesystem::canonical(AssetsDir()).parent_path() / "config/all-modules.json").value());
    for (const Data& info : Data::Load("ProductionPackageInfo")["moduleInfos"].Items()) {
        EXPECT_TRUE(Use<InstalledModules>().HasBundle(info["packageBundle"].As<std::string>()));
    }
    EXPECT_THAT(log.Text(), Not(HasSubstr("no module of this build")));
}

struct Sink {
    using Argument = int;
    explicit Sink(int value) : number(value) {}
    virtual ~Sink() = default;
    int number;
};

// The number tells both which class was built and what it was given: SinkOf<30> made with 1 holds
// 31.
template <int Id>
struct SinkOf : Sink {
    explicit SinkOf(int value) : Sink(Id + value) {}
};

TEST_F(SdkBasics, PlatformsComeOnlyFromModulesThatAreSwitchedOn) {
    Settings::Get().modules = {{false, ModuleType::Analytic, {"com.qorvane.marketingsdk.facebookanalytics"}},
                               {true, ModuleType::Analytic, {"com.qorvane.marketingsdk.gameanalytics", "unknown"}},
                               {true, ModuleType::Analytic, {"com.qorvane.marketingsdk.qorvmetrics"}}};
    auto& sinks = Use<Platforms<Sink>>();
    // The sinks are added in another order than the modules are listed. The result 31 below shows
    // that the settings' order decides and that the switched-off module, which would give 11, is
    // passed over.
    sinks.Add<SinkOf<10>>("off", "com.qorvane.marketingsdk.facebookanalytics");
    sinks.Add<SinkOf<20>>("second", "com.qorvane.marketingsdk.qorvmetrics");
    sinks.Add<SinkOf<30>>("first", "com.qorvane.marketingsdk.gameanalytics");

    EXPECT_EQ((CreatePlatform<Sink, SinkOf<0>>(ModuleType::Analytic, 1)->number), 31);
    // No module serves Ad, so the fallback SinkOf<0> is built and holds 0 + 1.
    EXPECT_EQ((CreatePlatform<Sink, SinkOf<0>>(ModuleType::Ad, 1)->number), 1);
    EXPECT_EQ(sinks.GetModuleClassType(ModuleType::Analytic, "Qorvmetrics")->name, "second");
    EXPECT_EQ(sinks.GetModuleClassTypes(ModuleType::Analytic).size(), 2);
    EXPECT_TRUE(sinks.GetModuleClassTypes(ModuleType::Ad).empty());
    EXPECT_THAT(log.Text(), HasSubstr("\"unknown\""));
}

TEST_F(SdkBasics, DispatcherRunsAWorkersActionsInOrderWithinOneFrame) {
    using Dispatcher = VireoMainThreadDispatcher;
    Dispatcher::Create();
    std::string order;
    std::future<void> failure;
    // Joining the worker before the frame runs puts all its actions in the queue first and lets
    // order be read without a race.
    std::jthread([&] {
        Dispatcher::Enqueue([&] {
            order += 'a';
            // Queued while the first action runs, this lands behind b, yet it must still run in
            // the same frame.
            Dispatcher::Enqueue([&] { order += 'c'; });
        });
        // The exception ends up in the future and not in the frame, so b and c still run after it.
        failure = Dispatcher::EnqueueAsync([] { throw std::runtime_error("bruised"); });
        Dispatcher::Enqueue([&] { order += 'b'; });
    }).join();

    EXPECT_EQ(order, "");
    RunFrames();
    ASSERT_EQ(order, "abc");
    EXPECT_THROW(failure.get(), std::runtime_error);
}

}  // namespace
}  // namespace od::sdk
