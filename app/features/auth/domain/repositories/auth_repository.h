/*
 * Interface the session layer logs in through; from a username and password it yields a User as a
 * QCoro task.
 */
#pragma once

#include "features/auth/domain/entitites/user.h"

#include <QCoro/QCoroTask>

namespace auth {

class AuthRepository {
public:
    virtual ~AuthRepository() = default;
    virtual QCoro::Task<User> login(QString username, QString password) = 0;
};

} // namespace auth
