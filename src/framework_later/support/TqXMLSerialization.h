#pragma once

#include "foundation/TqXMLSerialization.h"

namespace TqGameplay::Support
{

// Object to XML text and back; the serialiser's errors reach the caller through FromXML's
// error text.
using TqXMLSerialization = TqShared::TqXMLSerialization;

} // namespace TqGameplay::Support
