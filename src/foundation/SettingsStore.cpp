#include "foundation/SettingsStore.h"

#include "foundation/DataFile.h"
#include "foundation/PlistFile.h"

#include <cstdio>

namespace pk {

SettingsStore::SettingsStore(std::string path) : path_(std::move(path)) { reload(); }

void SettingsStore::reload() {
    persistent_.clear();
    const DataFile::Loaded loaded = DataFile::load(path_);
    damaged_ = loaded.state != DataFile::State::Missing && !(loaded.value && loaded.value->isDict());
    if (!damaged_ && loaded.value) persistent_ = loaded.value->asDict();
}

void SettingsStore::registerDefault(const std::string& key, const PlistValue& value) {
    defaults_[key] = value;
}

std::optional<PlistValue> SettingsStore::objectForKey(const std::string& key) const {
    if (auto it = persistent_.find(key); it != persistent_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return std::nullopt;
}

bool SettingsStore::boolForKey(const std::string& key) const {
    auto v = objectForKey(key);
    return v ? v->toBool(false) : false;
}

std::int64_t SettingsStore::integerForKey(const std::string& key) const {
    auto v = objectForKey(key);
    return v ? v->toInteger(0) : 0;
}

double SettingsStore::doubleForKey(const std::string& key) const {
    auto v = objectForKey(key);
    return v ? v->toDouble(0) : 0;
}

std::optional<std::string> SettingsStore::stringForKey(const std::string& key) const {
    auto v = objectForKey(key);
    if (!v || !(v->isString() || v->isNumber())) return std::nullopt;
    return v->toString();
}

bool SettingsStore::hasPersistentValue(const std::string& key) const { return persistent_.count(key) != 0; }

void SettingsStore::setObject(const std::string& key, const PlistValue& value) {
    if (value.isNull())
        persistent_.erase(key);
    else
        persistent_[key] = value;
}

void SettingsStore::removeObject(const std::string& key) { persistent_.erase(key); }

bool SettingsStore::synchronize() {
    if (damaged_) {
        if (!DataFile::keepDamagedCopy(path_)) {
            std::fprintf(stderr,
                         "The settings file is damaged and cannot be kept aside; settings are not saved\n");
            return false;
        }
        std::fprintf(stderr, "The settings file was damaged; it is kept beside itself and written anew\n");
        damaged_ = false;
    }
    return PlistFile::writeXml(path_, PlistValue(persistent_));
}

}  // namespace pk
