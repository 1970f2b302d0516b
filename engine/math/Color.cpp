/*
 * Converts colours between RGB and hue, saturation and value. Going to HSV, the dominant channel
 * picks a hue offset and one shared helper does the arithmetic. Going back, the hue picks a
 * sector, which decides how the computed levels are dealt out to the channels.
 */
#include "engine/math/Color.h"

namespace engine
{

namespace
{

void RGBToHSVHelper(float aOffset, float aDominant, float aFirst, float aSecond, float& aH, float& aS, float& aV)
{
    aV = aDominant;
    // A zero dominant channel returns early, since the saturation below divides by it.
    if (aV == 0.0f)
    {
        aS = 0.0f;
        aH = 0.0f;
        return;
    }
    float smallest = aFirst > aSecond ? aSecond : aFirst;
    float difference = aV - smallest;
    if (difference != 0.0f)
    {
        aS = difference / aV;
        aH = aOffset + (aFirst - aSecond) / difference;
    }
    else
    {
        aS = 0.0f;
        aH = aOffset + (aFirst - aSecond);
    }
    aH /= 6.0f;
    // Hues just below red come out negative and wrap: (1, 0, 0.5) gives -0.5 / 6 = -0.083, stored
    // as about 0.917.
    if (aH < 0.0f)
    {
        aH += 1.0f;
    }
}

} // namespace

void Color::RGBToHSV(Color aColor, float& aH, float& aS, float& aV)
{
    // The strict tests send ties to red, then green, so a grey takes the red branch and gets hue
    // 0.
    if (aColor.b > aColor.g && aColor.b > aColor.r)
    {
        RGBToHSVHelper(4.0f, aColor.b, aColor.r, aColor.g, aH, aS, aV);
    }
    else if (aColor.g > aColor.r)
    {
        RGBToHSVHelper(2.0f, aColor.g, aColor.b, aColor.r, aH, aS, aV);
    }
    else
    {
        RGBToHSVHelper(0.0f, aColor.r, aColor.g, aColor.b, aH, aS, aV);
    }
}

Color Color::HSVToRGB(float aH, float aS, float aV, bool aHdr)
{
    Color result = White();
    if (aS == 0.0f)
    {
        result.r = aV;
        result.g = aV;
        result.b = aV;
        return result;
    }
    if (aV == 0.0f)
    {
        result.r = 0.0f;
        result.g = 0.0f;
        result.b = 0.0f;
        return result;
    }
    // Hues whose sector has no case below keep these zeros.
    result.r = 0.0f;
    result.g = 0.0f;
    result.b = 0.0f;
    float scaled = aH * 6.0f;
    int sector = Mathf::FloorToInt(scaled);
    float t = scaled - static_cast<float>(sector);
    // var1 is the lowest channel, var2 falls and var3 rises across the sector. Hue 0.25 with full
    // saturation and value gives sector 1, t = 0.5 and (0.5, 1, 0).
    float var1 = aV * (1.0f - aS);
    float var2 = aV * (1.0f - aS * t);
    float var3 = aV * (1.0f - aS * (1.0f - t));
    switch (sector)
    {
        case 0:
        // A hue of exactly 1 lands here with t = 0, giving the same red as hue 0.
        case 6:
            result.r = aV;
            result.g = var3;
            result.b = var1;
            break;
        case 1:
            result.r = var2;
            result.g = aV;
            result.b = var1;
            break;
        case 2:
            result.r = var1;
            result.g = aV;
            result.b = var3;
            break;
        case 3:
            result.r = var1;
            result.g = var2;
            result.b = aV;
            break;
        case 4:
            result.r = var3;
            result.g = var1;
            result.b = aV;
            break;
        case 5:
        case -1:
            result.r = aV;
            result.g = var1;
            result.b = var2;
            break;
        default:
            break;
    }
    if (!aHdr)
    {
        result.r = Mathf::Clamp(result.r, 0.0f, 1.0f);
        result.g = Mathf::Clamp(result.g, 0.0f, 1.0f);
        result.b = Mathf::Clamp(result.b, 0.0f, 1.0f);
    }
    return result;
}

} // namespace engine
