#pragma once
// A property-list value: what the settings store and every data file hold.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace pk {

class PlistValue;
using PlistArray = std::vector<PlistValue>;
using PlistDict = std::map<std::string, PlistValue>;

// A moment in time, as seconds since 1970-01-01 UTC (property lists store dates as instants).
struct PlistDate {
    double seconds = 0;
    bool operator==(const PlistDate&) const = default;
};

struct PlistData {
    std::vector<std::uint8_t> bytes;
    bool operator==(const PlistData&) const = default;
};

class PlistValue {
public:
    enum class Type { Null, Bool, Integer, Real, String, Date, Data, Array, Dict };

    PlistValue() = default;
    PlistValue(bool b) : v_(b) {}
    PlistValue(int i) : v_(static_cast<std::int64_t>(i)) {}
    PlistValue(long i) : v_(static_cast<std::int64_t>(i)) {}
    PlistValue(long long i) : v_(static_cast<std::int64_t>(i)) {}
    PlistValue(unsigned i) : v_(static_cast<std::int64_t>(i)) {}
    PlistValue(double d) : v_(d) {}
    PlistValue(const char* s) : v_(std::string(s)) {}
    PlistValue(std::string s) : v_(std::move(s)) {}
    PlistValue(PlistDate d) : v_(d) {}
    PlistValue(PlistData d) : v_(std::move(d)) {}
    PlistValue(PlistArray a) : v_(std::move(a)) {}
    PlistValue(PlistDict d) : v_(std::move(d)) {}

    Type type() const { return static_cast<Type>(v_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isInteger() const { return type() == Type::Integer; }
    bool isReal() const { return type() == Type::Real; }
    bool isNumber() const { return isInteger() || isReal(); }
    bool isString() const { return type() == Type::String; }
    bool isDate() const { return type() == Type::Date; }
    bool isData() const { return type() == Type::Data; }
    bool isArray() const { return type() == Type::Array; }
    bool isDict() const { return type() == Type::Dict; }

    // Exact accessors: valid only for the matching type.
    bool asBool() const { return std::get<bool>(v_); }
    std::int64_t asInteger() const { return std::get<std::int64_t>(v_); }
    double asReal() const { return std::get<double>(v_); }
    const std::string& asString() const { return std::get<std::string>(v_); }
    const PlistDate& asDate() const { return std::get<PlistDate>(v_); }
    const PlistData& asData() const { return std::get<PlistData>(v_); }
    const PlistArray& asArray() const { return std::get<PlistArray>(v_); }
    PlistArray& asArray() { return std::get<PlistArray>(v_); }
    const PlistDict& asDict() const { return std::get<PlistDict>(v_); }
    PlistDict& asDict() { return std::get<PlistDict>(v_); }

    // Converting readers, with the settings store's rules: "YES"/"NO" and numbers read as
    // booleans, digit strings read as numbers; anything else gives the fallback.
    bool toBool(bool fallback = false) const;
    std::int64_t toInteger(std::int64_t fallback = 0) const;
    // The integer this value reads as, or nullopt: a real that is not a number, infinite or
    // outside the 64-bit range is no integer (it is never cast), nor is text without digits.
    std::optional<std::int64_t> integerValue() const;
    double toDouble(double fallback = 0) const;
    std::string toString(const std::string& fallback = {}) const;  // strings and numbers

    // Dictionary member, or nullptr when this is not a dictionary or has no such key.
    const PlistValue* find(const std::string& key) const;

    bool operator==(const PlistValue& o) const { return v_ == o.v_; }

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, PlistDate, PlistData, PlistArray,
                 PlistDict>
        v_;
};

}  // namespace pk
