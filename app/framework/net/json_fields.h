#pragma once

#include <QString>

#include <boost/json/value.hpp>

#include <cstdint>
#include <stdexcept>

namespace framework {

// An answer that does not have the shape a mapper expects.
class MappingError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Strict readers for mappers: the key must be present and of exactly the named JSON kind (a null
// is a wrong kind; an integer is not a real and a real is not an integer).
const boost::json::object &requireObject(const boost::json::value &value);
const boost::json::array &requireArray(const boost::json::value &value);
std::int64_t requireInteger(const boost::json::object &object, std::string_view key);
QString requireString(const boost::json::object &object, std::string_view key);
double requireReal(const boost::json::object &object, std::string_view key);

} // namespace framework
