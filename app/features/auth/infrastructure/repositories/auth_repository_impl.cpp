/*
 * Forwards login to a datasource unchanged. The default constructor supplies the HTTP
 * implementation, while the explicit one accepts any other AuthDatasource implementation.
 */
#include "auth_repository_impl.h"

#include "features/auth/infrastructure/datasources/auth_datasource_impl.h"

namespace auth {

AuthRepositoryImpl::AuthRepositoryImpl() : AuthRepositoryImpl(std::make_shared<AuthDatasourceImpl>()) {}

AuthRepositoryImpl::AuthRepositoryImpl(std::shared_ptr<AuthDatasource> datasource) : m_datasource(std::move(datasource))
{
}

QCoro::Task<User> AuthRepositoryImpl::login(QString username, QString password)
{
    return m_datasource->login(std::move(username), std::move(password));
}

} // namespace auth
