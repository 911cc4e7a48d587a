#pragma once

#include "features/auth/domain/entitites/user.h"

#include <boost/json/value.hpp>

namespace auth {

class UserMapper {
public:
    // Checks every key of the login answer in order; the first missing or mistyped one fails.
    static User userJsonToEntity(const boost::json::value &json);
};

} // namespace auth
