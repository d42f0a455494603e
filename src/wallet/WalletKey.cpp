#include "wallet/WalletKey.h"

#include "foundation/SettingsStore.h"
#include "platform/HostServices.h"
#include "wallet/AES256.h"

#include <algorithm>
#include <array>

namespace pk {

namespace {
constexpr const char* kDroppedKeys[] = {"KeyWalletRegisteredPassword", "kWalletSecretInformation"};

double waitAfter(std::int64_t failures) {
    if (failures < WalletKey::kFreeAttempts) return 0;
    static const double steps[] = {60, 5 * 60, 15 * 60, 60 * 60};
    return steps[std::min<size_t>(static_cast<size_t>(failures - WalletKey::kFreeAttempts),
                                  std::size(steps) - 1)];
}
}  // namespace

WalletKey::WalletKey(WalletStore& store, SettingsStore& settings, HostServices& host)
    : store_(store), settings_(settings), host_(host) {}

bool WalletKey::keySet() {
    if (settings_.boolForKey(WalletStore::PasswordEnabled)) return true;
    return store_.exists() && !store_.opensWith(store_.builtInPassphrase());
}

bool WalletKey::keyRequiredNow() {
    if (!settings_.boolForKey(WalletStore::PasswordEnabled)) {
        if (!store_.exists() || store_.opensWith(store_.builtInPassphrase())) return false;
        settings_.setBool(WalletStore::PasswordEnabled, true);
        settings_.synchronize();
        WalletSession::setKey(std::nullopt);
        return true;
    }
    if (!WalletSession::key()) return true;
    const auto last = settings_.objectForKey(LastTimeActive);
    if (!last || !last->isDate()) return true;
    const std::int64_t minutes = settings_.integerForKey(RequireAfterMinutes);
    if (minutes <= 0) return true;
    const double away = host_.now() - last->asDate().seconds;
    // A clock set back reads as time away that cannot be trusted: ask.
    return away < 0 || away >= static_cast<double>(minutes) * 60;
}

void WalletKey::recordLeft() {
    settings_.setObject(LastTimeActive, PlistValue(PlistDate{host_.now()}));
    settings_.synchronize();
}

double WalletKey::retryWait() {
    const auto until = settings_.objectForKey(RetryNotBefore);
    if (!until || !until->isDate()) return 0;
    const double wait = until->asDate().seconds - host_.now();
    if (wait <= 0) return 0;
    if (wait > kLongestWait) {
        // Further ahead than any wait this class sets (the clock was set back): the longest wait
        // from now on, stored so that it ends.
        settings_.setObject(RetryNotBefore, PlistValue(PlistDate{host_.now() + kLongestWait}));
        settings_.synchronize();
        return kLongestWait;
    }
    return wait;
}

void WalletKey::countFailure() {
    const std::int64_t failures = std::max<std::int64_t>(0, settings_.integerForKey(FailedAttempts)) + 1;
    settings_.setInteger(FailedAttempts, failures);
    if (failures >= kFreeAttempts)
        settings_.setObject(RetryNotBefore, PlistValue(PlistDate{host_.now() + waitAfter(failures)}));
    settings_.synchronize();
}

void WalletKey::resetFailures() {
    if (!settings_.objectForKey(FailedAttempts) && !settings_.objectForKey(RetryNotBefore)) return;
    settings_.removeObject(FailedAttempts);
    settings_.removeObject(RetryNotBefore);
    settings_.synchronize();
}

WalletKey::Verdict WalletKey::verify(const std::string& key) {
    if (retryWait() > 0) return Verdict::LockedOut;
    // No file yet: the first load creates it with this key.
    const bool right = !key.empty() && (!store_.exists() || store_.loadWith(key).has_value());
    if (!right) {
        countFailure();
        return Verdict::Refused;
    }
    resetFailures();
    WalletSession::setKey(key);
    if (key != store_.builtInPassphrase() && !settings_.boolForKey(WalletStore::PasswordEnabled)) {
        settings_.setBool(WalletStore::PasswordEnabled, true);
        settings_.synchronize();
    }
    return Verdict::Accepted;
}

bool WalletKey::rekey(const PlistDict& wallet, const std::string& oldKey, const std::string& newKey,
                      bool enabled, const std::optional<std::string>& hint) {
    const auto oldFile = store_.rawFile();
    if (!oldFile) return false;
    // The pictures follow the wallet file to the new key; all are sealed in memory first.
    const auto pictures = store_.resealPictures(oldKey, newKey);
    if (!pictures) return false;
    // The settings as they were, to put back when anything fails.
    std::vector<std::pair<std::string, std::optional<PlistValue>>> before;
    for (const char* k :
         {WalletStore::PasswordEnabled, HintEncrypted, HintOld, kDroppedKeys[0], kDroppedKeys[1]})
        before.emplace_back(k, settings_.hasPersistentValue(k) ? settings_.objectForKey(k) : std::nullopt);
    auto putBack = [&] {
        for (const auto& [k, v] : before) {
            if (v)
                settings_.setObject(k, *v);
            else
                settings_.removeObject(k);
        }
    };

    if (!store_.saveWith(wallet, newKey)) return false;
    if (!store_.writeResealed(*pictures, true)) {
        store_.writeResealed(*pictures, false);
        store_.restoreRawFile(*oldFile);
        return false;
    }
    settings_.setBool(WalletStore::PasswordEnabled, enabled);
    for (const char* k : kDroppedKeys) settings_.removeObject(k);
    settings_.removeObject(HintOld);
    if (hint) {
        auto sealed = AESEncryptWithPassphrase(bytesOf(*hint), store_.builtInPassphrase());
        if (sealed && !hint->empty())
            settings_.setObject(HintEncrypted, PlistValue(PlistData{*sealed}));
        else
            settings_.removeObject(HintEncrypted);
    } else {
        settings_.removeObject(HintEncrypted);
    }
    if (!settings_.synchronize()) {
        putBack();
        store_.restoreRawFile(*oldFile);
        store_.writeResealed(*pictures, false);
        return false;
    }
    WalletSession::setKey(enabled ? std::optional<std::string>(newKey) : std::nullopt);
    return true;
}

bool WalletKey::turnOn(const std::string& newKey, const std::string& hint) {
    if (newKey.empty()) return false;
    // Nothing stored yet: the default wallet is created first, under the built-in passphrase.
    if (!store_.exists() && !store_.load()) return false;
    auto wallet = store_.loadWith(store_.builtInPassphrase());
    if (!wallet) return false;
    return rekey(*wallet, store_.builtInPassphrase(), newKey, true, hint);
}

bool WalletKey::change(const std::string& oldKey, const std::string& newKey, const std::string& hint) {
    if (oldKey.empty() || newKey.empty()) return false;
    if (verify(oldKey) != Verdict::Accepted) return false;
    auto wallet = store_.loadWith(oldKey);
    if (!wallet) return false;
    return rekey(*wallet, oldKey, newKey, true, hint);
}

bool WalletKey::turnOff(const std::string& key) {
    if (verify(key) != Verdict::Accepted) return false;
    auto wallet = store_.loadWith(key);
    if (!wallet) return false;
    return rekey(*wallet, key, store_.builtInPassphrase(), false, std::nullopt);
}

void WalletKey::help() {
    settings_.setBool(WalletStore::PasswordEnabled, false);
    for (const char* k : kDroppedKeys) settings_.removeObject(k);
    settings_.synchronize();
    WalletSession::setKey(std::nullopt);
}

std::string WalletKey::hint() const {
    auto read = [&](const char* key) -> std::string {
        const auto v = settings_.objectForKey(key);
        if (!v) return {};
        if (v->isString()) return v->asString();
        if (v->isData()) {
            auto plain = AESDecryptWithPassphrase(v->asData().bytes, store_.builtInPassphrase());
            return plain ? textOf(*plain) : std::string();
        }
        return {};
    };
    std::string old = read(HintOld);
    return old.empty() ? read(HintEncrypted) : old;
}

}  // namespace pk
