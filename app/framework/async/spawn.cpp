/*
 * Turns a failure that escaped a detached task into one warning line naming the task, with the
 * message of a standard exception.
 */
#include "spawn.h"

#include <QDebug>

#include <stdexcept>

namespace framework {

void reportEscapedFailure(const QString &what, std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        qWarning().noquote() << "Unhandled failure in" << what + ":" << error.what();
    } catch (...) {
        qWarning().noquote() << "Unhandled failure in" << what + ": unknown error";
    }
}

} // namespace framework
