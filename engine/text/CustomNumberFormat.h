#pragma once

#include "engine/text/DecimalNumber.h"

#include <string>
#include <string_view>

namespace engine
{

class Culture;

// Picture formats such as "0.#", "00" and "#,##0.00", with the runtime's rules: "0" and
// "#" digit places, "." and "," (grouping, or scaling by 1000 just before the point),
// "%" and per-mille scaling, "E+00" exponents, quoted and backslash-escaped literals, and
// up to three ";"-separated sections for positive, negative and zero values.
class CustomNumberFormat
{
public:
    // aNumber is already cut to its type's precision.
    static std::string Format(DecimalNumber aNumber, std::string_view aFormat, const Culture& aCulture);
};

} // namespace engine
