/*
 * A required user: blank text fails as UsuarioError::empty.
 */
#pragma once

#include "required_input.h"

enum class UsuarioError { empty };
using Usuario = RequiredInput<UsuarioError, "UsuarioError">;
