#pragma once

#include "engine/reflection/Reflected.h"
#include "engine/scene/Routine.h"

#include "foundation/TqSingleton.h"
#include "platform/TqApplication.h"

#include <map>
#include <string>

namespace TqPlugin
{

// The links of one social platform: the app's own, and the web page when the app does
// not open.
class TqSocialDeepLinksData
{
public:
    TqSocialDeepLinksData() = default;
    TqSocialDeepLinksData(std::string aDeepURL, std::string aWebURL)
        : DeepURL(std::move(aDeepURL))
        , WebURL(std::move(aWebURL))
    {
    }

    // Opens the app link, then the web page a second later unless the app took the focus.
    engine::Routine OpenURL(const bool& aHasFocus) const;

    std::string DeepURL;
    std::string WebURL;
};

// Opens social links by platform; a focus change stops a pending web fallback.
class TqDeepLinks : public TqPattern::TqSingleton<TqDeepLinks>
{
    ENGINE_CLASS(TqDeepLinks)

public:
    static constexpr float WEB_FALLBACK_SECONDS = 1.0f;

    void SetSocialLinks(TqApplication::eSocialPlatform aPlatform, TqSocialDeepLinksData aLinks);
    void OpenSocialLink(TqApplication::eSocialPlatform aPlatform);
    void OnApplicationFocus(bool aFocused) override;

    std::map<TqApplication::eSocialPlatform, TqSocialDeepLinksData> SocialLinksMap;

private:
    bool m_hasFocus = true;
};

// Holds nothing: the registry never makes a Facebook plugin.
class TqFacebook : public TqPattern::TqSingleton<TqFacebook>
{
    ENGINE_CLASS(TqFacebook)
};

} // namespace TqPlugin
