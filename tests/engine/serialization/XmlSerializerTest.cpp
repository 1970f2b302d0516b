/*
 * Checks the XML layout written for a reflected class and how such text is read back. Profile
 * derives from ProfileBase and mixes numbers, an enum, a nested record, lists, a record with its
 * own text form, and properties with setters. A golden document fixes the layout, and short
 * documents made by Document() try element order, missing elements and bad values. Since elements
 * are applied in document order, a property such as Level can overwrite a field read before it.
 */
#include "engine/serialization/XmlSerializer.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/EnumInfo.h"
#include "engine/reflection/Reflected.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace profile
{

// Written by name: the golden text holds Goofy, not a number.
enum class eStance
{
    Regular,
    Goofy,
};
ENGINE_ENUM(eStance, "Tests.eStance", Regular, Goofy)

struct Progress
{
    ENGINE_RECORD(Progress)
    std::string id;
    int bestScore = 0;
};

struct Settings
{
    ENGINE_RECORD(Settings)
    float volume = 0.5f;
    bool isMuted = false;
};

// Writes "key,data" as its element text.
struct Masked
{
    ENGINE_RECORD(Masked)
    std::string WriteXmlText() const { return std::to_string(key) + "," + std::to_string(data); }
    // Accepts text with something on both sides of the first comma: "12,345" gives key 12 and data
    // 345, while "x", ",5" and "12," are refused. Both fields are assigned after the check, so a
    // refused text leaves them as they were.
    bool ReadXmlText(const std::string& aText)
    {
        const std::size_t comma = aText.find(',');
        if (comma == std::string::npos || comma == 0 || comma + 1 == aText.size())
        {
            return false;
        }
        key = std::atoi(aText.substr(0, comma).c_str());
        data = std::atoi(aText.substr(comma + 1).c_str());
        return true;
    }
    int key = 0;
    int data = 0;
};

// Has a virtual destructor and its own class info, so a Profile can be passed to the serializer as
// its base.
class ProfileBase
{
    ENGINE_ROOT_CLASS(ProfileBase)
public:
    virtual ~ProfileBase() = default;
    std::string profileName = "Default";
};

class Profile : public ProfileBase
{
    ENGINE_CLASS(Profile)
public:
    std::string GetNickname() const { return m_nickname; }
    // Transforms what it is given, so a test can tell the setter ran.
    void SetNickname(std::string aName)
    {
        // The parameter is unsigned char because toupper is undefined for negative values other
        // than EOF, which a plain char can hold.
        std::transform(aName.begin(), aName.end(), aName.begin(), [](unsigned char c) { return std::toupper(c); });
        m_nickname = aName;
    }
    // Level is not stored but derived from exp, and the division drops the remainder: 2750 gives
    // level 2, and setting level 2 gives back 2000.
    int GetLevel() const { return static_cast<int>(exp / LEVEL_EXP); }
    void SetLevel(int aLevel) { exp = aLevel * LEVEL_EXP; }

    static constexpr std::int64_t LEVEL_EXP = 1000;

    std::int64_t exp = 0;
    eStance stance = eStance::Regular;
    float grind = 0.0f;
    Settings settings;
    std::vector<std::string> boards;
    std::vector<Progress> progresses;
    Masked coins;
    // Registered as NonSerialized, so it is neither written nor read.
    int cache = 0;

private:
    // Not 0, so a test can tell a kept default from a value that was cleared.
    int m_secret = 7;
    std::string m_nickname;
};

const engine::ClassInfo& Progress::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<Progress>("Tests.Progress")
                                              .Field("id", &Progress::id)
                                              .Field("bestScore", &Progress::bestScore)
                                              .Build();
    return info;
}

const engine::ClassInfo& Settings::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<Settings>("Tests.Settings")
                                              .Field("volume", &Settings::volume)
                                              .Field("isMuted", &Settings::isMuted)
                                              .Build();
    return info;
}

// No fields are registered, as the element's content comes from WriteXmlText and goes to
// ReadXmlText.
const engine::ClassInfo& Masked::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<Masked>("Tests.Masked").Build();
    return info;
}

const engine::ClassInfo& ProfileBase::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<ProfileBase>("Tests.ProfileBase").Field("profileName", &ProfileBase::profileName).Build();
    return info;
}

// The properties are declared first to show that fields still come first in the text.
const engine::ClassInfo& Profile::StaticClass()
{
    // Naming ProfileBase as the base brings in its profileName, which the text puts before the
    // fields listed here. m_nickname is not registered at all and is reached through the Nickname
    // property.
    static const engine::ClassInfo info = engine::ClassBuilder<Profile, ProfileBase>("Tests.Profile")
                                              .Property("Nickname", &Profile::GetNickname, &Profile::SetNickname)
                                              .Property("Level", &Profile::GetLevel, &Profile::SetLevel)
                                              .Field("exp", &Profile::exp)
                                              .Field("stance", &Profile::stance)
                                              .Field("grind", &Profile::grind)
                                              .Field("settings", &Profile::settings)
                                              .Field("boards", &Profile::boards)
                                              .Field("progresses", &Profile::progresses)
                                              .Field("coins", &Profile::coins)
                                              .NonSerialized("cache", &Profile::cache)
                                              .Field("m_secret", &Profile::m_secret, engine::Visibility::Private)
                                              .Build();
    return info;
}

} // namespace profile

namespace
{

using engine::XmlSerializer;
using profile::Profile;

// The base class's field comes first, then the fields in the order they were registered, then the
// properties. List items are named after their type, an empty string becomes a self-closing
// element, and & is escaped. Whitespace counts, since the whole text is compared.
constexpr const char* GOLDEN = R"(<?xml version="1.0" encoding="utf-16"?>
<Profile xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <profileName>PROFILES</profileName>
  <exp>2750</exp>
  <stance>Goofy</stance>
  <grind>0.1</grind>
  <settings>
    <volume>0.75</volume>
    <isMuted>true</isMuted>
  </settings>
  <boards>
    <string>board_a</string>
    <string>b &amp; c</string>
  </boards>
  <progresses>
    <Progress>
      <id>track1</id>
      <bestScore>40</bestScore>
    </Progress>
    <Progress>
      <id />
      <bestScore>-3</bestScore>
    </Progress>
  </progresses>
  <coins>12,345</coins>
  <Nickname>ACE</Nickname>
  <Level>2</Level>
</Profile>)";

Profile GoldenProfile()
{
    Profile profile;
    profile.profileName = "PROFILES";
    profile.exp = 2750;
    profile.stance = profile::eStance::Goofy;
    profile.grind = 0.1f;
    profile.settings = {0.75f, true};
    profile.boards = {"board_a", "b & c"};
    profile.progresses = {{"track1", 40}, {"", -3}};
    profile.coins = {12, 345};
    // Must not show up in the golden text, and reads back as 0.
    profile.cache = 99;
    // The setter stores ACE, the form the golden text holds.
    profile.SetNickname("ace");
    return profile;
}

// The root has no namespace attributes, so these documents also show that reading does not need
// them.
std::string Document(const std::string& aBody)
{
    return "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<Profile>" + aBody + "</Profile>";
}

TEST(XmlSerializer, WritesTheRecordLayout)
{
    const Profile profile = GoldenProfile();
    EXPECT_EQ(XmlSerializer::ToXml(profile), GOLDEN);
}

TEST(XmlSerializer, WritesTheMostDerivedClassThroughABaseReference)
{
    const Profile profile = GoldenProfile();
    // The static type is ProfileBase, yet the text must match the one for Profile, with the same
    // root name and all the derived members.
    const profile::ProfileBase& base = profile;
    EXPECT_EQ(XmlSerializer::ToXml(base), GOLDEN);
}

TEST(XmlSerializer, ReadsBackWhatItWrote)
{
    const std::unique_ptr<Profile> read = XmlSerializer::FromXml<Profile>(GOLDEN);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->profileName, "PROFILES");
    // Not the 2750 in the text: Level follows exp, and its setter replaces it with 2 * 1000.
    EXPECT_EQ(read->exp, 2000);
    EXPECT_EQ(read->stance, profile::eStance::Goofy);
    EXPECT_EQ(read->grind, 0.1f);
    EXPECT_EQ(read->settings.volume, 0.75f);
    EXPECT_TRUE(read->settings.isMuted);
    EXPECT_EQ(read->boards, (std::vector<std::string>{"board_a", "b & c"}));
    ASSERT_EQ(read->progresses.size(), 2u);
    EXPECT_EQ(read->progresses[0].id, "track1");
    EXPECT_EQ(read->progresses[1].bestScore, -3);
    EXPECT_EQ(read->coins.data, 345);
    EXPECT_EQ(read->GetNickname(), "ACE");
    EXPECT_EQ(read->cache, 0);
}

TEST(XmlSerializer, AppliesElementsInDocumentOrderThroughSetters)
{
    Profile later;
    // Level runs after exp and turns 5 into 3000. In the second document exp comes last, so the
    // 3000 set by Level is replaced by 5.
    ASSERT_TRUE(XmlSerializer::FromXml(Document("<exp>5</exp><Level>3</Level><Nickname>zed</Nickname>"), &later,
                                       Profile::StaticClass()));
    EXPECT_EQ(later.exp, 3000);
    EXPECT_EQ(later.GetNickname(), "ZED");

    Profile earlier;
    ASSERT_TRUE(XmlSerializer::FromXml(Document("<Level>3</Level><exp>5</exp>"), &earlier, Profile::StaticClass()));
    EXPECT_EQ(earlier.exp, 5);
}

TEST(XmlSerializer, MissingAndUnknownElementsKeepTheConstructorValues)
{
    const std::unique_ptr<Profile> read = XmlSerializer::FromXml<Profile>(
        Document("<exp>9</exp><unknown>1</unknown><m_secret>1</m_secret><cache>4</cache>"
                 "<settings><isMuted>true</isMuted></settings>"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->exp, 9);
    EXPECT_EQ(read->profileName, "Default");
    // A nested record is filled in place: only isMuted is in the text, so volume keeps its 0.5.
    EXPECT_EQ(read->settings.volume, 0.5f);
    EXPECT_TRUE(read->settings.isMuted);
    EXPECT_EQ(read->cache, 0);
    // m_secret is private, so its value is read through reflection.
    EXPECT_EQ(Profile::StaticClass().GetValue(read.get(), *Profile::StaticClass().FindField("m_secret")),
              engine::Value(7));
}

TEST(XmlSerializer, BadValueIsLoggedAndTheDefaultKept)
{
    test::LogCapture log;
    // Three values cannot be converted. The <int> item does not fit a list of strings and is
    // dropped, and the good <grind> between the bad ones is still applied.
    const std::unique_ptr<Profile> read = XmlSerializer::FromXml<Profile>(
        Document("<exp>lots</exp><stance>Sideways</stance><grind>1.5</grind><coins>x</coins>"
                 "<boards><string>a</string><int>3</int></boards>"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->exp, 0);
    EXPECT_EQ(read->stance, profile::eStance::Regular);
    EXPECT_EQ(read->grind, 1.5f);
    EXPECT_EQ(read->boards, (std::vector<std::string>{"a"}));
    EXPECT_EQ(log.Count(engine::LogType::Warning, "XmlSerializer: cannot read \"lots\" of <exp> as long"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "\"Sideways\" of <stance> as eStance"), 1);
    EXPECT_EQ(log.Count(engine::LogType::Warning, "\"x\" of <coins> as Masked"), 1);
    // Exactly three lines, so dropping the <int> item logs nothing.
    EXPECT_EQ(log.Lines().size(), 3u);
}

TEST(XmlSerializer, WrongRootFails)
{
    std::string error;
    // The text is well-formed, so this fails on the root's name and not in the parser.
    EXPECT_EQ(XmlSerializer::FromXml<Profile>("<Settings><volume>1</volume></Settings>", &error), nullptr);
    EXPECT_EQ(error, "<Settings> was not expected; the document must hold a Profile");
}

TEST(XmlSerializer, MalformedTextFailsWithAMessage)
{
    // Empty text, an end tag that does not match the open element, and text without markup.
    const char* TEXTS[] = {"", "<Profile><exp>1</Profile>", "not xml at all"};
    for (const char* text : TEXTS)
    {
        SCOPED_TRACE(text);
        std::string error;
        EXPECT_EQ(XmlSerializer::FromXml<Profile>(text, &error), nullptr);
        EXPECT_EQ(error.rfind("the text is not well-formed XML: ", 0), 0u);
    }
}

TEST(XmlSerializer, LogsTheFailureWhenNoMessageIsWanted)
{
    test::LogCapture log;
    Profile profile;
    // No error string is passed, so the message goes to the log and the call returns false.
    EXPECT_FALSE(XmlSerializer::FromXml("<Profile>", &profile, Profile::StaticClass()));
    EXPECT_EQ(log.Count(engine::LogType::Warning, "XmlSerializer: the text is not well-formed XML"), 1);
}

TEST(XmlSerializer, WritesNumbersCultureInvariantAndExactly)
{
    Profile profile;
    profile.grind = 1e-7f;
    // The smallest 64-bit value is written as a subtraction because 9223372036854775808 alone does
    // not fit a signed 64-bit literal.
    profile.exp = -9223372036854775807 - 1;
    profile.SetNickname("");
    const std::string text = XmlSerializer::ToXml(profile);
    // The exponent has a capital E and at least two digits.
    EXPECT_NE(text.find("<grind>1E-07</grind>"), std::string::npos);
    EXPECT_NE(text.find("<exp>-9223372036854775808</exp>"), std::string::npos);
    EXPECT_NE(text.find("<boards />"), std::string::npos);
    const std::unique_ptr<Profile> read = XmlSerializer::FromXml<Profile>(text);
    ASSERT_NE(read, nullptr);
    // Compared exactly, so the written digits must give back the same float. exp is not compared
    // here, as the Level element after it sets it anew.
    EXPECT_EQ(read->grind, 1e-7f);
}

} // namespace
