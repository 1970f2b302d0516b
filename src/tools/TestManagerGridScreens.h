#pragma once

#include "engine/core/Event.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

// The fixed-grid test screens of the small services: one guarded button per operation, a
// status label at the top right where the service has one, "Back" at the bottom right,
// and the service's events in the log while shown.
class TestGridScreen : public engine::Component
{
    ENGINE_CLASS(TestGridScreen)

public:
    void OnEnable() override;
    void OnDisable() override;
    void OnGUI() override;

protected:
    virtual void Subscribe() {}
    virtual void DrawGrid() = 0;
    // Kept until the screen is disabled.
    void OnDisableRemove(std::function<void()> aRemove) { m_unsubscribe.push_back(std::move(aRemove)); }

private:
    std::vector<std::function<void()>> m_unsubscribe;
};

class TestManagerDolby : public TestGridScreen
{
    ENGINE_CLASS(TestManagerDolby)

protected:
    void DrawGrid() override;
};

class TestManagerLocalNotification : public TestGridScreen
{
    ENGINE_CLASS(TestManagerLocalNotification)

public:
    // The test notification's action; nothing here fires it.
    void NotificationAction() { ++counter; }

    int counter = 0;

protected:
    void Subscribe() override;
    void DrawGrid() override;
};

class TestManagerMail : public TestGridScreen
{
    ENGINE_CLASS(TestManagerMail)

public:
    // Set by the scene.
    std::string imageUrl;

protected:
    void Subscribe() override;
    void DrawGrid() override;
};

class TestManagerPushNotification : public TestGridScreen
{
    ENGINE_CLASS(TestManagerPushNotification)

protected:
    void DrawGrid() override;
};

class TestManagerTwitter : public TestGridScreen
{
    ENGINE_CLASS(TestManagerTwitter)

public:
    // Counts text posts for the whole process.
    static inline int count = 0;
    // Set by the scene.
    std::string imageUrl;

protected:
    void Subscribe() override;
    void DrawGrid() override;
};
