/*
 * Opens a platform's app link and falls back to its web page when no focus change comes during the
 * wait. SetSocialLinks stores one pair of links per platform, and OpenSocialLink runs the stored
 * pair as a coroutine that OnApplicationFocus can stop.
 */
#include "platform/TqDeepLinks.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/EnumInfo.h"

ENGINE_REGISTER_CLASS(TqPlugin::TqDeepLinks);
ENGINE_REGISTER_CLASS(TqPlugin::TqFacebook);

namespace TqPlugin
{

const engine::ClassInfo& TqDeepLinks::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqDeepLinks, TqPattern::TqSingleton<TqDeepLinks>>("TqPlugin.TqDeepLinks").Build();
    return info;
}

const engine::ClassInfo& TqFacebook::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqFacebook, TqPattern::TqSingleton<TqFacebook>>("TqPlugin.TqFacebook").Build();
    return info;
}

engine::Routine TqSocialDeepLinksData::OpenURL(const bool& aHasFocus) const
{
    // Copied before the wait, so the resumed coroutine no longer reads the links object.
    const std::string web = WebURL;
    TqApplication::OpenURL(DeepURL);
    co_await engine::WaitForSeconds{TqDeepLinks::WEB_FALLBACK_SECONDS};
    // aHasFocus refers to the singleton's m_hasFocus, so this sees the value after the wait, not
    // the one at the call.
    if (aHasFocus)
    {
        TqApplication::OpenURL(web);
    }
}

void TqDeepLinks::SetSocialLinks(TqApplication::eSocialPlatform aPlatform, TqSocialDeepLinksData aLinks)
{
    // The first links for a platform win; a second call logs an error and changes nothing.
    if (SocialLinksMap.count(aPlatform) == 0)
    {
        SocialLinksMap.emplace(aPlatform, std::move(aLinks));
        return;
    }
    engine::Log::Error("Platform deep links already loaded." + engine::EnumName(aPlatform));
}

void TqDeepLinks::OpenSocialLink(TqApplication::eSocialPlatform aPlatform)
{
    const auto found = SocialLinksMap.find(aPlatform);
    if (found == SocialLinksMap.end())
    {
        engine::Log::Error("There are no deep links loaded for platform : " + engine::EnumName(aPlatform));
        return;
    }
    StartCoroutine(found->second.OpenURL(m_hasFocus));
}

void TqDeepLinks::OnApplicationFocus(bool aFocused)
{
    m_hasFocus = aFocused;
    StopAllCoroutines();
}

} // namespace TqPlugin
