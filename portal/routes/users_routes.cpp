/*
 * Staff-only account management routes: list, fetch by numeric id, create, update and delete.
 * Bodies are read under maxBodyBytes and parsed as a JSON object, and each field goes through
 * requiredText or requiredRole, which throw HttpError 400 at the first bad field. Passwords are
 * hashed before they reach the user store. An empty store result becomes a 404, or a 400 for an
 * email that is already taken on create.
 */
#include "auth/password_hasher.h"
#include "http/http_error.h"
#include "http/replies.h"
#include "http/request_body.h"
#include "http/router.h"
#include "routes/json_shapes.h"
#include "routes/portal_services.h"
#include "routes/routes.h"

#include <boost/json/parse.hpp>

#include <charconv>

namespace portal {
namespace {

boost::json::object bodyObject(const RouteContext &context, const PortalServices &services)
{
    boost::system::error_code error;
    // Parsing with an error code turns malformed JSON into the 400 below instead of a parser
    // exception; an array or number body is refused the same way.
    auto value = boost::json::parse(readSmallBody(context, services.limits.maxBodyBytes), error);
    if (error || !value.is_object()) throw HttpError(400, "El cuerpo debe ser un objeto JSON");
    return std::move(value.as_object());
}

// A member that must be a string with something besides blanks; kept exactly as sent.
std::string requiredText(const boost::json::object &body, const char *key)
{
    const auto *value = body.if_contains(key);
    if (!value || !value->is_string()) throw HttpError(400, std::string("El campo ") + key + " es requerido");
    std::string text(value->as_string());
    // Only spaces, tabs, CR and LF count as blank: "  " is refused, while " ana " is accepted and
    // kept with its blanks.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos)
        throw HttpError(400, std::string("El campo ") + key + " es requerido");
    return text;
}

std::string requiredRole(const boost::json::object &body)
{
    auto role = requiredText(body, "role");
    // Exact, case-sensitive match, so "Admin" is refused.
    if (role != "admin" && role != "interno" && role != "user") throw HttpError(400, "Rol no valido");
    return role;
}

std::int64_t accountId(const std::string &text)
{
    std::int64_t id = 0;
    // from_chars must consume the whole text and yield a positive value: "42" gives 42, while
    // "42a", "0", "-3", "+5" and anything beyond the int64 range all end in a 400.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc() || end != text.data() + text.size() || id <= 0)
        throw HttpError(400, "Clave de usuario no valida");
    return id;
}

// A single shared 404 object; each throw copies it.
const HttpError unknownAccount(404, "Usuario no encontrado");

void createAccount(RouteContext &context, PortalServices &services)
{
    const auto body = bodyObject(context, services);
    // Fields are checked in this order, so the error names the first missing or blank field.
    const auto email = requiredText(body, "usuario");
    const auto password = requiredText(body, "password");
    const auto nombre = requiredText(body, "nombre");
    const auto role = requiredRole(body);
    const auto rfc = requiredText(body, "rfc");
    // A new account's razon starts out equal to its nombre; insert yields no record when the email
    // is already taken.
    const auto created = services.users.insert({.email = email,
                                                .nombre = nombre,
                                                .razon = nombre,
                                                .rfc = rfc,
                                                .role = role,
                                                .passwordHash = hashPassword(password)});
    if (!created) throw HttpError(400, "Ya existe un usuario con ese correo");
    replyJson(context.response, userAnswer(*created));
}

void updateAccount(RouteContext &context, PortalServices &services)
{
    const auto body = bodyObject(context, services);
    const auto email = requiredText(body, "usuario");
    const auto password = requiredText(body, "password");
    const auto nombre = requiredText(body, "nombre");
    const auto role = requiredRole(body);
    // The account is located by its email and its rfc stays as stored; a password is required and
    // rehashed on every update.
    const auto updated = services.users.update(email, nombre, role, hashPassword(password));
    if (!updated) throw unknownAccount;
    replyJson(context.response, userAnswer(*updated));
}

} // namespace

void addUsersRoutes(Router &router, PortalServices &services)
{
    router.add({"GET", "users/get_all_users_portal", Access::staff, [&services](RouteContext &context) {
        replyJson(context.response, usersAnswer(services.users.all()));
    }});
    router.add({"GET", "users/get_user_portal/{}", Access::staff, [&services](RouteContext &context) {
        const auto user = services.users.findById(accountId(context.parameters[0]));
        if (!user) throw unknownAccount;
        replyJson(context.response, userAnswer(*user));
    }});
    router.add({"POST", "users/insert_user_portal", Access::staff,
                [&services](RouteContext &context) { createAccount(context, services); }});
    router.add({"PUT", "users/update_portal", Access::staff,
                [&services](RouteContext &context) { updateAccount(context, services); }});
    router.add({"DELETE", "users/delete_portal/{}", Access::staff, [&services](RouteContext &context) {
        const auto id = accountId(context.parameters[0]);
        if (!services.users.remove(id)) throw unknownAccount;
        replyJson(context.response, boost::json::object{{"id", id}, {"mensaje", "Usuario eliminado"}});
    }});
}

} // namespace portal
