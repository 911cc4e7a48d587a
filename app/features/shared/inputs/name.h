/*
 * A required name: blank text fails as NameError::empty.
 */
#pragma once

#include "required_input.h"

enum class NameError { empty };
using Name = RequiredInput<NameError, "NameError">;
