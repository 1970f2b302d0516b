#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

#include <cstdint>
#include <stdexcept>

namespace engine
{

// Linear RGBA colour in floats, as the engine's colour: arithmetic covers all four channels
// (a scalar scales alpha too), == is squared distance below 1e-10 as Vector4. Default is all
// zero; Color(r, g, b) is opaque.
struct Color
{
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float aR, float aG, float aB, float aA)
        : r(aR)
        , g(aG)
        , b(aB)
        , a(aA)
    {
    }
    constexpr Color(float aR, float aG, float aB)
        : r(aR)
        , g(aG)
        , b(aB)
        , a(1.0f)
    {
    }
    constexpr Color(Vector4 v)
        : r(v.x)
        , g(v.y)
        , b(v.z)
        , a(v.w)
    {
    }
    constexpr operator Vector4() const { return {r, g, b, a}; }

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // The engine's yellow is (1, 235/255, 4/255), not pure yellow.
    static constexpr Color Yellow() { return {1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f}; }
    static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color Grey() { return Gray(); }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    float& operator[](int aIndex)
    {
        switch (aIndex)
        {
            case 0:
                return r;
            case 1:
                return g;
            case 2:
                return b;
            case 3:
                return a;
            default:
                throw std::out_of_range("Invalid Color index");
        }
    }
    float operator[](int aIndex) const { return const_cast<Color&>(*this)[aIndex]; }

    // 0.299 r + 0.587 g + 0.114 b.
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float MaxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }

    static constexpr Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static constexpr Color LerpUnclamped(Color x, Color y, float t)
    {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // Hue, saturation and value, each 0..1.
    static void RGBToHSV(Color aColor, float& aH, float& aS, float& aV);
    // Alpha is 1; with aHdr false the channels are clamped to 0..1.
    static Color HSVToRGB(float aH, float aS, float aV, bool aHdr = true);

    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float d) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator*(float d, Color x) { return {x.r * d, x.g * d, x.b * d, x.a * d}; }
    friend constexpr Color operator/(Color x, float d) { return {x.r / d, x.g / d, x.b / d, x.a / d}; }
    constexpr Color& operator+=(Color y) { return *this = *this + y; }
    constexpr Color& operator-=(Color y) { return *this = *this - y; }
    constexpr Color& operator*=(Color y) { return *this = *this * y; }
    constexpr Color& operator*=(float d) { return *this = *this * d; }
    constexpr Color& operator/=(float d) { return *this = *this / d; }
    friend constexpr bool operator==(Color x, Color y) { return Vector4(x) == Vector4(y); }
    friend constexpr bool operator!=(Color x, Color y) { return !(x == y); }
};

// RGBA in bytes. From Color: each channel clamped to 0..1, times 255, rounded half to even;
// to Color: each byte / 255.
struct Color32
{
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t aR, std::uint8_t aG, std::uint8_t aB, std::uint8_t aA)
        : r(aR)
        , g(aG)
        , b(aB)
        , a(aA)
    {
    }
    Color32(Color c)
        : r(ToByte(c.r))
        , g(ToByte(c.g))
        , b(ToByte(c.b))
        , a(ToByte(c.a))
    {
    }
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    // Channels truncated toward zero after the blend.
    static constexpr Color32 Lerp(Color32 x, Color32 y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static constexpr Color32 LerpUnclamped(Color32 x, Color32 y, float t)
    {
        return {Blend(x.r, y.r, t), Blend(x.g, y.g, t), Blend(x.b, y.b, t), Blend(x.a, y.a, t)};
    }

    friend constexpr bool operator==(Color32 x, Color32 y)
    {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
    friend constexpr bool operator!=(Color32 x, Color32 y) { return !(x == y); }

private:
    static std::uint8_t ToByte(float aChannel)
    {
        // Through ToInt so that NaN gives 0 rather than undefined behaviour.
        return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(aChannel) * 255.0f));
    }
    // The byte conversion keeps the low 8 bits of the truncated value.
    static constexpr std::uint8_t Blend(std::uint8_t aFrom, std::uint8_t aTo, float t)
    {
        float value = aFrom + (aTo - aFrom) * t;
        return static_cast<std::uint8_t>(static_cast<std::uint32_t>(Mathf::ToInt(static_cast<double>(value))));
    }
};

} // namespace engine
