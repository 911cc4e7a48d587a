#include "auth_datasource_impl.h"

#include "features/auth/infrastructure/errors/custom_error.h"
#include "features/auth/infrastructure/mappers/user_mapper.h"
#include "framework/net/failure_rule.h"

namespace auth {

namespace {
QCoro::Task<User> postLogin(std::shared_ptr<framework::HttpClient> client, QString username, QString password)
{
    // Sent exactly as typed, and without an Authorization header.
    framework::HttpRequest request{
        .method = "POST",
        .path = QStringLiteral("/login/corvantes"),
        .body = framework::MultipartForm{{
            framework::MultipartForm::TextField{QStringLiteral("username"), username},
            framework::MultipartForm::TextField{QStringLiteral("password"), password},
        }},
    };
    // A named request: a temporary built inside a co_await is destroyed twice by g++ 12.
    const auto response = co_await client->send(std::move(request));
    co_return UserMapper::userJsonToEntity(response.data);
}
} // namespace

AuthDatasourceImpl::AuthDatasourceImpl() : m_client(framework::HttpClient::create(framework::HttpClientOptions::portal()))
{
}

QCoro::Task<User> AuthDatasourceImpl::login(QString username, QString password)
{
    return framework::withFailureRule<CustomError>(framework::FailureRule::login,
                                                   postLogin(m_client, std::move(username), std::move(password)));
}

} // namespace auth
