/*
 * Plays successive phones of one player against a cloud kept as files in a temporary folder. A
 * test changes the static fields of a save class, saves them, raises the backend's connected event
 * by hand and lets frames or seconds pass; then it compares the statics with the record in that
 * folder. The phones share those statics, so a value other than the starting one on a new phone
 * must have come through the cloud.
 */
#include "engine/storage/record_store.hpp"
#include "sdk/adapters/dummy/dummy_backend_service_platform.hpp"
#include "sdk/core/backend/backend_service_manager.hpp"
#include "sdk/core/identity/user_utils.hpp"
#include "sdk/core/save/save_definition.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "services/cloud_sync/local_cloud_sync.hpp"
#include "support/sdk_test.hpp"

namespace od::sdk {
namespace {

using testing::ElementsAre;
using testing::Pair;

struct TravellingSave {
    static inline int level = 1;
    static inline int volume = 1;
    OD_SAVE_CLASS("Test.TravellingSave", Synced, level, volume);

    // Volume stays on the device: the uploaded record is expected to hold level alone, and a
    // second phone keeps volume 1 although the first had set 3.
    static SaveFieldType SaveFieldTypeOf(std::string_view key) {
        return key == "volume" ? SaveFieldType::Local : SaveFieldType::Synced;
    }
    static inline int restores = 0;
    static void OnRestored() { ++restores; }
};

class SignedInBackend final : public DummyBackendServicePlatform {
public:
    std::string AuthorizationToken() const override { return "secret-token"; }
};

/// Takes every login and never has a user.
class ForgetfulCloud final : public services::LocalCloudSync {
public:
    using LocalCloudSync::LocalCloudSync;
    bool HasUser() const override { return false; }
};

/// One of the player's devices. Only one exists at a time.
class Phone final : public test::SdkTest {
public:
    // The statics return to 1 so that nothing leaks from the previous phone. Settings, platform,
    // cloud and user id go in before CreateSdk, and the fixed id makes successive phones meet the
    // same record.
    explicit Phone(const test::TempDir& cloud, const char* appId = "app") {
        TravellingSave::level = TravellingSave::volume = 1;
        TravellingSave::restores = 0;
        Settings::Get().SDKConfigs.Set("DatabaseAppId", appId);
        SaveClassList::Register<TravellingSave>();
        InstallPlatform<BackendServicePlatformBase, SignedInBackend>(ModuleType::BackendService);
        engine.Install<services::CloudSync, services::LocalCloudSync>(cloud.Path());
        UserUtils::SetUserIdAndPassword("u_1", "");
        CreateSdk();
        RunFrames();
    }

    void Connect(const std::string& address = "") {
        MarketingSDK::BackendServiceManager()->OnConnected.Raise(address, false, true);
        RunFrames(5);
    }
    static void Reach(int level) {
        TravellingSave::level = level;
        SaveManager::SaveClass<TravellingSave>();
    }

    using SdkTest::dataDir, SdkTest::engine, SdkTest::log, SdkTest::Logged, SdkTest::RestartSdk, SdkTest::RunFrames,
        SdkTest::RunSeconds;

private:
    void TestBody() override {}
};

class SaveSyncing : public testing::Test {
protected:
    RecordStore Cloud() const { return {cloud.Path() / "defaultSynced_u_1.db", Settings::Get().Secrets["SaveKey"]}; }
    SavePrefRecord::Entries InCloud() const { return Cloud().All().at(kRecordId).entries; }

    static constexpr const char* kRecordId = "u_1_Test.TravellingSaveSynced_prod";
    test::TempDir cloud;
};

TEST_F(SaveSyncing, ANewDeviceIsRestoredFromWhatTheOldOneUploaded) {
    {
        // The inner scope destroys this phone before the next one resets the statics they share.
        Phone old(cloud);
        TravellingSave::volume = 3;
        old.Reach(7);
        old.Connect();
        old.RunSeconds(1);
        EXPECT_THAT(InCloud(), ElementsAre(Pair("level", "7")));
        EXPECT_EQ(TravellingSave::restores, 0);
        EXPECT_EQ(old.Logged("secret-token"), 0);
    }
    Phone fresh(cloud);
    fresh.Connect();
    EXPECT_EQ(TravellingSave::level, 7);
    EXPECT_EQ(TravellingSave::volume, 1);
    EXPECT_EQ(TravellingSave::restores, 1);

    // From now on the device's own values lead.
    fresh.RestartSdk();
    fresh.RunFrames();
    // The cloud still holds 7 here; its change to 8 with restores left at 1 shows that the older
    // value was not loaded again.
    fresh.Reach(8);
    fresh.Connect();
    fresh.RunSeconds(1);
    EXPECT_THAT(InCloud(), ElementsAre(Pair("level", "8")));
    EXPECT_EQ(TravellingSave::restores, 1);
}

TEST_F(SaveSyncing, ChangesTravelInBurstsOrAtOnceOnFocusLoss) {
    Phone phone(cloud);
    phone.Connect();
    phone.RunSeconds(10);
    phone.Reach(2);
    // After 50 seconds the cloud still holds 1 and after 60 it holds 2, so the upload has to fall
    // between those moments.
    phone.RunSeconds(50);
    EXPECT_EQ(InCloud().at("level"), "1");
    phone.RunSeconds(10);
    EXPECT_EQ(InCloud().at("level"), "2");

    phone.Reach(3);
    // Five frames are far less than the wait above, so the loss of focus itself must push the
    // change out.
    phone.engine.SetFocus(false);
    phone.RunFrames(5);
    EXPECT_EQ(InCloud().at("level"), "3");
}

TEST_F(SaveSyncing, ARecordReplacedInTheCloudIsTakenOverAndADeletedOneCostsNothing) {
    Phone phone(cloud);
    phone.Connect();
    phone.RunSeconds(1);
    // Removing first makes the merge create a new record instead of adding to the phone's own.
    Cloud().Remove(kRecordId);
    Cloud().Merge(kRecordId, {"support", {{"level", "40"}}});
    phone.RunSeconds(1);
    EXPECT_EQ(TravellingSave::level, 40);
    EXPECT_EQ(TravellingSave::restores, 1);

    // A vanished record is logged once as an error, while the loaded 40 stays and local saving
    // goes on working.
    Cloud().Remove(kRecordId);
    phone.RunSeconds(1);
    EXPECT_EQ(phone.log.TakeErrors("synced file is null. Class : Test.TravellingSaveSynced"), 1);
    EXPECT_EQ(TravellingSave::level, 40);
    EXPECT_TRUE(SaveManager::SaveClass<TravellingSave>());
}

TEST_F(SaveSyncing, WithoutAnAppIdOnlyAnotherServerAddressHasAnEffect) {
    Phone phone(cloud, "");
    Scope scope;
    int loads = 0;
    scope.Listen(SaveManager::OnAllClassesLoaded, [&] { ++loads; });
    // An empty app id keeps the cloud folder empty throughout; the single load comes from the
    // changed address in the second connect.
    phone.Connect();
    EXPECT_EQ(loads, 0);
    phone.Connect("https://elsewhere.example");
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(std::filesystem::is_empty(cloud.Path()));
}

TEST_F(SaveSyncing, ALoginThatYieldsNoUserIsGivenUpAfterSixTries) {
    Phone phone(cloud);
    phone.engine.Install<services::CloudSync, ForgetfulCloud>(cloud.Path());
    phone.Connect();
    // Forty large steps run past the last retry, so a seventh attempt would show up in the count
    // below.
    for (int step = 0; step < 40; ++step) phone.engine.RunFrame(20, false);
    EXPECT_EQ(phone.log.TakeErrors("Logging in again"), 6);
    EXPECT_EQ(phone.log.TakeErrors("exhausted"), 1);
    EXPECT_TRUE(SaveManager::SaveClass<TravellingSave>());
}

}  // namespace
}  // namespace od::sdk
