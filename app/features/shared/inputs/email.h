#pragma once

#include "required_input.h"

// Only presence is checked: the server decides what an address is.
enum class EmailError { empty };
using Email = RequiredInput<EmailError, "EmailError">;
