/*
 * Checks where a player's id, password, country and install store come from, and which source wins
 * when they disagree. The id is kept enciphered in the preferences and in static save fields, and
 * the names of the save databases carry it as well. Tests put these places into a chosen state,
 * then ask the static helpers, whose answers depend on what was planted beforehand. The last tests
 * cover the key-value store, the cipher and the text helpers underneath.
 */
#include "engine/storage/preferences.hpp"
#include "engine/storage/record_store.hpp"
#include "sdk/core/identity/cloud_key_value_storage.hpp"
#include "sdk/core/identity/device_utils.hpp"
#include "sdk/core/identity/security_utils.hpp"
#include "sdk/core/identity/user_utils.hpp"
#include "sdk/core/identity/utils.hpp"
#include "sdk/core/save/save_manager.hpp"
#include "services/device/linux_device.hpp"
#include "support/loopback_server.hpp"
#include "support/poll.hpp"
#include "support/sdk_test.hpp"

namespace od::sdk {
namespace {

using Cloud = CloudKeyValueStorageController;
using testing::ElementsAre;
using testing::MatchesRegex;

class Identity : public test::SdkTest {
protected:
    // Uses the key that the stored id is read with, so a test can plant an id in the preferences
    // as if an earlier run had saved it.
    static std::string Enciphered(std::string_view id) {
        return SecurityUtils::Encrypt(id, Settings::Get().Secrets["UserIdHash"]);
    }

    Preferences& preferences = Use<Preferences>();
};

TEST_F(Identity, AFreshInstallMakesItsIdAndPasswordOnceAndSavesThem) {
    root.AddChild("SaveManager").Add<SaveManager>();
    const std::string id = UserUtils::ConstantUserId();
    // Clearing the flag and loading it again shows that it was written to storage, not merely set
    // in memory.
    UserUtilsSave::IsCheckedUserId = false;
    SaveManager::LoadClass<UserUtilsSave>();
    EXPECT_TRUE(UserUtilsSave::IsCheckedUserId);
    // This is the shape of a random version 4 UUID: the third group starts with 4 and the fourth
    // with 8, 9, a or b.
    EXPECT_THAT(id, MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_EQ(UserUtils::UserId(), id);

    const std::string password = UserUtils::UserPassword();
    // The lower-case range stops at x, so a password holding y or z would fail here.
    EXPECT_THAT(password, MatchesRegex("[0-9a-xA-Z]{24}"));
    // With the cloud copy gone, the password has to come from the save field, and reading it also
    // puts the enciphered copy back into the cloud store.
    Cloud::Remove("UserPassword");
    EXPECT_EQ(UserUtils::UserPassword(), password);
    EXPECT_EQ(Cloud::GetString("UserPassword"), UserUtilsSave::EncryptedUserPassword);
    EXPECT_THAT(dataDir.Read("preferences.json") + log.Text(), testing::Not(testing::HasSubstr(password)));
}

TEST_F(Identity, AfterAReinstallATemporaryIdIsReportedUntilTheCheck) {
    // An id in the preferences with no save data beside it is what a reinstall leaves behind.
    // Until the check has run, a temporary id is given out, and it has to stay the same from call
    // to call.
    preferences.SetString("UserId", Enciphered("veteran"));
    CreateSdk();
    int changes = 0;
    scope.Listen(UserUtils::OnUserIdChangedTempToConstant, [&] { ++changes; });
    EXPECT_NE(UserUtils::UserId(), "veteran");
    EXPECT_EQ(UserUtils::UserId(), UserUtils::UserId());
    UserUtils::CheckUserId();
    // The second check finds nothing left to change, so the event is raised once.
    UserUtils::CheckUserId();
    EXPECT_EQ(UserUtils::UserId(), "veteran");
    EXPECT_EQ(changes, 1);
}

TEST_F(Identity, AnIdWhoseSavesWereOnThisDeviceIsTakenAsCheckedWhenItsRecordIsLost) {
    preferences.SetString("UserId", Enciphered("keeper"));
    // The temporary store is closed again at once and leaves a database whose name contains the
    // id: default_keeper.db belongs to keeper. The file has to exist before the SDK starts, as it
    // is what marks the id as already in use on this device.
    RecordStore(dataDir.Path() / "saves/default_keeper.db", Settings::Get().Secrets["SaveKey"]);
    CreateSdk();
    EXPECT_EQ(UserUtils::UserId(), "keeper");
    EXPECT_TRUE(UserUtilsSave::IsCheckedUserId);
}

TEST_F(Identity, ADamagedIdFallsBackToTheSeedThenTheOnlyDatabaseThenANewOne) {
    // Plants a damaged id and a seed, then asks twice. Both calls have to agree and only one error
    // may be logged between them. The damaged text stays in the preferences, so recovery does not
    // overwrite it.
    const auto recoverFrom = [&](const std::string& damaged, const std::string& seed) {
        preferences.SetString("UserId", damaged);
        UserUtilsSave::EncryptedUserId = seed;
        const std::string id = UserUtils::ConstantUserId();
        EXPECT_EQ(UserUtils::ConstantUserId(), id);
        EXPECT_EQ(log.TakeErrors("cannot be deciphered"), 1);
        EXPECT_THAT(dataDir.Read("preferences.json"), testing::HasSubstr(damaged));
        return id;
    };
    dataDir.Write("saves/default_only.db", "");
    // The ending rules this file out as a candidate, which leaves default_only.db as the single
    // database to take an id from.
    dataDir.Write("saves/default_other.db.unreadable", "");
    EXPECT_EQ(recoverFrom("garbage!", Enciphered("seeded")), "seeded");
    // This text deciphers correctly, but a path is refused as an id. The seed is empty, so the one
    // database decides.
    EXPECT_EQ(recoverFrom(Enciphered("../escape"), ""), "only");
    // Two databases leave no clear owner, so a new id is made: 32 hexadecimal digits and 4 hyphens
    // give 36 characters.
    dataDir.Write("saves/default_second.db", "");
    EXPECT_EQ(recoverFrom("AAAAAAAAAAA=", "").size(), 36u);
}

TEST_F(Identity, TheLocationIsAskedOnceForAllCallersAndAgainAfterAFailure) {
    test::LoopbackServer server;
    Settings::Get().Endpoints.Set("LocationQueryURL", server.Url("/gdpr"));
    const auto askTwice = [&](int status, const char* body) {
        server.Answer("/gdpr", {status, body});
        std::vector<std::string> answers;
        const auto note = [&](bool gdpr, const std::string& code) {
            answers.push_back(fmt::format("{} {}", gdpr, code));
        };
        // Both calls are made before a frame runs, so the second joins the request of the first.
        // One answer from the server has to reach both callbacks.
        UserUtils::RequestLocationInfo(note);
        UserUtils::RequestLocationInfo(note);
        test::PollUntil([&] { return !answers.empty(); }, 20, [&] { RunFrames(); });
        return answers;
    };
    constexpr const char* kGermany = R"({"gdpr_applies": true, "country_code": "DE"})";
    // The body is good, but the status alone makes this a failure. A failure answers false with an
    // empty code and is not remembered, so the next call asks again.
    EXPECT_THAT(askTwice(500, kGermany), ElementsAre("false ", "false "));
    EXPECT_THAT(askTwice(200, ""), ElementsAre("false ", "false "));
    EXPECT_THAT(askTwice(200, "<html>"), ElementsAre("false ", "false "));
    EXPECT_EQ(log.TakeErrors("StartRequestLocationInfo"), 1);
    EXPECT_EQ(UserUtils::CountryCode(), "");
    EXPECT_THAT(askTwice(200, kGermany), ElementsAre("true DE", "true DE"));
    EXPECT_THAT(askTwice(500, ""), ElementsAre("true DE", "true DE"));
    // Five rounds make four requests: three failures and one success. The last round is answered
    // from memory, so its status 500 is never seen.
    EXPECT_EQ(server.Requests().size(), 4u);
}

TEST_F(Identity, OnlyAKnownStoreMakesALiveBuild) {
    struct Phone final : services::LinuxDevice {
        // Throws while no installer is set. The store name then comes out empty and one error is
        // logged.
        std::string InstallerName() const override { return installer.value(); }
        std::optional<std::string> installer;
    };
    auto& phone = engine.Install<services::Device, Phone>();
    Settings::Get().InstallerStore.clear();  // as on a phone, the device names the store
    EXPECT_EQ(DeviceUtils::StoreName(), "");
    EXPECT_EQ(log.TakeErrors("GetInstalledStoreName"), 1);
    phone.installer = "com.amazon.venezia";
    EXPECT_EQ(DeviceUtils::StoreName(), "AmazonAppStore");
    EXPECT_TRUE(DeviceUtils::IsAppLive());
    for (const char* store : {"TestFlight", "Unknown", "Beta"}) {
        // The kept name outranks the one the device reports: changing this field alone ends the
        // live state that was just confirmed.
        DeviceUtilsSave::OldStoreName = store;
        EXPECT_FALSE(DeviceUtils::IsAppLive()) << store;
    }
}

TEST_F(Identity, TheSettingsStoreOutranksWhatAnEarlierBuildKept) {
    DeviceUtilsSave::OldStoreName = DeviceUtilsSave::StoreName = "Unknown";
    for (const auto& [store, live] : {std::pair{"GooglePlay", true}, {"TestFlight", false}}) {
        // Doubled braces are how fmt writes a literal brace. The patched store has to win over
        // both save fields, which hold Unknown.
        Settings::Patch(Data::Parse(fmt::format(R"({{"InstallerStore": "{}"}})", store), "settings"));
        EXPECT_EQ(DeviceUtils::StoreName(), store);
        EXPECT_EQ(DeviceUtils::IsAppLive(), live) << store;
    }
    // A store name that is not known is rejected when the settings are read, not quietly taken as
    // a build that is not live.
    EXPECT_THROW(Settings::Patch(Data::Parse(R"({"InstallerStore": "Beta"})", "settings")), DataError);
}

TEST_F(Identity, BothCloudStoresKeepTypedValuesUnderShortKeys) {
    // The preferences under the store are shared: a key of someone else's stays, and one that an earlier build wrote
    // through the store counts as the store's once it is read.
    preferences.SetString("theirs", "kept");
    preferences.SetString("UserId", "earlier");
    for (const bool hasBackend : {false, true}) {
        Settings::Get().modules.push_back({hasBackend, ModuleType::BackendService, {"com.qorvane.BackendCore"}});
        // The reset follows the change to the modules, so that each round starts with a newly
        // chosen store.
        Cloud::Reset();
        EXPECT_TRUE(Cloud::GetBool("flag", true));
        // The key has 16 characters, the longest that is accepted; the 17 of seventeen_letters
        // throw further down. The value, 1099511627776, does not fit in 32 bits, so a narrowing on
        // the way would show.
        Cloud::SetLong("sixteen_letters_", 1LL << 40);
        Cloud::SetFloat("float", 0.1f);
        Cloud::SetBool("flag", false);
        EXPECT_EQ(Cloud::GetLong("sixteen_letters_"), 1LL << 40);
        EXPECT_EQ(Cloud::GetFloat("float"), 0.1f);
        // Values are kept as text whatever their type: false becomes 0, and the float is written
        // in its short form.
        std::map<std::string, std::string> expected{
            {"flag", "0"}, {"float", "0.1"}, {"sixteen_letters_", "1099511627776"}};
        if (!hasBackend) {
            EXPECT_EQ(Cloud::GetString("UserId"), "earlier");
            expected.emplace("UserId", "earlier");
        }
        EXPECT_EQ(Cloud::GetAll(), expected) << hasBackend;
        Cloud::RemoveAll();
        EXPECT_TRUE(Cloud::GetBool("flag", true)) << hasBackend;
        EXPECT_EQ(Cloud::GetAll(), (std::map<std::string, std::string>{})) << hasBackend;
    }
    EXPECT_EQ(preferences.GetString("theirs"), "kept");
    EXPECT_FALSE(preferences.HasKey("UserId"));
    EXPECT_THROW(Cloud::SetString("seventeen_letters", ""), ExceededMaxLenghtException);
    EXPECT_EQ(log.TakeErrors("IsValidKey"), 1);
}

TEST(SecurityUtils, AgreesWithTheOpensslCommand) {
    // printf héllo | openssl enc -des-ede-ecb -K <MD5 of "phrase"> -a
    EXPECT_EQ(SecurityUtils::Encrypt("héllo", "phrase"), "1pDF4newM/s=");
    EXPECT_EQ(SecurityUtils::Decrypt("1pDF4newM/s=", "phrase"), "héllo");
    // A wrong key gives no value at all, not garbled text.
    EXPECT_FALSE(SecurityUtils::Decrypt("1pDF4newM/s=", "another"));
    Settings::Get().Secrets.Set("SecurityKey", "key");
    EXPECT_EQ(SecurityUtils::GenerateToken("ab"), "0f3bf422618459c81956520782ff7278413b8149");
}

TEST(Utils, FormsNamesAndUrlSafeText) {
    // Each capital starts a new word, so HTTP falls apart into single letters. A run of spaces
    // becomes one underscore, a digit stays with the letters before it, and an underscore already
    // in front is not doubled.
    const std::pair<const char*, const char*> names[] = {{"LevelUp", "level_up"}, {"level  up", "level_up"},
                                                         {"HTTP", "h_t_t_p"},     {"my2Items", "my2_items"},
                                                         {"_Foo", "_foo"},        {"", ""}};
    for (const auto& [name, snake] : names) EXPECT_EQ(Utils::ToSnakeCase(name), snake);
    // The text is seven bytes in UTF-8, which plain Base64 writes as w6k+Pz8/eA==. The URL form
    // swaps + for - and / for _, and drops the padding, which decoding has to do without.
    EXPECT_EQ(Utils::EncodeBase64Url("é>???x"), "w6k-Pz8_eA");
    EXPECT_EQ(Utils::DecodeBase64Url("w6k-Pz8_eA"), "é>???x");
}

}  // namespace
}  // namespace od::sdk
