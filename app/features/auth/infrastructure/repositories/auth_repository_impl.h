/*
 * Repository that delegates login to a datasource it shares ownership of for its whole life,
 * either one passed in or the default HTTP one.
 */
#pragma once

#include "features/auth/domain/datasources/auth_datasource.h"
#include "features/auth/domain/repositories/auth_repository.h"

#include <memory>

namespace auth {

class AuthRepositoryImpl : public AuthRepository {
public:
    AuthRepositoryImpl();
    explicit AuthRepositoryImpl(std::shared_ptr<AuthDatasource> datasource);

    QCoro::Task<User> login(QString username, QString password) override;

private:
    std::shared_ptr<AuthDatasource> m_datasource;
};

} // namespace auth
