#include "engine/ui/ImmediateGui.h"

#include "engine/core/Log.h"

#include <string>

namespace engine
{

namespace
{

std::vector<ImmediateGui::Scope>& Scopes()
{
    static std::vector<ImmediateGui::Scope> scopes;
    return scopes;
}

} // namespace

void ImmediateGui::BeginArea(const Rect& aScreenRect)
{
    Scopes().push_back({ScopeKind::Area, aScreenRect, nullptr, {}});
}

void ImmediateGui::EndArea()
{
    End(ScopeKind::Area, "EndArea");
}

void ImmediateGui::BeginVertical(const Texture2D* aBackground)
{
    Scopes().push_back({ScopeKind::Vertical, {}, aBackground, {}});
}

void ImmediateGui::EndVertical()
{
    End(ScopeKind::Vertical, "EndVertical");
}

Vector2 ImmediateGui::BeginScrollView(Vector2 aScrollPosition)
{
    Scopes().push_back({ScopeKind::ScrollView, {}, nullptr, aScrollPosition});
    return aScrollPosition;
}

void ImmediateGui::EndScrollView()
{
    End(ScopeKind::ScrollView, "EndScrollView");
}

const std::vector<ImmediateGui::Scope>& ImmediateGui::OpenScopes()
{
    return Scopes();
}

void ImmediateGui::End(ScopeKind aKind, const char* aName)
{
    std::vector<Scope>& scopes = Scopes();
    if (scopes.empty() || scopes.back().kind != aKind)
    {
        Log::Error(std::string("ImmediateGui: ") + aName + " does not close the innermost open scope");
        return;
    }
    scopes.pop_back();
}

} // namespace engine
