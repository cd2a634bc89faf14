/*
 * Tests the key-value store, its two scrambled files and the localization that keeps its language
 * in it. Each test starts with a loaded scene that installs these services; values go in through
 * store(), reach disk by a save, a quit or a loss of focus, and are checked in the raw files or
 * after Reboot. Synced entries go to cloudData.dat, those marked with SetDontSync to
 * localData.dat. Scrambled turns file bytes into text and back, so a test can read what was
 * written or plant a file of its own.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "common/localization/localization_service.h"
#include "common/register_types.h"
#include "common/storage/encrypted_file_storage.h"
#include "engine/core/build.h"
#include "engine/core/files.h"
#include "engine/core/random.h"
#include "support/test_app.h"

namespace Corvane::Testing {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Lets the scene's JSON pull in the storage bindings by a type name, which StoreOptions has to
// register.
class StoreInstaller : public SceneInstaller {
public:
    void InstallBindings(Container& container) override { StorageInstaller().InstallBindings(container); }
};

// The macro uses the member name as the JSON key, so Spot{3} is written as {"x":3}, and renaming x
// would change the stored form.
struct Spot {
    int x = 0;
    NLOHMANN_DEFINE_TYPE_INTRUSIVE(Spot, x)
};

// Written apart from the game's codec, from the format alone.
std::string Scrambled(std::string text) {
    // Both strings must match pass and mixingText in StoreOptions. XOR undoes itself, so the same
    // call scrambles and restores.
    const std::string pass = "password";
    const std::string mixing = "mix";
    // The pattern repeats every 8 bytes for both strings: byte 8 uses mixing[0] again, not
    // mixing[2], because the index is cut to 8 before it is cut to 3.
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char>(text[i] ^ pass[i % 8] ^ mixing[i % 8 % 3]);
    return text;
}

// The scene supports English and German only, while the text also has a Polish version, so the
// language test can ask for one that is present but not supported.
TestAppOptions StoreOptions() {
    return {.files = {{"Main.json", R"({"type": "Scene", "behaviours": {
                "ApplicationEventManager": {}, "AppEventsInstaller": {"appEventManager": "."},
                "UpdateManager": {}, "UpdateManagerInstaller": {"updateManager": "."}, "StoreInstaller": {},
                "InstallerList": {"installers": [
                    {"type": "SaveCodecInstaller", "config": {"type": "SaveCodecConfig", "pass": "password", "mixingText": "mix"}},
                    {"type": "LocalizationInstaller", "supportedLanguages": ["en_US", "DE"], "localizationStorage": "Texts"}]}}})"},
                      {"Texts.json", R"({"type": "LocalizationStorage", "localizations": [
                {"code": "hit", "textEN_US": "{0:0.#}%\\nmore", "textDE": "{0:0.#} % mehr", "textPL": "wiecej"}]})"}},
            .registerTypes = [](TypeRegistry& types) {
                RegisterCommonTypes(types);
                types.Add<StoreInstaller>();
            }};
}

class StorageTest : public testing::Test {
protected:
    StorageTest() { app.Load("Main"); }

    // Looked up at every call, because a reboot builds the scene anew and a kept reference would
    // belong to the old one.
    static IStorageService& store() { return Scenes::container().Resolve<IStorageService>(); }
    fs::path cloud() { return app.host().dataFolder() / "cloudData.dat"; }
    fs::path local() { return app.host().dataFolder() / "localData.dat"; }

    // The bytes are written after Quit, whose own save would otherwise replace them, and before
    // the scene loads and reads them. No value leaves the file alone, whereas an empty string
    // truncates it to zero bytes.
    void Reboot(const std::optional<std::string>& cloudBytes = {}) {
        app.Quit();
        if (cloudBytes) std::ofstream(cloud(), std::ios::binary) << *cloudBytes;
        app.Reboot();
        app.Load("Main");
    }

    TestApp app{StoreOptions()};
};

TEST_F(StorageTest, TheFilesHoldTheFourEntriesWithTheirKindsAndEscapes) {
    store().SetBool("bool", true);
    store().SetDate("date", std::chrono::sys_days(std::chrono::year(1970) / 1 / 1));
    store().SetFloat("float", 0.1f);
    store().SetInt("int", -5);
    store().SetStringList("list", {"a", "b"});
    store().SetObject("object", Spot{3});
    store().SetString("text", "\"\\\b\f\n\r\t\x01\x7F/é😀");
    store().SetDontSync("mine");
    store().SetInt("mine", 1);
    store().SaveImmiediate();

    // Both files carry the same full sets of kinds, even for keys whose value is in the other
    // file: "mine" is listed in the cloud file and "int" in the local one.
    const std::string sets = R"("__meta_string_lists":["list"],"__objects":["object"],"__ints":["int","mine"]})";
    EXPECT_EQ(Scrambled(Files::Read(local())), R"({"__storage":{"mine":1},)" + sets);
    EXPECT_EQ(Scrambled(Files::Read(cloud())),
              R"({"__storage":{"bool":true,"date":621355968000000000,"float":0.1,"int":-5,"list":["a","b"],)"
              R"("object":"{\"type\":\"Spot\",\"json\":\"{\\\"x\\\":3}\"}",)"
              R"("text":"\"\\\b\f\n\r\t\u0001\u007f/\u00e9\ud83d\ude00"},)" +
                  sets);
}

TEST_F(StorageTest, ValuesComeBackAfterAQuitAndTheFileStopsGrowing) {
    const DateTime date = app.host().wallClock();
    store().SetDate("date", date);
    store().SetFloat("huge", 1e30f);
    // JSON has no number for infinity, so this value needs a form of its own to survive the file.
    store().SetFloat("endless", std::numeric_limits<float>::infinity());
    store().SetStringList("list", {"é"});
    store().SetObject("object", Spot{3});
    store().SetInt("changed", 1);
    // The key changes from int to float, so its int mark has to go, or 1.5 could come back as a
    // whole number.
    store().SetFloat("changed", 1.5f);
    Reboot();
    Reboot();
    // Measured after two rounds of loading and saving, so that a third one shows whether anything
    // is added or escaped again each time.
    const auto size = fs::file_size(cloud());
    Reboot();

    EXPECT_EQ(fs::file_size(cloud()), size);
    EXPECT_EQ(store().GetDate("date"), date);
    EXPECT_EQ(store().GetFloat("huge"), 1e30f);
    EXPECT_TRUE(std::isinf(store().GetFloat("endless")));
    EXPECT_THAT(*store().GetStringList("list"), ElementsAre("é"));
    EXPECT_EQ(store().GetObject<Spot>("object").x, 3);
    EXPECT_EQ(store().GetFloat("changed"), 1.5f);
}

TEST_F(StorageTest, AHandMadeFileLoadsAndReadsConvert) {
    Reboot(Scrambled(R"({ "__storage": {"n": 12, "half": 2.5, "exp": 1E3, "yes": true, "digits": "7", "word": "x",
        "big": 9000000000, "none": null, "list": ["a", 1, "b"]}, "__meta_string_lists": ["list"], "__ints": ["n", "none"]})"));
    EXPECT_EQ(store().GetString("n"), "12");
    EXPECT_EQ(store().GetInt("half"), 2);
    EXPECT_EQ(store().GetFloat("exp"), 1000);
    EXPECT_EQ(store().GetString("yes"), "True");
    EXPECT_EQ(store().GetInt("digits"), 7);
    // The key exists with a null value, which reads as 0. The default of 9 is for absent keys, as
    // the next line shows.
    EXPECT_EQ(store().GetInt("none", 9), 0);
    EXPECT_EQ(store().GetInt("absent", 9), 9);
    // The number among the strings is dropped and the rest of the list is kept.
    EXPECT_THAT(*store().GetStringList("list"), ElementsAre("a", "b"));
    EXPECT_EQ(store().GetStringList("word"), nullptr);
    EXPECT_THAT(app.log().TakeErrors(), IsEmpty());

    // A word, a number beyond the int range and a list can't become an int. Each gives the default
    // and logs two errors, the first naming the key.
    for (const std::string key : {"word", "big", "list"}) {
        EXPECT_EQ(store().GetInt(key, 9), 9);
        EXPECT_THAT(app.log().TakeErrors(), ElementsAre(HasSubstr("Invalid cast for key: " + key), testing::_));
    }
}

TEST_F(StorageTest, AFileWhoseStorageIsNoObjectStillGivesItsOtherEntries) {
    // With no object under __storage, the top level itself is read as the entries, so even
    // __storage is a key with the value 7. Such a file does not count as damaged.
    Reboot(Scrambled(R"({"__storage": 7, "coins": "3", "__ints": ["coins"]})"));
    EXPECT_EQ(store().GetInt("coins"), 3);
    EXPECT_EQ(store().GetInt("__storage"), 7);
    EXPECT_THAT(app.log().TakeErrors(), IsEmpty());
    EXPECT_FALSE(fs::exists(cloud().string() + ".damaged"));
}

TEST_F(StorageTest, ADamagedFileIsLoggedAndSetAsideAndTheOtherStillLoads) {
    std::string noise;
    // The fixed seed gives the same noise in every run.
    for (RandomStream random(1); noise.size() < 500;) noise += static_cast<char>(random.NextBits());
    // Brackets nested 200,000 deep would exhaust the stack of a parser that recursed without a
    // limit; the load has to fail like that of any damaged file.
    const std::string deep = R"({"__storage":{"a":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}}";

    for (const std::string& bytes :
         {std::string(), Scrambled(R"({"__storage":{"coins":1)"), noise, Scrambled("[1]"), Scrambled(deep)}) {
        store().SetDontSync("mine");
        store().SetInt("mine", 4);
        Reboot(bytes);
        EXPECT_THAT(app.log().TakeErrors(), ElementsAre(HasSubstr("Error deserializing file, probably empty")));
        EXPECT_EQ(store().GetInt("mine"), 4);
        store().SaveImmiediate();
        // The latest damaged bytes are under the plain name, and the save just made has not
        // touched them.
        EXPECT_EQ(Files::Read(cloud().string() + ".damaged"), bytes);
    }
    // Five damaged files in a row leave a numbered name as well, so the earlier ones are not
    // overwritten.
    EXPECT_TRUE(fs::exists(cloud().string() + ".damaged.4"));
}

TEST_F(StorageTest, AFailedBackgroundSaveIsLoggedAndLeavesTheOldFile) {
    store().SetInt("coins", 1);
    store().SaveImmiediate();
    const std::string before = Files::Read(cloud());
    // A directory in the place of the temporary file keeps the save from opening it. The real file
    // is untouched because the new content goes to the temporary one first.
    fs::create_directory(cloud().string() + ".tmp");

    store().SetInt("coins", 2);
    store().Save();
    // The save ends on its own time, so frames are run until its error turns up.
    std::vector<std::string> errors;
    while ((errors = app.log().TakeErrors()).empty()) app.RunFrames();
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Exception caught: Cannot open")));
    EXPECT_EQ(Files::Read(cloud()), before);
    fs::remove(cloud().string() + ".tmp");
}

TEST_F(StorageTest, SavesRacingWithWritesEndWithTheNewestAndClearWins) {
    for (int coins = 1; coins <= 30; ++coins) {
        store().SetInt("coins", coins);
        store().Save();
        // Changes the store while the save just started may still be running, with a list that
        // grows each round.
        store().SetStringList("list", StringList(coins, "x"));
    }
    store().SetInt("coins", 99);
    // Nobody calls Save for the 99: losing focus has to write it, and no older save still under
    // way may land on top.
    app.host().Send(FocusEvent{false});
    app.RunFrames();
    EXPECT_THAT(Scrambled(Files::Read(cloud())), HasSubstr(R"("coins":99)"));

    store().Save();
    // The save begun just before must not bring the files back after Clear has removed them.
    store().Clear();
    app.RunFrames(5);
    EXPECT_FALSE(fs::exists(cloud()) || fs::exists(local()) || store().HasKey("coins"));
}

TEST_F(StorageTest, AProcessKilledWhileSavingLeavesWholeFiles) {
    // The long filler stretches each write, so the kill is more likely to land in the middle of
    // one.
    store().SetString("filler", std::string(100'000, 'x'));
    store().SetInt("count", 0);
    store().SetInt("twice", 0);
    store().SaveImmiediate();

    for (int round = 0; round < 40; ++round) {
        const int before = store().GetInt("count");
        const pid_t child = fork();
        if (child == 0) {
            // The child never leaves this loop by itself, so it can't run on into the rest of the
            // test. It saves with SaveImmiediate because a forked process has only the thread that
            // called fork, without the parent's background threads.
            for (int count = before + 1;; ++count) {
                store().SetInt("count", count);
                store().SetInt("twice", 2 * count);
                store().SaveImmiediate();
            }
        }
        // The wait grows from 0 to 39 * 700 = 27,300 microseconds, so the kill falls at a
        // different point of the saving each round.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 700));
        kill(child, SIGKILL);
        // Only once the child is gone can the parent be sure that nothing changes the files while
        // it loads them.
        waitpid(child, nullptr, 0);

        store().Load(false);
        EXPECT_GE(store().GetInt("count"), before);
        // The two values are set one after the other but saved together, so a mismatch would mean
        // a mix of two saves.
        EXPECT_EQ(store().GetInt("twice"), 2 * store().GetInt("count"));
    }
}

TEST_F(StorageTest, TheLanguageIsTheDevicesOnTheFirstRunAndThenTheStoredOne) {
    const auto texts = [] { return &Scenes::container().Resolve<LocalizationService>(); };
    // Set after the scene has loaded but before the service is first resolved, which is early
    // enough for the language to be chosen from it. The region is ignored: de_AT gives German.
    app.host().editableDeviceInfo().locale = "de_AT";
    EXPECT_EQ(texts()->GetLocalizedTextFormatted("hit", 12.54f), "12.5 % mehr");

    app.host().editableDeviceInfo().locale = "en_GB";
    Reboot();
    EXPECT_EQ(texts()->currentLanguage(), Language::DE);
    // The choice is in the local file, so it stays with the device and is not synced.
    EXPECT_THAT(Scrambled(Files::Read(local())), HasSubstr(R"("cvn.language.current":2)"));

    texts()->setCurrentLanguage(Language::PL);
    // Polish is not supported, so the English text is used. The JSON holds a backslash and an n as
    // two characters, which the service turns into a real line break.
    EXPECT_EQ(texts()->GetLocalizedTextFormatted("hit", 3), "3%\nmore");
    EXPECT_EQ(texts()->GetLocalizedText("miss"), "[no code]miss");
}

TEST_F(StorageTest, ATextInNoLanguageIsEmptyAndAnErrorOnlyInADevelopmentBuild) {
    EXPECT_EQ(Scenes::container().Resolve<LocalizationService>().GetLocalizedText("hit", Language::None), "");
    // The empty result is the same in both kinds of build; the log entry depends on the build.
    EXPECT_EQ(app.log().TakeErrors().size(), isDevelopmentBuild ? 1u : 0u);
}

}  // namespace
}  // namespace Corvane::Testing
