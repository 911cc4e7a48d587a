/*
 * Turns store records into the JSON objects the routes send, copying fields one by one under fixed
 * key names.
 */
#include "routes/json_shapes.h"

namespace portal {

// Names the id "idUsuario" and adds the token and "razon", unlike userAnswer, which names the id
// "id" and leaves both of those out.
boost::json::object loginAnswer(const UserRecord &user, const std::string &token)
{
    return {{"idUsuario", user.id},   {"email", user.email}, {"nombre", user.nombre},
            {"fecha_alta", user.fechaAlta}, {"fecha_mod", user.fechaMod}, {"role", user.role},
            {"token", token},          {"razon", user.razon}, {"rfc", user.rfc}};
}

boost::json::object userAnswer(const UserRecord &user)
{
    return {{"id", user.id},       {"email", user.email}, {"nombre", user.nombre},
            {"fecha_alta", user.fechaAlta}, {"fecha_mod", user.fechaMod}, {"role", user.role},
            {"rfc", user.rfc}};
}

// Keeps the users in the order given, one userAnswer object per record.
boost::json::array usersAnswer(const std::vector<UserRecord> &users)
{
    boost::json::array answer;
    for (const auto &user : users) answer.push_back(userAnswer(user));
    return answer;
}

// Each document sends only its name and preview; no other record field reaches the client.
boost::json::array documentsAnswer(const std::vector<DocumentRecord> &documents)
{
    boost::json::array answer;
    for (const auto &document : documents)
        answer.push_back(boost::json::object{{"nombre", document.nombre}, {"preview", document.preview}});
    return answer;
}

boost::json::array invoicesAnswer(const std::vector<InvoiceRecord> &invoices)
{
    boost::json::array answer;
    for (const auto &invoice : invoices) {
        answer.push_back(boost::json::object{{"cve_factu", invoice.cveFactu},
                                             {"no_fac", invoice.noFac},
                                             {"falta_fac", invoice.faltaFac},
                                             {"total_fac", invoice.totalFac},
                                             {"status_fac", invoice.statusFac}});
    }
    return answer;
}

} // namespace portal
