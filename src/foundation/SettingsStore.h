#pragma once
// The application-wide settings store: a persistent layer kept as an XML property list and
// flushed by synchronize(), over a registered-defaults layer that lives in memory only.

#include "foundation/PlistValue.h"

#include <optional>
#include <string>

namespace pk {

class SettingsStore {
public:
    // Loads the persistent layer from `path`; a missing or unreadable file reads as empty.
    explicit SettingsStore(std::string path);

    // Registered defaults answer only where the persistent layer has no value.
    void registerDefault(const std::string& key, const PlistValue& value);

    // Object read: persistent value, else registered default, else nothing.
    std::optional<PlistValue> objectForKey(const std::string& key) const;
    // Reading rules: "YES" reads true and "NO" false; an absent key reads false / 0;
    // a string of digits reads as its number.
    bool boolForKey(const std::string& key) const;
    std::int64_t integerForKey(const std::string& key) const;
    double doubleForKey(const std::string& key) const;
    std::optional<std::string> stringForKey(const std::string& key) const;  // strings and numbers
    bool hasPersistentValue(const std::string& key) const;

    void setObject(const std::string& key, const PlistValue& value);
    void setBool(const std::string& key, bool value) { setObject(key, PlistValue(value)); }
    void setInteger(const std::string& key, std::int64_t value) {
        setObject(key, PlistValue(static_cast<long long>(value)));
    }
    void setDouble(const std::string& key, double value) { setObject(key, PlistValue(value)); }
    void setString(const std::string& key, const std::string& value) { setObject(key, PlistValue(value)); }
    void removeObject(const std::string& key);

    // Writes the persistent layer (never the defaults) whole and atomically. A file that was
    // there but could not be read is first kept beside itself (DataFile::keepDamagedCopy); when
    // it cannot be kept, nothing is written and false is returned.
    bool synchronize();
    // Re-reads the persistent layer from storage, dropping unsaved changes (used after a restore).
    void reload();

    const PlistDict& persistentValues() const { return persistent_; }
    const std::string& path() const { return path_; }

private:
    std::string path_;
    PlistDict persistent_;
    PlistDict defaults_;
    bool damaged_ = false;  // the file read at the last reload is there but unusable
};

}  // namespace pk
