/*
 * Interface for the source that turns a username and password into a User through a QCoro task.
 */
#pragma once

#include "features/auth/domain/entitites/user.h"

#include <QCoro/QCoroTask>

namespace auth {

class AuthDatasource {
public:
    virtual ~AuthDatasource() = default;
    virtual QCoro::Task<User> login(QString username, QString password) = 0;
};

} // namespace auth
