/*
 * Checks that saves in the old text and file forms are read with their quirks, and moved once into
 * the database of the SDK. The LegacyText tests call the serializer and deserializer directly. The
 * LegacySave tests put old data into the preferences or the data folder, call StartGame to play a
 * restart, and look at the fields, at what remains in the old place and at what was logged. The
 * save classes keep their values in static members, which outlive such a restart and even a test.
 */
#include <map>

#include "app/legacy/legacy_save_conversion.hpp"
#include "app/legacy/legacy_save_manager.hpp"
#include "engine/storage/preferences.hpp"
#include "sdk/core/identity/user_utils.hpp"
#include "sdk/core/save/save_definition.hpp"
#include "sdk/core/save/save_notices.hpp"
#include "support/misshapen_file.hpp"
#include "support/read_only_folder.hpp"
#include "support/sdk_test.hpp"

namespace od::legacy {
namespace {

// Green is 0 and Red is 1, so a stored 1 reads as Red.
OD_ENUM(Shade, Green, Red);

struct Crate {
    int count = 1;
    Vec2 area;
    OD_JSON_FIELDS(count, area);
};

struct OldSave {
    static inline std::int64_t Gold = 0;
    static inline std::string Name;
    static inline Shade Kind = Shade::Green;
    static inline std::vector<int> Scores;
    static inline Vec2 Pos;
    static inline std::optional<int> Best;
    OD_LEGACY_SAVE_CLASS("Test.OldSave", Gold, Name, Kind, Scores, Pos, Best);
};

struct FarmSave {
    static inline int Score = 3;
    static inline float Ratio = 0.5f;
    static inline bool IsOpen = false;
    static inline DateTime Opened;
    static inline Shade Kind = Shade::Green;
    static inline std::map<int, Crate> Crates;
    static inline std::vector<int> Rows;
    // Score is kept under the key "Score@2", so a plain "Score" in a text is an unknown key and is
    // skipped.
    OD_SAVE_CLASS("Test.FarmSave", Local, StoredAs("Score@2", Score), Ratio, IsOpen, Opened, Kind, Crates, Rows);
};

struct BarnSave {
    static inline int Hay = 0;
    OD_SAVE_CLASS("Test.BarnSave", Local, Hay);
};

TEST(LegacyText, IsWrittenInItsDialectAndReadWithItsQuirks) {
    // Covers the loose forms the reader accepts: a key without quotes, an enum name in another
    // case, trailing commas, NULL in capitals, unknown fields and raw line breaks inside a string,
    // which are dropped. Gold is odd and above 2^53, so it would change if it passed through a
    // double.
    SaveSystemDeserializer::Deserialize<OldSave>(
        "{ \"Gold\" : 637134336000000001, \"Name\":\"A\\\"\r\n\\b\", Kind:red,\n"
        R"("Scores":[1,-2,],"Pos":{"x":1.5},"Best":NULL,"Unknown":[{}],})");
    // Enum names are written without quotes, the missing y comes out as 0, and the empty Best is
    // left out.
    EXPECT_EQ(SaveSystemSerializer::SerializeType<OldSave>(),
              R"({"Gold":637134336000000001,"Name":"A\"\b","Kind":Red,"Scores":[1,-2],"Pos":{"x":1.5,"y":0}})");

    SaveSystemDeserializer::Deserialize<OldSave>(R"({"Name":"\q\u00e9\ud83c\udf50"})");
    EXPECT_EQ(OldSave::Name, "qé🍐");

    // A quoted value that does not fit a number or a flag leaves the field as it was, so Ratio
    // stays 0.5 and IsOpen false. Opened is 637134336000000000 plus 2^62, and reading drops that
    // high bit. The crate gives no count and keeps its default of 1.
    SaveSystemDeserializer::Deserialize<FarmSave>(R"({"Score":9,"Ratio":"abc","IsOpen":"true","Kind":1,
        "Opened":"5248820354427387904","Crates":{"5":{"area":{"y":2}}}})");
    EXPECT_EQ(SaveSystemSerializer::SerializeType<FarmSave>(),
              R"({"Score@2":3,"Ratio":0.5,"IsOpen":false,"Opened":"637134336000000000","Kind":Red,)"
              R"("Crates":{"5":{"count":1,"area":{"x":0,"y":2}}},"Rows":[]})");
}

TEST(LegacyText, IsRefusedWhenBrokenOrSenseless) {
    const std::string whole = R"({"Ratio":1,"Rows":[1,2],"Name":"a\u0041"})";
    // The 100,000 open brackets must end in a DataError too, not in an exhausted stack.
    std::vector<std::string> texts = {"garbage",
                                      "[1]",
                                      "{}{}",
                                      R"({"Rows":[1}})",
                                      R"({"Ratio"})",
                                      "{\"a\":" + std::string(100'000, '['),
                                      R"({"Kind":Purple})",
                                      R"({"Opened":"today"})",
                                      R"({"Crates":{"five":{}}})",
                                      R"({"Rows":[1,x]})"};
    // Adds every cut-off beginning of a valid text, from the empty one to the one lacking only the
    // last brace.
    for (std::size_t length = 0; length < whole.size(); ++length) texts.push_back(whole.substr(0, length));
    for (const std::string& text : texts) {
        EXPECT_THROW(SaveSystemDeserializer::Deserialize<FarmSave>(text), DataError) << text.substr(0, 50);
    }
}

class LegacySave : public test::SdkTest {
protected:
    LegacySave() {
        sdk::SaveClassList::Register<FarmSave>();
        sdk::SaveClassList::Register<BarnSave>();
    }

    // Plays a restart within one process. The old nodes go first, with frames run so that their
    // removal takes effect. The static fields are then set back by hand, or a value left over in
    // memory would look like one that was loaded. The conversion is added before the SDK is
    // created.
    void StartGame() {
        root.DestroyChildren();
        RunFrames();
        FarmSave::Score = 3;
        FarmSave::IsOpen = false;
        BarnSave::Hay = 0;
        root.AddChild("Conversion").Add<LegacySaveConversion>();
        CreateSdk();
    }

    Preferences& preferences = Use<Preferences>();
};

TEST_F(LegacySave, IsConvertedOnceOnTopOfWhatIsStored) {
    StartGame();
    FarmSave::IsOpen = true;
    sdk::SaveManager::SaveAllClasses();
    // The old text holds only the score, so IsOpen must come through from the database untouched.
    preferences.SetString("Test.FarmSave", R"({"Score@2":250})");
    StartGame();
    EXPECT_FALSE(Preferences().HasKey("Test.FarmSave"));
    // The old text is gone by now, so the values below can only come from the database.
    StartGame();
    EXPECT_EQ(FarmSave::Score, 250);
    EXPECT_TRUE(FarmSave::IsOpen);
}

TEST_F(LegacySave, AnUnreadableTextIsSetAsideOnceAndChangesNothingWhileTheOthersConvert) {
    const std::string unreadable = R"({"Score@2":250,"Kind":Purple})";
    preferences.SetString("Test.FarmSave", unreadable);
    preferences.SetString("Test.BarnSave", R"({"Hay":4})");
    StartGame();
    EXPECT_EQ(log.TakeErrors("Purple"), 1);
    // The 250 stands before the bad Kind in the text, so a reader that filled the fields as it
    // went would leave it here.
    EXPECT_EQ(FarmSave::Score, 3);
    EXPECT_EQ(BarnSave::Hay, 4);
    EXPECT_FALSE(Preferences().HasKey("Test.FarmSave"));
    EXPECT_EQ(Preferences().GetString("Test.FarmSave.unreadable"), unreadable);
    // The text set aside is not tried again, so a second start logs nothing.
    StartGame();
    EXPECT_EQ(log.TakeErrors(), 0);
}

TEST_F(LegacySave, DamagedFilesAreSetAsideOnceAndTheOtherMethodIsNotLookedAt) {
    // With the file method recorded as the last one, the text in the preferences is not read: Hay
    // stays 0 and the key remains.
    LegacyStorage::SetLastSaveMethodType(SaveMethodType::File);
    preferences.SetString("Test.BarnSave", R"({"Hay":4})");
    std::string aside = "Test.FarmSave.bin.unreadable";
    int number = 1;
    // The literals are split after the escapes because A is a hex digit and would be read as part
    // of the escape.
    for (const std::string bytes : {"", "\xFF\xFF\xFF\xFF\xFF\x01",
                                    "\x7F"
                                    "AAAA",
                                    "\x04"
                                    "AAAA"}) {
        dataDir.Write("Test.FarmSave.bin", bytes);
        StartGame();
        EXPECT_EQ(log.TakeErrors("cannot be deciphered"), 1);
        EXPECT_FALSE(std::filesystem::exists(dataDir.Path() / "Test.FarmSave.bin"));
        EXPECT_TRUE(dataDir.Read(aside) == bytes) << aside;
        // The first name has no number and the next ones end in -2, -3 and -4. The second sample,
        // 6 bytes against 0, 5 and 5, lands in -2, the name the notice gives below.
        aside = fmt::format("Test.FarmSave.bin.unreadable-{}", ++number);
    }
    StartGame();
    EXPECT_EQ(log.TakeErrors(), 0);
    EXPECT_EQ(BarnSave::Hay, 0);
    EXPECT_TRUE(preferences.HasKey("Test.BarnSave"));
    // Of the saves set aside, the notice names the one that holds the most.
    EXPECT_THAT(Use<sdk::SaveNotices>().Reported(),
                testing::ElementsAre(
                    sdk::SaveNotice{sdk::SaveTrouble::SetAside, dataDir.Path() / "Test.FarmSave.bin.unreadable-2"}));
}

TEST_F(LegacySave, AFileWhoseMethodWasLostWithThePreferencesIsConvertedIntoNoOlderDatabase) {
    // The file form, with no preferences left to say so: damaged preferences are set aside whole.
    LegacyStorage::SaveSaveFile("Test.FarmSave", R"({"Score@2":55555})");
    StartGame();
    EXPECT_EQ(FarmSave::Score, 55555);
    EXPECT_FALSE(std::filesystem::exists(dataDir.Path() / "Test.FarmSave.bin"));
    StartGame();
    EXPECT_EQ(FarmSave::Score, 55555);
}

TEST_F(LegacySave, AFileWhoseMethodWasLostIsLeftAloneOnceTheDatabaseHoldsTheClass) {
    StartGame();
    FarmSave::Score = 7;
    sdk::SaveManager::SaveAllClasses();
    // What an old switch to the preference form left, older than what was saved since.
    LegacyStorage::SaveSaveFile("Test.FarmSave", R"({"Score@2":55555})");
    StartGame();
    EXPECT_EQ(FarmSave::Score, 7);
    // The file is neither converted nor removed, only mentioned in the log.
    EXPECT_TRUE(std::filesystem::exists(dataDir.Path() / "Test.FarmSave.bin"));
    EXPECT_EQ(Logged("An old save of Test.FarmSave lies in Test.FarmSave.bin, and is left unread"), 1);
}

TEST_F(LegacySave, AnOldFileThatIsNoFileOrTooLargeIsSetAsideUnread) {
    LegacyStorage::SetLastSaveMethodType(SaveMethodType::File);
    const std::filesystem::path file = dataDir.Path() / "Test.FarmSave.bin";
    for (const test::Misshapen& shape : test::MisshapenShapes()) {
        SCOPED_TRACE(shape.kind);
        shape.make(file);
        StartGame();
        EXPECT_EQ(log.TakeErrors(shape.kind), 1);
        // Asks about the entry itself, since exists on a path follows links and would call a
        // dangling one absent.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file)));
        // Removes folders as well as files, and frees the name so that the next shape does not get
        // a numbered one.
        std::filesystem::remove_all(file.string() + ".unreadable");
    }
}

TEST_F(LegacySave, OfTwoClassesSetAsideTheNoticeNamesTheLarger) {
    LegacyStorage::SetLastSaveMethodType(SaveMethodType::File);
    // Five bytes here against 201 for the other class, which is why the notice names that one.
    dataDir.Write("Test.FarmSave.bin", std::string("\x04") + "AAAA");
    dataDir.Write("Test.BarnSave.bin", "\x7F" + std::string(200, 'A'));
    StartGame();
    EXPECT_EQ(log.TakeErrors("cannot be deciphered"), 2);
    EXPECT_THAT(Use<sdk::SaveNotices>().Reported(),
                testing::ElementsAre(
                    sdk::SaveNotice{sdk::SaveTrouble::SetAside, dataDir.Path() / "Test.BarnSave.bin.unreadable"}));
}

TEST_F(LegacySave, IsKeptUntilTheDatabaseHoldsIt) {
    // A file without permissions takes the place of the database, so that it cannot be opened and
    // nothing can be stored.
    const auto obstacle = dataDir.Path() / "saves" / ("default_" + sdk::UserUtils::ConstantUserId() + ".db");
    dataDir.Write(obstacle, "");
    std::filesystem::permissions(obstacle, std::filesystem::perms::none);
    // Root may open a file whatever its permissions, which would defeat the obstacle.
    test::ReadOnlyFolder::WithoutRootsOverride();
    preferences.SetString("Test.BarnSave", R"({"Hay":4})");
    StartGame();
    EXPECT_GT(log.TakeErrors(), 0);
    // The old text is the only copy until the database has taken it, so it must still be here.
    EXPECT_TRUE(preferences.HasKey("Test.BarnSave"));

    std::filesystem::remove(obstacle);
    StartGame();
    log.TakeErrors("Attempted to write");
    EXPECT_EQ(BarnSave::Hay, 4);
    EXPECT_FALSE(preferences.HasKey("Test.BarnSave"));
}

TEST_F(LegacySave, TheOldManagerMovesItsClassesToANewMethodAndResetsThem) {
    LegacySaveManager::Register<OldSave>();
    OldSave::Gold = 10;
    // Caches 10 as the default of Gold, which is the value the reset at the end returns to, not
    // the 0 of the declaration.
    LegacySaveManager::CacheSaveClassDefaults();
    const std::string name(300, 'n');
    preferences.SetString("Test.OldSave", R"({"Gold":120,"Name":")" + name + "\"}");
    // The text lies in the preferences and the settings ask for files, so starting the manager has
    // to move it.
    auto& manager = root.Add<LegacySaveManager>(LegacySaveSettings{SaveMethodType::File, sdk::AutoSaveMode::Focus});
    RunFrames();
    const auto stored = [] { return LegacyStorage::Load("Test.OldSave"); };
    EXPECT_EQ(LegacyStorage::GetLastSaveMethodType(), SaveMethodType::File);
    EXPECT_THAT(stored(), testing::HasSubstr(name));

    OldSave::Gold = 121;
    // In Focus mode a pause does not save, so the file still holds 120. Losing the focus writes
    // 121.
    engine.SetPaused(true);
    EXPECT_THAT(stored(), testing::HasSubstr("120"));
    engine.SetFocus(false);
    EXPECT_THAT(stored(), testing::HasSubstr("121"));

    manager.DeleteAllSaveClasses();
    EXPECT_EQ(stored(), "");
    EXPECT_EQ(OldSave::Gold, 10);
}

}  // namespace
}  // namespace od::legacy
