#include "platform/PlistValue.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace pk {

namespace {

// Leading white space, optional sign, then digits: the integer the text starts with.
std::optional<std::int64_t> leadingInteger(const std::string& s) {
    size_t i = 0;
    while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
    size_t start = i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
    errno = 0;
    long long v = std::strtoll(s.c_str() + start, nullptr, 10);
    if (errno == ERANGE) return std::nullopt;
    return v;
}

std::optional<double> leadingDouble(const std::string& s) {
    const char* begin = s.c_str();
    char* end = nullptr;
    // strtod follows the C locale unless the process changed LC_NUMERIC; the settings file
    // is only ever written with '.' as the separator.
    double v = std::strtod(begin, &end);
    if (end == begin) return std::nullopt;
    return v;
}

}  // namespace

bool PlistValue::toBool(bool fallback) const {
    switch (type()) {
    case Type::Bool:
        return asBool();
    case Type::Integer:
        return asInteger() != 0;
    case Type::Real:
        return asReal() != 0;
    case Type::String: {
        const std::string& s = asString();
        if (s.empty()) return false;
        size_t i = 0;
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
        if (i < s.size()) {
            char c = static_cast<char>(std::toupper(static_cast<unsigned char>(s[i])));
            if (c == 'Y' || c == 'T') return true;
            if (c == 'N' || c == 'F') return false;
        }
        if (auto n = leadingInteger(s)) return *n != 0;
        return false;
    }
    default:
        return fallback;
    }
}

std::optional<std::int64_t> PlistValue::integerValue() const {
    switch (type()) {
    case Type::Bool:
        return asBool() ? 1 : 0;
    case Type::Integer:
        return asInteger();
    case Type::Real: {
        // Whole part of a finite real inside [-2^63, 2^63); NaN fails both comparisons.
        const double d = asReal();
        if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0)) return std::nullopt;
        return static_cast<std::int64_t>(d);
    }
    case Type::String:
        return leadingInteger(asString());
    default:
        return std::nullopt;
    }
}

std::int64_t PlistValue::toInteger(std::int64_t fallback) const { return integerValue().value_or(fallback); }

double PlistValue::toDouble(double fallback) const {
    switch (type()) {
    case Type::Bool:
        return asBool() ? 1 : 0;
    case Type::Integer:
        return static_cast<double>(asInteger());
    case Type::Real:
        return asReal();
    case Type::String: {
        if (auto d = leadingDouble(asString())) return *d;
        return fallback;
    }
    default:
        return fallback;
    }
}

std::string PlistValue::toString(const std::string& fallback) const {
    switch (type()) {
    case Type::String:
        return asString();
    case Type::Integer:
        return std::to_string(asInteger());
    case Type::Real: {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.17g", asReal());
        return buf;
    }
    default:
        return fallback;
    }
}

const PlistValue* PlistValue::find(const std::string& key) const {
    if (!isDict()) return nullptr;
    auto it = asDict().find(key);
    return it == asDict().end() ? nullptr : &it->second;
}

}  // namespace pk
