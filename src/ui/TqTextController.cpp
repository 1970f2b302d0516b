/*
 * Fits a label's text to the width and height its layout allows, then brings its shadow or outline
 * copies into line. VerifyMembers finds the label and its text mesh and has to run before a fit
 * can change anything. UpdateText wraps or cuts the label's text into m_wrappedText and, under a
 * height limit, shrinks the transform and wraps again while the result is too tall. The wrapping
 * helpers share running state (current word, pending spaces, line and word widths) that
 * AdaptTextToMaxWidth resets before it starts. Fits are set off by the label's text event, by
 * Awake and Start, and by LateUpdate when NeedsUpdate asks.
 */
#include "ui/TqTextController.h"

#include "engine/core/Log.h"
#include "engine/localization/Localization.h"
#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/reflection/MathCodecs.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextEncoding.h"
#include "engine/text/TextFormat.h"
#include "engine/ui/KitFont.h"
#include "engine/ui/KitText.h"
#include "engine/ui/KitTextMesh.h"

#include "content/SnowboardConst.h"

#include <cmath>

ENGINE_REGISTER_CLASS(TqTextController);

namespace
{

constexpr float SCALE_STEP = 0.01f;
constexpr float WIDTH_CHANGE = 0.1f;
constexpr float TEXT_HEIGHT_FACTOR = 1.5f;
constexpr const char* ELLIPSIS = "...";

bool IsBlank(const std::string& aText)
{
    return aText.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Splits the text into one string per character, using the decoded byte length as the step, so
// that measuring and cutting cannot split a multi-byte character. An empty text gives an empty
// list.
std::vector<std::string> CodePoints(const std::string& aText)
{
    std::vector<std::string> points;
    for (std::size_t offset = 0; offset < aText.size();)
    {
        const auto decoded = engine::TextEncoding::DecodeAt(aText, offset);
        points.push_back(aText.substr(offset, decoded.length));
        offset += decoded.length;
    }
    return points;
}

} // namespace

// The settings are listed here, the run state is not: the starting scale, the component references
// and the effect copies are found or rebuilt by VerifyMembers.
const engine::ClassInfo& TqTextController::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TqTextController, engine::Component>("TqTextController")
                                              .Field("m_wrapMode", &TqTextController::m_wrapMode)
                                              .Field("m_effect", &TqTextController::m_effect)
                                              .Field("m_effectColor", &TqTextController::m_effectColor)
                                              .Field("m_effectOffset", &TqTextController::m_effectOffset)
                                              .Field("m_effectMaterial", &TqTextController::m_effectMaterial)
                                              .Field("m_cachedCharacters", &TqTextController::m_cachedCharacters)
                                              .Field("m_cachedLocalizedKeys", &TqTextController::m_cachedLocalizedKeys)
                                              .Method("UpdateText", &TqTextController::UpdateText)
                                              .Method("AdaptTextToMaxWidth", &TqTextController::AdaptTextToMaxWidth)
                                              .Method("SetColor", &TqTextController::SetColor)
                                              .Build();
    return info;
}

float TqTextController::TextWidth() const
{
    const engine::KitTextMesh* mesh = m_textMesh.Get();
    return mesh != nullptr ? mesh->GetWidth() : 0.0f;
}

float TqTextController::TextHeight() const
{
    const engine::KitTextMesh* mesh = m_textMesh.Get();
    return mesh != nullptr ? mesh->GetBounds().extents.y * TEXT_HEIGHT_FACTOR : 0.0f;
}

// Zero stands for "no width limit" and is also the answer while the label has not been found. The
// ratio applies to the width alone; MaxHeight returns the label's value as it is.
float TqTextController::MaxWidth() const
{
    const engine::KitText* label = m_spriteText.Get();
    return label != nullptr ? label->maxWidth * SnowboardConst::WIDTH_RATIO : 0.0f;
}

float TqTextController::MaxHeight() const
{
    const engine::KitText* label = m_spriteText.Get();
    return label != nullptr ? label->maxHeight : 0.0f;
}

// Can be called repeatedly: a reference that is already held is not looked up again, so the text
// handler is added once for a found label. A component that is still absent is looked for again on
// the next call.
void TqTextController::VerifyMembers()
{
    if (!m_spriteText)
    {
        // Taken before the first fit can shrink the transform, because UpdateText returns to this
        // scale whenever there is a height limit.
        m_initScale = GetTransform().GetLocalScale();
        m_spriteText = GetComponent<engine::KitText>();
        if (engine::KitText* label = m_spriteText.Get())
        {
            label->TextChanged.Add(this, &TqTextController::UpdateText);
        }
    }
    if (!m_textMesh)
    {
        m_textMesh = GetComponent<engine::KitTextMesh>();
        if (engine::KitTextMesh* mesh = m_textMesh.Get())
        {
            // Lays out the cached characters and the localized texts once, asking for the bounds
            // after each so that the mesh has to build them, then puts the earlier text back. The
            // label's own text is not touched, so no text event comes from here.
            const std::string previous = mesh->GetText();
            if (!m_cachedCharacters.empty())
            {
                mesh->SetText(m_cachedCharacters);
                mesh->GetBounds();
            }
            for (const std::string& key : m_cachedLocalizedKeys)
            {
                mesh->SetText(engine::Localization::Instance().Get(key));
                mesh->GetBounds();
            }
            mesh->SetText(previous);
        }
    }
    if (m_effect != eFontEffect::none)
    {
        // An empty copy list counts as missing too, which covers a root that was made before the
        // text mesh was found.
        if (!m_effectRoot || m_effectMeshes.empty())
        {
            CreateEffectRoot();
        }
    }
    else
    {
        m_effectMeshes.clear();
    }
}

void TqTextController::Awake()
{
    VerifyMembers();
    UpdateText();
    const engine::KitTextMesh* mesh = m_textMesh.Get();
    // Listens for font texture rebuilds just when something was laid out ahead. The font is kept
    // in m_rebuildFont so that OnDestroy removes the handler from this same font, even if the mesh
    // has been given another since.
    if (mesh != nullptr && mesh->font && (!m_cachedCharacters.empty() || !m_cachedLocalizedKeys.empty()))
    {
        m_rebuildFont = mesh->font;
        m_rebuildFont->TextureRebuilt.Add(this, &TqTextController::OnTextureRebuilt);
    }
}

void TqTextController::Start()
{
    VerifyMembers();
    UpdateText();
}

// Catches changes that raise no text event, such as a new width limit or a switched effect.
// VerifyMembers comes first because it creates the effect copies that UpdateText then refreshes.
void TqTextController::LateUpdate()
{
    if (NeedsUpdate())
    {
        VerifyMembers();
        UpdateText();
    }
}

void TqTextController::OnDestroy()
{
    if (engine::KitText* label = m_spriteText.Get())
    {
        label->TextChanged.Remove(this, &TqTextController::UpdateText);
    }
    if (engine::KitFont* font = m_rebuildFont.Get())
    {
        font->TextureRebuilt.Remove(this, &TqTextController::OnTextureRebuilt);
    }
}

// Reports the rebuild with the object, font and first material names; it changes nothing. An
// absent renderer or an empty material list gives an empty material name.
void TqTextController::OnTextureRebuilt(const engine::KitFont& aFont)
{
    const engine::Renderer* renderer = GetComponent<engine::Renderer>();
    const engine::Material* material =
        renderer != nullptr && !renderer->sharedMaterials.empty() ? renderer->sharedMaterials.front().Get() : nullptr;
    engine::Log::Warning(
        engine::TextFormat::Format("||----Texture Rebuild----||\nTextMesh:[{0}]\nFont:[{1}]\nMaterial:[{2}]", GetName(),
                                   aFont.GetName(), material != nullptr ? material->GetName() : std::string()),
        this);
}

// More than a query: when the effect has been switched off it also removes the old copies. Calling
// it therefore can change the scene.
bool TqTextController::NeedsUpdate()
{
    if (std::abs(MaxWidth() - m_lastMaxWidth) > WIDTH_CHANGE)
    {
        return true;
    }
    // Without the check for a positive limit, a label with no limit would be fitted again every
    // frame.
    if (TextWidth() > MaxWidth() && MaxWidth() > 0.0f)
    {
        return true;
    }
    if (m_effect == eFontEffect::none && m_effectRoot)
    {
        DestroyEffectRoot();
        return true;
    }
    // An effect was switched on and has no root yet; the VerifyMembers call in LateUpdate builds
    // it.
    return m_effect != eFontEffect::none && !m_effectRoot;
}

// Fits the width first and the height by trial. Shrinking also narrows the measured characters, so
// more of them go on a line and the line count can fall; that is why the text is wrapped again
// after every step.
void TqTextController::UpdateText()
{
    m_lastUpdateTime = engine::Time::UnscaledTime();
    if (MaxHeight() == 0.0f)
    {
        AdaptTextToMaxWidth();
        return;
    }
    // Starts from the original scale, so a text that became shorter can grow back. Without this
    // the label would keep the smallest scale it ever needed.
    GetTransform().SetLocalScale(m_initScale);
    AdaptTextToMaxWidth();
    for (int step = 0; step < c_failsafeCount; ++step)
    {
        if (TextHeight() <= MaxHeight())
        {
            return;
        }
        // Takes x as the new scale for both x and y. From 1.0 the steps go 0.99, 0.98 and so on;
        // the default 50 steps end at 0.5.
        const float next = GetTransform().GetLocalScale().x - SCALE_STEP;
        GetTransform().SetLocalScale({next, next, 1.0f});
        AdaptTextToMaxWidth();
    }
    engine::Log::Error("Cannot adapt text to max height!", &GetSceneObject());
}

// Reads the label's source text and writes the result to the mesh, so the source stays whole and
// can be fitted again for another width. With no width limit the mesh text is left as it is, but
// the effect copies are still refreshed.
void TqTextController::AdaptTextToMaxWidth()
{
    engine::KitTextMesh* mesh = m_textMesh.Get();
    const engine::KitText* label = m_spriteText.Get();
    if (MaxWidth() > 0.0f && mesh != nullptr && label != nullptr)
    {
        // Set before GetSpaceWidth and the wrapping, since GetWordWidth multiplies by it. The
        // absolute value keeps widths positive on a mirrored label.
        m_measureScale = std::abs(GetTransform().GetLossyScale().x);
        const std::string source = label->Text();
        m_curChar = " ";
        m_curWord.clear();
        m_wrappedText.clear();
        m_spaceWidth = GetSpaceWidth();
        m_spaceCount = 0;
        m_lineWidthSum = 0.0f;
        m_wordWidthSum = 0.0f;
        switch (m_wrapMode)
        {
            case eWrapMode::newline:
                UpdateNewLine(source);
                break;
            case eWrapMode::cutbeginning:
                UpdateCutBeginning(source);
                break;
            case eWrapMode::cutend:
                UpdateCutEnd(source);
                break;
        }
        mesh->SetText(m_wrappedText);
    }
    UpdateEffect();
    // Recorded even when nothing was wrapped; otherwise NeedsUpdate would report the same change
    // again on the next frame.
    m_lastMaxWidth = MaxWidth();
}

float TqTextController::GetWordWidth(const std::string& aWord)
{
    if (aWord.size() >= 2 && aWord.front() == '<' && aWord.back() == '>')
    {
        return -2.0f * GetSpaceWidth();
    }
    // The same width laying the word out in the renderer would give, without the copy.
    return m_textMesh->MeasureWidth(aWord) * m_measureScale;
}

// Measures the space between two letters: with "x x" at 5 and "xx" at 4 a space is 1. Neither
// string begins with '<', so the tag case in GetWordWidth, which calls back here, goes no deeper.
float TqTextController::GetSpaceWidth()
{
    const float spaced = GetWordWidth("x x");
    return spaced - GetWordWidth("xx");
}

// Greedy wrapping. With a limit of 10, letters of 2 and spaces of 1, "abc def" first places "abc"
// (6). At "d" the sum is 2 + 6 + 1 = 9, so the space is written and the line is 7. At "e" it is 4
// + 7 = 11, so a break is written before the unfinished word, giving "abc \ndef".
void TqTextController::UpdateNewLine(const std::string& aBaseText)
{
    bool inTag = false;
    for (const std::string& c : CodePoints(aBaseText))
    {
        m_curChar = c;
        // Tag characters join the current word without adding width. They also skip the space and
        // break handling, so a space inside a tag does not split it.
        if (inTag || c == "<")
        {
            m_curWord += c;
            inTag = c != ">";
            continue;
        }
        if (c != " " && c != "\n")
        {
            m_wordWidthSum += GetWordWidth(c);
        }
        // A word too wide for a whole line is split here; otherwise a word that just does not fit
        // beside the line so far moves down whole. The test runs before the character joins
        // m_curWord, so a split leaves that character for the next line.
        if (m_wordWidthSum > MaxWidth())
        {
            CutNewWord();
        }
        else if (m_wordWidthSum > 0.0f &&
                 m_wordWidthSum + m_lineWidthSum + m_spaceWidth * static_cast<float>(m_spaceCount) > MaxWidth())
        {
            NewLine();
        }
        if (c == " ")
        {
            AddNewWord();
            ++m_spaceCount;
        }
        else if (c == "\n")
        {
            AddNewWord();
            NewLine();
        }
        else
        {
            // Pending spaces are written once the next word has a character that fits. If that
            // character caused a break, NewLine has already dropped them, so the new line does not
            // begin with them.
            AddSpaces();
            m_curWord += c;
        }
        inTag = false;
    }
    if (inTag)
    {
        engine::Log::Error("End of tag not found in text:" + m_spriteText->Text(), &GetSceneObject());
    }
    // The last word has no space or break after it to write it out. An unclosed tag is written
    // here as well.
    AddNewWord();
}

// Keeps the end of the text by adding characters from the back until one more would be too wide.
// With a limit of 10 and letters of 2, "abcdefg" becomes "cdefg"; exactly 10 still fits.
void TqTextController::UpdateCutBeginning(const std::string& aBaseText)
{
    const std::vector<std::string> points = CodePoints(aBaseText);
    for (auto it = points.rbegin(); it != points.rend(); ++it)
    {
        const std::string candidate = *it + m_wrappedText;
        if (GetWordWidth(candidate) > MaxWidth())
        {
            break;
        }
        m_wrappedText = candidate;
    }
}

// Keeps the start of the text and marks the cut with dots: with a limit of 10 and letters of 2,
// "abcdefg" becomes "abcde...". A text that fits whole gets no dots.
void TqTextController::UpdateCutEnd(const std::string& aBaseText)
{
    for (const std::string& c : CodePoints(aBaseText))
    {
        if (GetWordWidth(m_wrappedText + c) > MaxWidth())
        {
            m_wrappedText += ELLIPSIS;
            return;
        }
        m_wrappedText += c;
    }
}

// Moves the pending spaces into the output and into the line width together. The count returns to
// zero so they are not counted twice in the overflow test of UpdateNewLine.
void TqTextController::AddSpaces()
{
    for (int i = 0; i < m_spaceCount; ++i)
    {
        m_wrappedText += ' ';
        m_lineWidthSum += m_spaceWidth;
    }
    m_spaceCount = 0;
}

void TqTextController::AddNewWord()
{
    // On a line with no width yet the spaces stay pending, and UpdateNewLine writes them when the
    // next visible character arrives.
    if (m_lineWidthSum > 0.0f)
    {
        AddSpaces();
    }
    if (!IsBlank(m_curWord))
    {
        m_wrappedText += m_curWord;
    }
    m_lineWidthSum += m_wordWidthSum;
    m_wordWidthSum = 0.0f;
    m_curWord.clear();
}

// Leaves m_curWord and its width alone, so a word still being read carries over to the new line.
// For a break in the source text, UpdateNewLine calls AddNewWord first, which puts the finished
// word before the break.
void TqTextController::NewLine()
{
    m_wrappedText += '\n';
    m_spaceCount = 0;
    m_lineWidthSum = 0.0f;
}

void TqTextController::CutNewWord()
{
    m_wrappedText += m_curWord;
    m_wrappedText += '\n';
    m_spaceCount = 0;
    m_lineWidthSum = 0.0f;
    // The character that overflowed opens the next line, so its width is the new start. With a
    // limit of 10 and letters of 4, the third letter makes 12: two letters are written, then a
    // break, and the sum restarts at 4.
    m_wordWidthSum = GetWordWidth(m_curChar);
    m_curWord.clear();
}

// Swaps the first character into the mesh, measures it and restores the text. An absent mesh or an
// empty text gives 0, which also keeps front() off an empty list.
float TqTextController::GetFirstCharacterHeight()
{
    engine::KitTextMesh* mesh = m_textMesh.Get();
    if (mesh == nullptr || mesh->GetText().empty())
    {
        return 0.0f;
    }
    const std::string previous = mesh->GetText();
    mesh->SetText(CodePoints(previous).front());
    const float height = TextHeight();
    mesh->SetText(previous);
    return height;
}

int TqTextController::EffectCount() const
{
    switch (m_effect)
    {
        case eFontEffect::shadow:
            return 1;
        case eFontEffect::outline4:
            return 4;
        case eFontEffect::outline8:
            return 8;
        case eFontEffect::none:
            break;
    }
    return 0;
}

// Indices 0 to 3 are the corners and 4 to 7 the sides of an outline. With the default offset (0.1,
// -0.1), index 1 gives (-0.1, -0.1) and, for outline8, index 5 gives (-0.1, 0). Shadow and any
// index out of range get the plain offset.
engine::Vector3 TqTextController::GetEffectOffset(int index) const
{
    const float ox = m_effectOffset.x;
    const float oy = m_effectOffset.y;
    const bool outline = m_effect == eFontEffect::outline4 || m_effect == eFontEffect::outline8;
    if (outline && index >= 0 && index < 4)
    {
        const engine::Vector3 corners[] = {{ox, oy, 0}, {-ox, oy, 0}, {ox, -oy, 0}, {-ox, -oy, 0}};
        return corners[index];
    }
    if (m_effect == eFontEffect::outline8 && index >= 4 && index < 8)
    {
        const engine::Vector3 sides[] = {{ox, 0, 0}, {-ox, 0, 0}, {0, oy, 0}, {0, -oy, 0}};
        return sides[index - 4];
    }
    return {ox, oy, 0.0f};
}

void TqTextController::DestroyEffectRoot()
{
    if (engine::SceneObject* root = m_effectRoot.Get())
    {
        engine::Log::Warning("DestroyImmediate", this);
        engine::DestroyImmediate(root);
    }
    // Also removes children of this name that m_effectRoot does not hold. The removal has to be
    // immediate: with a delayed one, Find would keep returning the same child and the loop would
    // not end.
    while (engine::Transform* stale = GetTransform().Find(EFFECT_ROOT_NAME))
    {
        engine::Log::Warning("DestroyImmediate", this);
        engine::DestroyImmediate(&stale->GetSceneObject());
    }
    m_effectRoot = engine::Ref<engine::SceneObject>();
    m_effectMeshes.clear();
}

void TqTextController::CreateEffectRoot()
{
    DestroyEffectRoot();
    engine::SceneObject* root = engine::SceneObject::Create(EFFECT_ROOT_NAME);
    root->GetTransform().SetParent(&GetTransform(), false);
    root->GetTransform().SetLocalPosition({});
    root->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    m_effectRoot = root;
    for (int index = 0; index < EffectCount(); ++index)
    {
        AddShadow(index);
    }
    // A copy's place in this list later serves as its offset index in UpdateEffect, so the list
    // has to follow the order in which AddShadow made the copies.
    for (engine::KitTextMesh* copy : root->GetComponentsInChildren<engine::KitTextMesh>(true))
    {
        m_effectMeshes.emplace_back(copy);
    }
}

// Copies the label's look at this moment. Font, anchor, alignment, layer and materials are set
// here and not by UpdateEffect, so a later change to them shows after the root is rebuilt.
void TqTextController::AddShadow(int aIndex)
{
    const engine::KitTextMesh* label = m_textMesh.Get();
    if (label == nullptr)
    {
        return;
    }
    engine::SceneObject* copy = engine::SceneObject::Create("shadow");
    copy->GetTransform().SetParent(&m_effectRoot->GetTransform(), false);
    copy->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    copy->GetTransform().SetLocalPosition(GetEffectOffset(aIndex));
    copy->SetLayer(GetSceneObject().GetLayer());
    auto* renderer = copy->AddComponent<engine::MeshRenderer>();
    if (m_effectMaterial)
    {
        renderer->sharedMaterials = {m_effectMaterial};
    }
    else if (const auto* own = GetComponent<engine::Renderer>())
    {
        renderer->sharedMaterials = own->sharedMaterials;
    }
    auto* mesh = copy->AddComponent<engine::KitTextMesh>();
    mesh->font = label->font;
    mesh->fontSize = label->fontSize;
    mesh->characterSize = label->characterSize;
    mesh->anchor = label->anchor;
    mesh->alignment = label->alignment;
    mesh->lineSpacing = label->lineSpacing;
    mesh->text = label->text;
    mesh->offsetZ = EFFECT_Z_OFFSET;
    mesh->color = m_effectColor;
}

// Runs at the end of each width fit, so the copies take the wrapped text rather than the source
// text. A copy destroyed elsewhere is skipped without shifting the offsets of the others.
void TqTextController::UpdateEffect()
{
    const engine::KitTextMesh* label = m_textMesh.Get();
    if (m_effect == eFontEffect::none || m_effectMeshes.empty() || label == nullptr)
    {
        return;
    }
    for (std::size_t index = 0; index < m_effectMeshes.size(); ++index)
    {
        engine::KitTextMesh* copy = m_effectMeshes[index].Get();
        if (copy == nullptr)
        {
            continue;
        }
        copy->text = label->text;
        copy->fontSize = label->fontSize;
        copy->characterSize = label->characterSize;
        copy->lineSpacing = label->lineSpacing;
        copy->color = m_effectColor;
        copy->GetTransform().SetLocalPosition(GetEffectOffset(static_cast<int>(index)));
    }
}

void TqTextController::SetColor(engine::Color color)
{
    if (auto* renderer = GetComponent<engine::Renderer>())
    {
        renderer->GetMaterial()->SetColor("_Color", color);
    }
    engine::Color tint = m_effectColor;
    // The copies keep their own colour and follow the label's fading: an effect alpha of 0.8 with
    // a label alpha of 0.5 gives 0.4. m_effectColor itself is unchanged, so repeated calls do not
    // add up.
    tint.a *= color.a;
    for (const auto& copy : m_effectMeshes)
    {
        if (engine::KitTextMesh* mesh = copy.Get())
        {
            mesh->color = tint;
            if (auto* renderer = mesh->GetComponent<engine::Renderer>())
            {
                renderer->GetMaterial()->SetColor("_Color", tint);
            }
        }
    }
}
