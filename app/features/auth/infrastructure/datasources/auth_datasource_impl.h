/*
 * Declares the HTTP login source. Its constructor creates one shared client with portal options,
 * and every login sends through that client.
 */
#pragma once

#include "features/auth/domain/datasources/auth_datasource.h"
#include "framework/net/http_client.h"

#include <memory>

namespace auth {

class AuthDatasourceImpl : public AuthDatasource {
public:
    AuthDatasourceImpl();
    QCoro::Task<User> login(QString username, QString password) override;

private:
    std::shared_ptr<framework::HttpClient> m_client;
};

} // namespace auth
