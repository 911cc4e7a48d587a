/*
 * Strict JSON readers for mappers that turn a missing key or a value of the wrong kind into a
 * MappingError naming the key. The two object readers hand out references into the given value, so
 * it must outlive them, while the typed member readers return copies.
 */
#include "json_fields.h"

#include <string>

namespace framework {

namespace {
const boost::json::value &requireMember(const boost::json::object &object, std::string_view key)
{
    // A key holding null is present here; the kind checks below reject it.
    const auto *member = object.if_contains(key);
    if (!member)
        throw MappingError("missing key \"" + std::string(key) + "\"");
    return *member;
}

[[noreturn]] void wrongKind(std::string_view key, const char *expected)
{
    throw MappingError("key \"" + std::string(key) + "\" is not " + expected);
}
} // namespace

const boost::json::object &requireObject(const boost::json::value &value)
{
    if (!value.is_object())
        throw MappingError("expected a JSON object");
    return value.get_object();
}

const boost::json::array &requireArray(const boost::json::value &value)
{
    if (!value.is_array())
        throw MappingError("expected a JSON array");
    return value.get_array();
}

std::int64_t requireInteger(const boost::json::object &object, std::string_view key)
{
    const auto &member = requireMember(object, key);
    // Example: an unsigned value 5 returns 5, while 9223372036854775808, one past INT64_MAX, falls
    // through as not an integer.
    if (member.is_int64())
        return member.get_int64();
    if (member.is_uint64() && member.get_uint64() <= static_cast<std::uint64_t>(INT64_MAX))
        return static_cast<std::int64_t>(member.get_uint64());
    // wrongKind never returns, so no return follows; a real such as 3.0 also ends here.
    wrongKind(key, "an integer");
}

QString requireString(const boost::json::object &object, std::string_view key)
{
    const auto &member = requireMember(object, key);
    if (!member.is_string())
        wrongKind(key, "a string");
    const auto &text = member.get_string();
    // Boost.JSON strings are UTF-8, decoded with their explicit length rather than up to a
    // terminator.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

double requireReal(const boost::json::object &object, std::string_view key)
{
    const auto &member = requireMember(object, key);
    // An integer such as 3 is rejected here even though it is numeric.
    if (!member.is_double())
        wrongKind(key, "a real number");
    return member.get_double();
}

} // namespace framework
