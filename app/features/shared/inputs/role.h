/*
 * A required role: blank text fails as RoleError::empty.
 */
#pragma once

#include "required_input.h"

enum class RoleError { empty };
using Role = RequiredInput<RoleError, "RoleError">;
