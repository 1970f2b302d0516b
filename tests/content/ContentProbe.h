#pragma once

#include "engine/reflection/Reflected.h"

#include "content/SnowboardGameDatabase.h"
#include "content/SnowboardPlayerProfile.h"
#include "framework/TqAchievement.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace content_test
{

// An objective whose completion the test sets on its template; it remembers the
// profile it was last asked about.
class ObjectiveProbe : public Tq_GameplayFramework::TqAchievement
{
    ENGINE_CLASS(ObjectiveProbe)

public:
    void SetOwnerAfterInstantiation(Tq_GameplayFramework::TqPlayerProfile*) override {}
    bool IsUnlocked(Tq_GameplayFramework::TqPlayerProfile* aProfile) override;
    std::string GetAchievementProgressString(Tq_GameplayFramework::TqPlayerProfile*) override { return {}; }

    bool unlocked = false;
    Tq_GameplayFramework::TqPlayerProfile* askedProfile = nullptr;
};

// A fresh engine over a temporary assets root in which a test writes its own content
// database and templates, with a main player whose saved profile the unlock rules read.
class ContentFixture : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    void WriteResource(const std::string& aPath, std::string_view aJson);
    // A template "Objectives/<name>" carrying one probe objective.
    void WriteObjective(const std::string& aName, bool aUnlocked = false);
    // Writes the database asset with the given fields object and loads it.
    SnowboardGameDatabase* LoadDatabase(std::string_view aFieldsJson);
    // The probe objective of a template written with WriteObjective.
    ObjectiveProbe* Objective(const std::string& aName);
    SnowboardPlayerProfile& Profile() { return *m_profile; }
    test::LogCapture& Logs() { return world.Logs(); }

    test::TempDir assets;
    test::TestWorld world;

private:
    SnowboardPlayerProfile* m_profile = nullptr;
};

} // namespace content_test
