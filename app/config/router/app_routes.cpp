/*
 * Builds the route table, where each entry pairs a path from appPaths with a route name and a
 * builder that creates the screen from a RouteContext. Every route but login shows a
 * PlaceholderScreen, set up by one of two presets or inline settings. Login builds the LoginScreen
 * from the context's container. The user-update route turns its path parameter into a detail line.
 */
#include "app_routes.h"

#include "app_paths.h"
#include "placeholder_screen.h"

#include "features/auth/presentation/screens/login_screen.h"

namespace {

// Wraps a setup into a builder. The setup is captured by value, so every navigation to the route
// creates a fresh screen from the same settings.
framework::RouteBuilder placeholder(PlaceholderScreenSetup setup)
{
    return [setup](const framework::RouteContext &context) { return new PlaceholderScreen(setup, context); };
}

// Administration screens carry the side menu; catalogue screens and the home screen offer logout.
PlaceholderScreenSetup administration(const QString &title)
{
    // The administration preset leaves offersLogout at its default of false, so these screens show
    // no logout button.
    return {.title = title, .carriesSideMenu = true};
}

PlaceholderScreenSetup catalogue(const QString &title)
{
    return {.title = title, .offersLogout = true};
}

} // namespace

QList<framework::RouteDefinition> appRoutes()
{
    using namespace appPaths;
    // Route names are matched as written, so any lookup by name must use these exact spellings.
    return {
        {carga, QStringLiteral("carga_screen"), placeholder(administration(QStringLiteral("Carga de fichas tecnicas")))},
        {cargaImg, QStringLiteral("carga_screen_img"), placeholder(administration(QStringLiteral("Carga de Imagenes")))},
        {cargaFly, QStringLiteral("carga_screen_fly"), placeholder(administration(QStringLiteral("Carga de flyers")))},
        {home, QStringLiteral("docs_screen"),
         placeholder({.carriesSideMenu = true, .offersLogout = true, .isBrandPage = true})},
        {downloadFichas, QStringLiteral("download_fichas_screen"), placeholder(catalogue(QStringLiteral("Fichas Técnicas")))},
        {downloadImages, QStringLiteral("donwload_images_screen"),
         placeholder(catalogue(QStringLiteral("Imágenes de productos")))},
        {downloadFlyers, QStringLiteral("donwload_flyers_screen"), placeholder(catalogue(QStringLiteral("Flyers")))},
        {facturas, QStringLiteral("facturas_screen"), placeholder(catalogue(QStringLiteral("Facturas")))},
        {login, QStringLiteral("login_screen"),
         [](const framework::RouteContext &context) { return new LoginScreen(context.container); }},
        {users, QStringLiteral("users_screen"), placeholder(administration(QStringLiteral("Usuarios")))},
        {createUser, QStringLiteral("create_user_screen"), placeholder(administration(QStringLiteral("Agregar Usuario")))},
        {updateUser, QStringLiteral("update_user_screen"),
         [](const framework::RouteContext &context) {
             // For "/users/42" the detail reads "Usuario 42". Without an "id" parameter it falls
             // back to "Usuario no-id".
             const QString id = context.pathParameters.value(QStringLiteral("id"), QStringLiteral("no-id"));
             return new PlaceholderScreen({.title = QStringLiteral("Actualizar Usuario"),
                                           .detail = QStringLiteral("Usuario %1").arg(id)},
                                          context);
         }},
    };
}
