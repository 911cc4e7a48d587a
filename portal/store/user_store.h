#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace portal {

class SqliteDatabase;

struct UserRecord {
    std::int64_t id = 0;
    std::string email;
    std::string nombre;
    std::string razon;
    std::string rfc;
    std::string role;
    std::string passwordHash;
    std::string fechaAlta;
    std::string fechaMod;
};

struct NewUser {
    std::string email;
    std::string nombre;
    std::string razon;
    std::string rfc;
    std::string role;
    std::string passwordHash;
};

// The portal's accounts. E-mail addresses are matched without regard to case.
class UserStore {
public:
    explicit UserStore(SqliteDatabase &database) : database_(database) {}

    std::optional<UserRecord> findByEmail(const std::string &email);
    std::optional<UserRecord> findById(std::int64_t id);
    std::vector<UserRecord> all();
    bool isEmpty();
    // Empty when an account with that e-mail address exists already.
    std::optional<UserRecord> insert(const NewUser &user);
    // Changes name, role and password of the account with that e-mail; empty when there is none.
    std::optional<UserRecord> update(const std::string &email, const std::string &nombre,
                                     const std::string &role, const std::string &passwordHash);
    bool remove(std::int64_t id);

private:
    SqliteDatabase &database_;
};

} // namespace portal
