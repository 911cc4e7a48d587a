#pragma once

#include <array>
#include <string_view>

namespace portal {

// The accounts that --seed-demo creates. Their passwords are published in the README, which is
// why the portal refuses to listen beyond this machine once a data folder holds them.
struct DemoAccount {
    std::string_view role;
    std::string_view email;
    std::string_view password;
    std::string_view nombre;
    std::string_view razon;
    std::string_view rfc;
};

inline constexpr std::string_view corvantesRfc = "CIL990101AB1";
inline constexpr std::string_view distributorRfc = "DNO150320KT7";

inline constexpr std::array<DemoAccount, 3> demoAccounts{{
    {"admin", "admin@corvantes.mx", "Admin2026", "Administracion Corvantes", "Corvantes Iluminacion SA de CV",
     corvantesRfc},
    {"interno", "ventas@corvantes.mx", "Ventas2026", "Lucia Ramirez", "Corvantes Iluminacion SA de CV",
     corvantesRfc},
    {"user", "compras@delnorte.mx", "Norte2026", "Compras Del Norte", "Distribuidora del Norte SA de CV",
     distributorRfc},
}};

} // namespace portal
