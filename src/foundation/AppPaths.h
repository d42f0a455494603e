#pragma once
// The folders the application keeps its files in, under POCKETKIT_HOME
// (default: $XDG_DATA_HOME/pocketkit, i.e. ~/.local/share/pocketkit).

#include <string>

namespace pk {

class AppPaths {
public:
    explicit AppPaths(std::string home);
    // Home from the environment.
    static AppPaths fromEnvironment();

    const std::string& home() const { return home_; }
    std::string libraryDir() const;                           // the data folder: every data file and picture
    std::string documentsDir() const;                         // visible to file sharing: backup archives only
    std::string dataPath(const std::string& fileName) const;  // data folder joined with a name
    std::string documentsPath(const std::string& fileName) const;
    std::string preferencesPath(const std::string& applicationId) const;
    // Creates the folders when missing and keeps them to the user alone (mode 0700): they hold
    // the Wallet, the settings file with the passcode record and the backups.
    void ensureFolders() const;

    // Whether a file is kept to its user alone (mode 0600, its folder 0700) whoever writes it:
    // the Wallet file "wallet.db" and its pictures ("PKT_WALLET_PHOTO_IMAGE..."), the settings
    // file (a ".plist" in a "Preferences" folder; it holds the passcode record), backup archives
    // (".backup"), and the kept copies of any of these (name + ".damaged", ".damaged.N").
    // Decided on the path's last two parts, so a bare file name answers for the data folder.
    static bool isPrivateFile(const std::string& path);
    // The permission bits a file of this path gets when it is new: 0600 private, else 0644.
    static unsigned newFileMode(const std::string& path);

private:
    std::string home_;
};

}  // namespace pk
