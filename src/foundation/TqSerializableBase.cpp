/*
 * Writes a caught exception to the error log as labelled lines, then does the same for an
 * exception nested directly inside it. DumpException drives this: WriteExceptionInfo prints one
 * block, and VisitInner unpacks the nested exception and hands it back for a second block.
 */
#include "foundation/TqSerializableBase.h"

#include "engine/core/Log.h"
#include "engine/reflection/ClassBuilder.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace
{

std::string TypeName(const std::exception& aError)
{
    const char* mangled = typeid(aError).name();
    int status = 0;
    // __cxa_demangle returns a malloc buffer that the caller owns, hence the free deleter. When
    // demangling fails, the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                                &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

// Calls aVisit with the exception nested in aError, when there is one.
template <class Visit>
void VisitInner(const std::exception& aError, Visit&& aVisit)
{
    const auto* nested = dynamic_cast<const std::nested_exception*>(&aError);
    // rethrow_nested calls std::terminate when nothing was captured, so an empty nested_ptr has to
    // be ruled out first.
    if (nested == nullptr || !nested->nested_ptr())
    {
        return;
    }
    try
    {
        // A nested exception is held only as an exception_ptr, so rethrowing and catching it is
        // the way to reach its fields. The visitor runs inside the handler, while the reference is
        // valid.
        nested->rethrow_nested();
    }
    catch (const std::exception& inner)
    {
        aVisit(inner);
    }
    catch (...)
    {
        // A nested value that is not a std::exception has no fields to write.
    }
}

} // namespace

const engine::ClassInfo& TqSerializableBase::StaticClass()
{
    static const engine::ClassInfo info = engine::ClassBuilder<TqSerializableBase>("TqSerializableBase").Build();
    return info;
}

void TqSerializableBase::DumpException(const std::exception& ex)
{
    engine::Log::Error("--------- Outer Exception Data ---------");
    WriteExceptionInfo(ex);
    VisitInner(ex, [](const std::exception& aInner) {
        engine::Log::Error("--------- Inner Exception Data ---------");
        WriteExceptionInfo(aInner);
    });
}

void TqSerializableBase::WriteExceptionInfo(const std::exception& ex)
{
    // Only TqSerializationError carries a source and a target site; for other types those two
    // lines are still written, with nothing after the label.
    const auto* known = dynamic_cast<const TqSerializationError*>(&ex);
    engine::Log::Error(std::string("Message: ") + ex.what());
    engine::Log::Error("Exception Type: " + TypeName(ex));
    engine::Log::Error("Source: " + (known ? known->Source() : std::string()));
    // No portable stack trace is kept for caught exceptions.
    engine::Log::Error("StrackTrace: ");
    engine::Log::Error("TargetSite: " + (known ? known->TargetSite() : std::string()));
}
