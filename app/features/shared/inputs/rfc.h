#pragma once

#include "required_input.h"

// Required, but the form shows no text under the field for it.
enum class RfcError { empty };
using Rfc = RequiredInput<RfcError, "RfcError", false>;
