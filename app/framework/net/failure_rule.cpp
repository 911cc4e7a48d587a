/*
 * Decides which failed exchanges become user text under a failure rule, taking the text from the
 * error body's "detail" member or a fallback.
 */
#include "failure_rule.h"

namespace framework::detail {

QString detailOr(const boost::json::value &body, const QString &fallback)
{
    const auto &object = body.as_object(); // throws when the body is no object
    const auto *detail = object.if_contains("detail");
    if (!detail)
        return fallback;
    const auto &text = detail->as_string(); // throws when "detail" is no string
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

RuleOutcome classify(FailureRule rule, const HttpFailure &failure)
{
    const auto status = failure.statusCode();
    // A 401 carries user text under every rule; only its fallback depends on the rule.
    if (status == 401) {
        const QString fallback = rule == FailureRule::login ? QStringLiteral("Credenciales Incorrectas")
                                                            : QStringLiteral("No estas autenticado reincia sesion");
        // statusCode() has a value only when a response is attached, so response() holds one here.
        return {true, detailOr(failure.response()->data, fallback)};
    }
    if (status == 400 && rule == FailureRule::full)
        return {true, detailOr(failure.response()->data, QStringLiteral("Bad Request contacta al administrador"))};
    // Reached only when no 401 or 400 rule matched.
    if (failure.kind() == HttpFailureKind::unknown)
        return {true, QStringLiteral("Revisa tu conexion a la red")};
    // userError stays false, so raiseByRule rethrows the original failure unchanged.
    return {};
}

} // namespace framework::detail
