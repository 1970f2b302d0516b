#include "ui/TqClickableText.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/MathCodecs.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/CharClass.h"
#include "engine/text/TextEncoding.h"
#include "engine/ui/KitCamera.h"
#include "engine/ui/KitManager.h"
#include "engine/ui/UIText.h"

#include <algorithm>

namespace TqPlugin::UI
{

ENGINE_REGISTER_CLASS(TqClickableText);
ENGINE_REGISTER_CLASS(TqUrlText);
ENGINE_REGISTER_CLASS(TqUnderlineText);

namespace
{

bool IsLetter(char16_t aUnit)
{
    if (aUnit < 0x80)
    {
        return (aUnit >= u'a' && aUnit <= u'z') || (aUnit >= u'A' && aUnit <= u'Z');
    }
    return engine::CharClass::IsWordCharacter(aUnit);
}

int Utf16Index(const std::string& aText, const std::string& aPart)
{
    const std::size_t found = aText.find(aPart);
    if (found == std::string::npos)
    {
        return -1;
    }
    return static_cast<int>(engine::TextEncoding::Utf16Length(std::string_view(aText).substr(0, found)));
}

// The text index (in UTF-16 units) of each laid-out character: line feeds and markup tags
// take no box in the layout.
std::vector<int> GlyphTextIndices(const std::string& aText)
{
    std::vector<int> indices;
    int unit = 0;
    bool inTag = false;
    for (std::size_t offset = 0; offset < aText.size();)
    {
        const auto decoded = engine::TextEncoding::DecodeAt(aText, offset);
        offset += decoded.length;
        const bool box = decoded.codePoint != U'\n' && !inTag && decoded.codePoint != U'<';
        if (inTag || decoded.codePoint == U'<')
        {
            inTag = decoded.codePoint != U'>';
        }
        if (box)
        {
            indices.push_back(unit);
        }
        unit += decoded.codePoint > 0xFFFF ? 2 : 1;
    }
    return indices;
}

// The text index of the first character of each line: lines break only at line feeds.
std::vector<int> LineStarts(const std::u16string& aText)
{
    std::vector<int> starts{0};
    for (std::size_t i = 0; i < aText.size(); ++i)
    {
        if (aText[i] == u'\n')
        {
            starts.push_back(static_cast<int>(i) + 1);
        }
    }
    return starts;
}

} // namespace

const engine::ClassInfo& TqClickableText::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqClickableText, engine::Component>("TqPlugin.UI.TqClickableText").Build();
    return info;
}

void TqClickableText::Start()
{
    m_text = GetSceneObject().GetComponent<engine::UIText>();
}

void TqClickableText::OnPointerDown(engine::PointerEventData& aEvent)
{
    aEvent.used = true;
    const int index = GetIndexOfClick(aEvent.position);
    if (index != -1)
    {
        OnTextIndexClicked(index);
        OnWordClicked(GetWordAtIndex(index));
    }
}

int TqClickableText::GetIndexOfClick(engine::Vector2 aScreenPoint) const
{
    const engine::UIText* text = m_text.Get();
    if (text == nullptr)
    {
        return -1;
    }
    const engine::TextLayoutInfo layout = text->GetLayoutInfo();
    const std::vector<int> indices = GlyphTextIndices(text->GetText());
    for (std::size_t i = 0; i < layout.characters.size() && i < indices.size(); ++i)
    {
        const engine::Vector2 topLeft = layout.characters[i][0];
        const engine::Vector2 bottomRight = layout.characters[i][2];
        const bool inX = aScreenPoint.x >= std::min(topLeft.x, bottomRight.x) &&
                         aScreenPoint.x <= std::max(topLeft.x, bottomRight.x);
        const bool inY = aScreenPoint.y >= std::min(topLeft.y, bottomRight.y) &&
                         aScreenPoint.y <= std::max(topLeft.y, bottomRight.y);
        if (inX && inY)
        {
            return indices[i];
        }
    }
    return -1;
}

std::u16string TqClickableText::Text16() const
{
    const engine::UIText* text = m_text.Get();
    return text != nullptr ? engine::TextEncoding::Utf8ToUtf16(text->GetText()) : std::u16string();
}

std::string TqClickableText::GetWordAtIndex(int index) const
{
    const std::u16string text = Text16();
    if (index < 0 || static_cast<std::size_t>(index) >= text.size())
    {
        return {};
    }
    std::size_t start = static_cast<std::size_t>(index);
    while (start > 0 && IsLetter(text[start - 1]))
    {
        --start;
    }
    std::size_t end = static_cast<std::size_t>(index) + 1;
    while (end < text.size() && IsLetter(text[end]))
    {
        ++end;
    }
    return engine::TextEncoding::Utf16ToUtf8(std::u16string_view(text).substr(start, end - start));
}

void TqClickableText::OnWordClicked(const std::string& aWord)
{
    engine::Log::Info(aWord, this);
}

const engine::ClassInfo& TqUrlText::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqUrlText, TqClickableText>("TqPlugin.UI.TqUrlText")
            .Property("m_textUrl", &TqUrlText::TextUrlPairs, &TqUrlText::SetTextUrlPairs)
            .Build();
    return info;
}

std::vector<std::vector<std::string>> TqUrlText::TextUrlPairs() const
{
    std::vector<std::vector<std::string>> pairs;
    for (const auto& [phrase, url] : m_textUrl)
    {
        pairs.push_back({phrase, url});
    }
    return pairs;
}

void TqUrlText::SetTextUrlPairs(std::vector<std::vector<std::string>> aPairs)
{
    ClearTextURL();
    for (const std::vector<std::string>& pair : aPairs)
    {
        if (pair.size() != 2)
        {
            engine::Log::Error("A link text's phrase needs one address", this);
            continue;
        }
        AddSensitiveTextURL(pair[0], pair[1]);
    }
}

void TqUrlText::AddSensitiveTextURL(const std::string& aSensitiveText, const std::string& aURL)
{
    m_textUrl[aSensitiveText] = aURL;
}

void TqUrlText::FindSubstring(const std::string& aTextToFind, int& aStart, int& aEnd) const
{
    const engine::UIText* text = m_text.Get();
    if (text == nullptr)
    {
        aStart = aEnd = -1;
        return;
    }
    aStart = Utf16Index(text->GetText(), aTextToFind);
    aEnd = aStart + static_cast<int>(engine::TextEncoding::Utf16Length(aTextToFind));
}

void TqUrlText::OnTextIndexClicked(int aIndex)
{
    for (const auto& [phrase, url] : m_textUrl)
    {
        int start = -1;
        int end = -1;
        FindSubstring(phrase, start, end);
        if (start != -1 && start <= aIndex && aIndex <= end)
        {
            engine::Application::OpenURL(url);
        }
    }
}

const engine::ClassInfo& TqUnderlineText::StaticClass()
{
    static const engine::ClassInfo info =
        engine::ClassBuilder<TqUnderlineText, engine::Component>("TqPlugin.UI.TqUnderlineText")
            .Field("m_textToUnderline", &TqUnderlineText::m_textToUnderline)
            .Field("m_textString", &TqUnderlineText::m_textString)
            .Build();
    return info;
}

void TqUnderlineText::Update()
{
    if (!m_underlines.empty())
    {
        return;
    }
    const engine::UIText* text = m_textToUnderline.Get();
    const int first = text != nullptr ? Utf16Index(text->GetText(), m_textString) : -1;
    if (first == -1)
    {
        engine::Log::Error(text != nullptr ? "Cannot find text [" + m_textString + "] in [" + text->GetText() + "]."
                                           : std::string("m_textToUnderline is null!"),
                           this);
        GetSceneObject().SetActive(false);
        return;
    }
    const int length = static_cast<int>(engine::TextEncoding::Utf16Length(m_textString));
    const int textLength = static_cast<int>(engine::TextEncoding::Utf16Length(text->GetText()));
    const std::vector<int> starts = LineStarts(engine::TextEncoding::Utf8ToUtf16(text->GetText()));
    for (std::size_t line = 0; line < starts.size(); ++line)
    {
        const int begin = starts[line];
        const int next = line + 1 < starts.size() ? starts[line + 1] : textLength;
        if (begin >= first && first + length >= next - 1)
        {
            engine::Log::Info("Line [" + std::to_string(line) + "] gets an underline for text [" + m_textString + "]!",
                              this);
        }
    }
}

} // namespace TqPlugin::UI

ENGINE_REGISTER_CLASS(UITextTouch);

const engine::ClassInfo& UITextTouch::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<UITextTouch, engine::Component>("UITextTouch")
                                              .Field("bottomLeft", &UITextTouch::bottomLeft)
                                              .Field("size", &UITextTouch::size)
                                              .Build();
    return info;
}

void UITextTouch::Start()
{
    const engine::Transform* corner = bottomLeft.Get();
    if (corner == nullptr)
    {
        return;
    }
    const engine::Vector3 local = corner->GetLocalPosition();
    tocuhRect = engine::Rect(local.x, local.y, size.x, size.y);
    m_ready = true;
}

bool UITextTouch::Holds(engine::Vector2 aScreenPoint) const
{
    const engine::KitCamera* camera =
        engine::KitManager::Exists() ? engine::KitManager::Instance().UICamera() : nullptr;
    if (camera == nullptr)
    {
        return false;
    }
    const engine::Vector3 world = camera->ScreenToWorldPoint(aScreenPoint);
    const engine::Transform* parent = GetTransform().GetParent();
    const engine::Vector3 local = parent != nullptr ? parent->InverseTransformPoint(world) : world;
    return local.x >= tocuhRect.x && local.x <= tocuhRect.x + tocuhRect.width && local.y >= tocuhRect.y &&
           local.y <= tocuhRect.y + tocuhRect.height;
}

void UITextTouch::Update()
{
    if (!m_ready)
    {
        return;
    }
    const engine::Vector3 mouse = engine::Input::MousePosition();
    const bool touching = engine::Input::TouchCount() > 0;
    const engine::Vector2 point = touching ? engine::Input::GetTouch(0).position : engine::Vector2{mouse.x, mouse.y};
    const bool began =
        touching ? engine::Input::GetTouch(0).phase == engine::TouchPhase::Began : engine::Input::GetMouseButtonDown(0);
    const bool ended =
        touching ? engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended : engine::Input::GetMouseButtonUp(0);
    if (began)
    {
        m_pressedInside = Holds(point);
    }
    if (!ended)
    {
        return;
    }
    const bool released = m_pressedInside && Holds(point);
    m_pressedInside = false;
    const bool blocked = !engine::KitManager::Exists() || engine::KitManager::Instance().BlocksInput();
    if (released && !blocked && OnNameInputEvent.HasListeners())
    {
        OnNameInputEvent.Raise();
    }
}
