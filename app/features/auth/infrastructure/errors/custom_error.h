#pragma once

#include <QString>

#include <stdexcept>

namespace auth {

// A failure with a text meant for the user.
class CustomError : public std::runtime_error {
public:
    explicit CustomError(const QString &message) : std::runtime_error(message.toStdString()), message(message) {}
    QString message;
};

} // namespace auth
