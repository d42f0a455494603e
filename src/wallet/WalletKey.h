#pragma once
// The Wallet's own key: whether one is set, when it must be asked again, checking it, turning it
// on, changing it, turning it off, the hint, and the wait after repeated wrong keys.
//
// The key itself is never stored: it lives in WalletSession for the process, and a key is right
// exactly when the wallet file opens with it (the file's tag authenticates it). Turning the key on,
// changing or removing it first loads the wallet with the old key, then writes the file (atomically)
// and then the settings; when the settings cannot be written the old file is put back.
//
// After five wrong keys in a row the next try waits 1 minute, and each further wrong key waits 5,
// 15 and then 60 minutes. The count and the next-try time survive restarts; a next-try time more
// than 60 minutes ahead (a clock set back) is cut to 60 minutes. A right key resets the count.

#include "wallet/WalletStore.h"

#include <optional>
#include <string>

namespace pk {

class HostServices;
class SettingsStore;

class WalletKey {
public:
    static constexpr const char* RequireAfterMinutes = "kWalletRequireKeyAfterMinutes";
    static constexpr const char* LastTimeActive = "kWalletLastTimeKeyActive";
    static constexpr const char* FailedAttempts = "kWalletKeyFailedAttempts";
    static constexpr const char* RetryNotBefore = "kWalletKeyRetryNotBefore";
    static constexpr const char* HintEncrypted = "KeyWalletPasswordHintEncrypted";
    static constexpr const char* HintOld = "KeyWalletPasswordHint";
    static constexpr int kFreeAttempts = 5;
    static constexpr double kLongestWait = 60 * 60;

    enum class Verdict { Accepted, Refused, LockedOut };

    WalletKey(WalletStore& store, SettingsStore& settings, HostServices& host);

    // A user key seals the wallet: the setting says so, or the file does not open with the
    // built-in passphrase (the settings were lost, or a restore brought a keyed wallet).
    bool keySet();
    // Whether the Wallet screens must ask for the key now (see the class comment).
    bool keyRequiredNow();
    // Leaving the Wallet: remembers when.
    void recordLeft();

    // The key check: right when the wallet opens with it; it then stays for the session.
    Verdict verify(const std::string& key);
    // Seconds until the next try is allowed (0: now).
    double retryWait();

    // Key changes: true when done; false changes nothing (on disk or in the settings).
    bool turnOn(const std::string& newKey, const std::string& hint);
    bool change(const std::string& oldKey, const std::string& newKey, const std::string& hint);
    bool turnOff(const std::string& key);
    // "Help": the key is forgotten (not the file, not the wrong-key count); the next screen asks.
    void help();

    std::string hint() const;

private:
    void countFailure();
    void resetFailures();
    // Writes the file and the pictures (sealed under `oldKey` now) with `newKey`, and the
    // settings after them; puts everything back on failure.
    bool rekey(const PlistDict& wallet, const std::string& oldKey, const std::string& newKey, bool enabled,
               const std::optional<std::string>& hint);

    WalletStore& store_;
    SettingsStore& settings_;
    HostServices& host_;
};

}  // namespace pk
