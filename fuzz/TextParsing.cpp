// Number parsing and composite formatting of outside text: the input is both the number
// text and, with the parsed values as arguments, the format text.
#include "engine/text/Culture.h"
#include "engine/text/TextFormat.h"
#include "engine/text/TextUtil.h"

#include "support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
    fuzz::Prepare();
    const std::string_view text = fuzz::Text(aData, aSize);
    const int whole = engine::TextUtil::TryParseInt(text).value_or(0);
    const long long wide = engine::TextUtil::TryParseLong(text).value_or(0);
    const float single = engine::TextUtil::TryParseFloat(text).value_or(0.0f);
    const double real = engine::TextUtil::TryParseDouble(text).value_or(0.0);
    engine::TextFormat::Format(engine::Culture::Invariant(), text, {whole, wide, single, real, std::string(text)});
    engine::TextFormat::ToString(real, text);
    engine::TextFormat::ToString(whole, text);
    return 0;
}
