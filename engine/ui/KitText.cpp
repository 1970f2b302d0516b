/*
 * Keeps a label's source text and hands it to the text renderer on the same object. SetText stores
 * the text, updates the renderer and only then raises the event, so listeners find both already
 * changed. Queries look the renderer up on each call and cope when there is none.
 */
#include "engine/ui/KitText.h"

#include "engine/reflection/ClassBuilder.h"
#include "engine/reflection/ClassRegistry.h"
#include "engine/ui/KitTextMesh.h"

namespace engine
{

ENGINE_REGISTER_CLASS(KitText);

const ClassInfo& KitText::StaticClass()
{
    static const ClassInfo info = ClassBuilder<KitText, KitWidget>("Engine.KitText")
                                      .Field("text", &KitText::text)
                                      .Field("maxWidth", &KitText::maxWidth)
                                      .Field("maxHeight", &KitText::maxHeight)
                                      .Method("SetText", &KitText::SetText)
                                      .Build();
    return info;
}

void KitText::Awake()
{
    // A blank label leaves the text already set on the renderer alone.
    if (KitTextMesh* mesh = TextMesh(); mesh != nullptr && !text.empty())
    {
        mesh->SetText(text);
    }
}

KitTextMesh* KitText::TextMesh() const
{
    return GetComponent<KitTextMesh>();
}

void KitText::SetText(std::string aText)
{
    text = std::move(aText);
    if (KitTextMesh* mesh = TextMesh())
    {
        mesh->SetText(text);
    }
    TextChanged.Raise();
}

std::string KitText::ShownText() const
{
    if (!IsShown())
    {
        return {};
    }
    const KitTextMesh* mesh = TextMesh();
    return mesh != nullptr ? mesh->GetText() : text;
}

float KitText::TotalWidth() const
{
    const KitTextMesh* mesh = TextMesh();
    // Extents are half sizes, and the bounds already include the world scale.
    return mesh != nullptr ? mesh->GetBounds().extents.x * 2.0f : 0.0f;
}

} // namespace engine
