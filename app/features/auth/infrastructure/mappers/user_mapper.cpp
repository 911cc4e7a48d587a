#include "user_mapper.h"

#include "framework/net/json_fields.h"

namespace auth {

User UserMapper::userJsonToEntity(const boost::json::value &json)
{
    using namespace framework;
    const auto &object = requireObject(json);
    requireInteger(object, "idUsuario");
    requireString(object, "email");
    requireString(object, "nombre");
    requireString(object, "fecha_alta");
    requireString(object, "fecha_mod");
    // Designated initialisers run in order, so the keys are still checked in the order above.
    return User{
        .role = requireString(object, "role"),
        .token = requireString(object, "token"),
        .razon = requireString(object, "razon"),
        .rfc = requireString(object, "rfc"),
    };
}

} // namespace auth
