/*
 * Saves and loads player profiles through an encrypted store opened in a temporary folder, and
 * checks what comes back for good, absent, broken and foreign entries. A profile's name doubles as
 * its store key, and its registered fields become XML elements. Some tests save through a profile,
 * others write raw text with Store to reach states that a normal save would not produce. Load
 * answers null when it has no usable profile, and the tests also check that such a load leaves the
 * entry in place.
 */
#include "framework/TqPlayerProfile.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/storage/EncryptedStore.h"

#include "framework/TqFrameworkConst.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

using Tq_GameplayFramework::TqFrameworkConst;
using Tq_GameplayFramework::TqPlayerProfile;

// A saved profile with a little content, as the game's profile class has.
class TestProfile : public TqPlayerProfile
{
    ENGINE_CLASS(TestProfile)

public:
    TestProfile() = default;
    explicit TestProfile(std::string aName)
        : TqPlayerProfile(std::move(aName))
    {
    }

    std::string playerEmail;
    int bestScore = 0;
};

ENGINE_REGISTER_CLASS(TestProfile);

// The field names given here are the element names in the stored XML, so the hand-written
// documents in the tests below have to use the same spelling. The description is built once, on
// the first call, and shared afterwards.
const engine::ClassInfo& TestProfile::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TestProfile, TqPlayerProfile>("Tests.TestProfile")
                                              .Field("playerEmail", &TestProfile::playerEmail)
                                              .Field("bestScore", &TestProfile::bestScore)
                                              .Build();
    return info;
}

constexpr const char* KEY = "installation-key";
const std::string PROFILE_NAME(TqFrameworkConst::PROFILE_KEY_LIST);

class TqPlayerProfileTest : public ::testing::Test
{
protected:
    // The folder is a member, so it exists before the store is opened in it and is destroyed only
    // after TearDown has closed the store.
    void SetUp() override { engine::EncryptedStore::Open(folder.Path()); }
    void TearDown() override { engine::EncryptedStore::Close(); }

    // Writes an entry as a save would, without going through a profile.
    static void Store(const std::string& aText)
    {
        // The key is set before the string, so that the entry is written under the same key that
        // the tests pass to Load.
        engine::EncryptedStore::SetKey(KEY);
        engine::EncryptedStore::SetString(PROFILE_NAME, aText);
        engine::EncryptedStore::Save();
    }

    test::TempDir folder;
    test::LogCapture logs;
};

TEST_F(TqPlayerProfileTest, SavedProfileLoadsBackWithTheSameFields)
{
    TestProfile saved(PROFILE_NAME);
    saved.playerEmail = "rider@example.com";
    saved.bestScore = 12345;
    saved.Save(KEY);
    // Reopening proves the save reached the file.
    engine::EncryptedStore::Open(folder.Path());

    const auto loaded = TqPlayerProfile::Load<TestProfile>(PROFILE_NAME, KEY);

    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetProfileName(), PROFILE_NAME);
    EXPECT_EQ(loaded->playerEmail, "rider@example.com");
    EXPECT_EQ(loaded->bestScore, 12345);
    // Read without an instance: the key last used is remembered for the class as a whole.
    EXPECT_EQ(TqPlayerProfile::EncryptionKey(), KEY);
}

TEST_F(TqPlayerProfileTest, MissingOrNullEntryLoadsAsNoneSilently)
{
    EXPECT_EQ(TqPlayerProfile::Load<TestProfile>(PROFILE_NAME, KEY), nullptr);
    // An entry holding the word null differs from a missing one, but both mean that no profile
    // exists yet.
    Store("null");
    EXPECT_EQ(TqPlayerProfile::Load<TestProfile>(PROFILE_NAME, KEY), nullptr);
    // Having no profile is a normal state, for instance on a first start, so neither case may
    // write to the log.
    EXPECT_TRUE(logs.Lines().empty()) << logs.Dump();
}

TEST_F(TqPlayerProfileTest, BrokenEntryIsLoggedWithoutItsTextAndKept)
{
    // The closing TestProfile tag is left out, which makes the document malformed after a complete
    // playerEmail element.
    const std::string broken = "<TestProfile><playerEmail>rider@example.com</playerEmail>";
    Store(broken);

    EXPECT_EQ(TqPlayerProfile::Load<TestProfile>(PROFILE_NAME, KEY), nullptr);

    EXPECT_EQ(logs.Count(engine::LogType::Error, "XML deserialization error! ["), 1);
    // The log gives the length of the text, here 57 characters, in place of the text itself, which
    // may hold personal data such as the address checked below.
    EXPECT_TRUE(logs.Contains("savedLength=[" + std::to_string(broken.size()) + "]"));
    EXPECT_FALSE(logs.Contains("rider@example.com"));
    // "gone" is the fallback for a missing key, so getting the broken text back proves that the
    // failed load neither removed nor replaced the entry.
    EXPECT_EQ(engine::EncryptedStore::GetString(PROFILE_NAME, "gone"), broken);
}

// A document without its name, or with another, used to keep that name ("Default" when
// missing) and save where no load reads, so every later session's progress was lost.
TEST_F(TqPlayerProfileTest, ProfileSavesUnderTheNameItWasLoadedFromWhateverItsDocumentSays)
{
    for (const char* name : {"", "<profileName>Default</profileName>", "<profileName>OTHER</profileName>"})
    {
        SCOPED_TRACE(name);
        Store(std::string("<TestProfile>") + name + "<bestScore>7</bestScore></TestProfile>");

        const auto loaded = TqPlayerProfile::Load<TestProfile>(PROFILE_NAME, KEY);
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->GetProfileName(), PROFILE_NAME);
        // Changed from the stored 7 to 8, so the load below can only see 8 if the save went to the
        // same entry that was read.
        loaded->bestScore = 8;
        loaded->Save(KEY);

        EXPECT_EQ(TqPlayerProfile::Load<TestProfile>(PROFILE_NAME, KEY)->bestScore, 8);
        EXPECT_FALSE(engine::EncryptedStore::HasKey("Default"));
        EXPECT_FALSE(engine::EncryptedStore::HasKey("OTHER"));
    }
}

TEST_F(TqPlayerProfileTest, EntryOfAnotherClassLoadsAsNoneAndIsKept)
{
    // Saved as the base class under the very name that is then loaded as TestProfile, so only the
    // class differs. The load must refuse it without deleting another class's data.
    TqPlayerProfile other(PROFILE_NAME);
    other.Save(KEY);

    EXPECT_EQ(TqPlayerProfile::Load<TestProfile>(PROFILE_NAME, KEY), nullptr);
    EXPECT_TRUE(engine::EncryptedStore::HasKey(PROFILE_NAME));
}

} // namespace
