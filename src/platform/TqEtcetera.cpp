#include "platform/TqEtcetera.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace
{

constexpr std::string_view AMAZON_MANUFACTURER = "amazon";
constexpr std::string_view FIRE_TV_PREFIX = "aft";
constexpr std::string_view FIRE_TV_LITE_PREFIX = "aftm";

std::string Lower(std::string aText)
{
    std::transform(aText.begin(), aText.end(), aText.begin(),
                   [](unsigned char aChar) { return static_cast<char>(std::tolower(aChar)); });
    return aText;
}

bool OnAndroid()
{
    return TqEtcetera::Facts().isAndroid;
}

} // namespace

TqEtcetera::DeviceFacts TqEtcetera::s_facts;

bool TqEtcetera::IsGoogleTV()
{
    return OnAndroid() && s_facts.isGoogleTV;
}

bool TqEtcetera::isTablet()
{
    return OnAndroid() && s_facts.isTablet;
}

bool TqEtcetera::isLargeDevice()
{
    return OnAndroid() && s_facts.isLargeDevice;
}

int TqEtcetera::GetRenderTargetCount()
{
    return OnAndroid() ? s_facts.renderTargetCount : 0;
}

int TqEtcetera::GetMemoryClass()
{
    return OnAndroid() ? s_facts.memoryClass : 0;
}

int TqEtcetera::GetGLVersion()
{
    return OnAndroid() ? s_facts.glVersion : 0;
}

bool TqEtcetera::IsAmazonFireTV()
{
    return OnAndroid() && Lower(s_facts.model).starts_with(FIRE_TV_PREFIX) &&
           Lower(s_facts.manufacturer) == AMAZON_MANUFACTURER;
}

bool TqEtcetera::IsAmazonFireTVLite()
{
    if (!OnAndroid())
    {
        return false;
    }
    if (!s_facts.queryError.empty())
    {
        engine::Log::Error("Unable to fetch amazon fire tv lite:" + s_facts.queryError);
        return false;
    }
    engine::Log::Info("Model: " + s_facts.model + " Manu: " + s_facts.manufacturer);
    if (s_facts.model.empty() || s_facts.manufacturer.empty())
    {
        return false;
    }
    return Lower(s_facts.model).starts_with(FIRE_TV_LITE_PREFIX) && Lower(s_facts.manufacturer) == AMAZON_MANUFACTURER;
}
