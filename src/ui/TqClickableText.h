#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/reflection/Reflected.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventSystem.h"

#include <map>
#include <string>
#include <vector>

namespace engine
{
class Transform;
class UIText;
} // namespace engine

namespace TqPlugin::UI
{

// An engine-UI text that finds the character a press hits and reports it with the word
// around it. The engine UI lays its text out in screen pixels, so the press is tested
// against the characters' boxes there.
class TqClickableText : public engine::Component, public engine::IPointerDownHandler
{
    ENGINE_CLASS(TqClickableText)

public:
    void Start() override;
    void OnPointerDown(engine::PointerEventData& aEvent) override;

    // The text index of the character whose box holds the screen point (edges included),
    // or -1.
    int GetIndexOfClick(engine::Vector2 aScreenPoint) const;
    // From just after the nearest non-letter before the index to just before the nearest
    // one after it; the character at the index is taken whatever it is.
    std::string GetWordAtIndex(int index) const;

    virtual void OnTextIndexClicked(int /*aIndex*/) {}
    virtual void OnWordClicked(const std::string& aWord);

    engine::Ref<engine::UIText> m_text;

protected:
    std::u16string Text16() const;
};

// A clickable text whose registered phrases open their web addresses.
class TqUrlText : public TqClickableText
{
    ENGINE_CLASS(TqUrlText)

public:
    void AddSensitiveTextURL(const std::string& aSensitiveText, const std::string& aURL);
    void ClearTextURL() { m_textUrl.clear(); }
    // Both -1 without a text; else the first occurrence (or -1) and that plus the length.
    void FindSubstring(const std::string& aTextToFind, int& aStart, int& aEnd) const;
    // Every phrase whose span holds the index (the place just after it too) opens.
    void OnTextIndexClicked(int aIndex) override;

    // The map as the layouts hold it: [phrase, address] pairs.
    std::vector<std::vector<std::string>> TextUrlPairs() const;
    void SetTextUrlPairs(std::vector<std::vector<std::string>> aPairs);

    std::map<std::string, std::string> m_textUrl;
};

// Finds the lines of an engine-UI text that a phrase covers and logs them each frame; a
// text without the phrase logs once and switches its object off.
class TqUnderlineText : public engine::Component
{
    ENGINE_CLASS(TqUnderlineText)

public:
    void Update() override;
    void SetTextToUnderline(std::string aTextToUnderline) { m_textString = std::move(aTextToUnderline); }
    void CreateUnderline(int /*aStart*/, int /*aEnd*/) {}

    engine::Ref<engine::UIText> m_textToUnderline;
    std::string m_textString;
    std::vector<engine::Ref<engine::Component>> m_underlines;
};

} // namespace TqPlugin::UI

// A touch area over the player's name on a kit screen: a touch or click that begins and
// ends inside it raises OnNameInputEvent, unless the kit blocks input.
class UITextTouch : public engine::Component
{
    ENGINE_CLASS(UITextTouch)

public:
    void Start() override;
    void Update() override;

    static inline engine::Event<> OnNameInputEvent;

    engine::Ref<engine::Transform> bottomLeft;
    engine::Vector2 size;
    engine::Rect tocuhRect;

private:
    // Whether the screen point lies in the area, in the parent's local coordinates.
    bool Holds(engine::Vector2 aScreenPoint) const;

    bool m_ready = false;
    bool m_pressedInside = false;
};
