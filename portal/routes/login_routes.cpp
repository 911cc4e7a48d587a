/*
 * Registers the open login route, which reads username and password from a small multipart form
 * and answers the matching account together with a newly issued token.
 */
#include "auth/password_hasher.h"
#include "http/http_error.h"
#include "http/replies.h"
#include "http/request_body.h"
#include "http/router.h"
#include "routes/json_shapes.h"
#include "routes/portal_services.h"
#include "routes/routes.h"

namespace portal {

void addLoginRoutes(Router &router, PortalServices &services)
{
    router.add({"POST", "login/corvantes", Access::open, [&services](RouteContext &context) {
        const auto form = readSmallForm(context, services.limits.maxBodyBytes);
        const auto username = form.find("username");
        const auto password = form.find("password");
        if (username == form.end() || password == form.end())
            throw HttpError(400, "Faltan los campos username y password");

        const auto user = services.users.findByEmail(username->second);
        if (!user) {
            // Calls verifyAgainstNothing before refusing, and both failures share one 401 message,
            // so the answer does not show whether the email exists.
            verifyAgainstNothing(password->second);
            throw HttpError(401, "Usuario o contrasena incorrectos");
        }
        if (!verifyPassword(user->passwordHash, password->second))
            throw HttpError(401, "Usuario o contrasena incorrectos");
        // A token is issued only after the password verifies.
        replyJson(context.response, loginAnswer(*user, services.tokens.issue(user->id)));
    }});
}

} // namespace portal
