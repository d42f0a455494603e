#pragma once
// The launcher's look: the three theme settings (springboard style, background, button style),
// how the Appearance choices pull one another along, and the names and folders of every
// theme picture. Pictures are found by path relative to the resources ("Images/STheme01/
// bt_ST01_loan.png"); a picture that does not exist simply shows nothing.

#include <string>
#include <vector>

namespace pk {

class SettingsStore;

namespace ThemeKeys {
inline constexpr const char* SpringboardStyle = "KeyMRKSpringboardStyle";
inline constexpr const char* BackgroundStyle = "KeyMRKBackgroundStyle";
inline constexpr const char* ButtonStyle = "KeyMRKButtonStyle";
}  // namespace ThemeKeys

// The three settings together.
struct ThemeChoice {
    std::string springboard = "ST08";
    std::string background = "ST08";
    std::string button = "ST08";

    static ThemeChoice fromSettings(const SettingsStore& settings);
    // Stores the three keys and flushes.
    void store(SettingsStore& settings) const;
    bool operator==(const ThemeChoice&) const = default;
};

class SpringboardTheme {
public:
    // ST01 .. ST08.
    static const std::vector<std::string>& springboardStyles();
    // The 15 backgrounds and the 15 button styles, in the order the Appearance screen shows them.
    static const std::vector<std::string>& backgroundStyles();
    static const std::vector<std::string>& buttonStyles();

    // ---- the Appearance rules --------------------------------------------------------------
    // Choosing springboard theme `style` also chooses this background.
    static std::string backgroundForTheme(const std::string& style);
    // Choosing a background (directly or through a theme) also chooses this button style.
    static std::string buttonStyleForBackground(const std::string& background);
    static ThemeChoice chooseTheme(ThemeChoice choice, const std::string& style);
    static ThemeChoice chooseBackground(ThemeChoice choice, const std::string& background);
    static ThemeChoice chooseButtonStyle(ThemeChoice choice, const std::string& button);

    // ---- picture names ---------------------------------------------------------------------
    // The folder of a style's pictures: "Images/STheme01" .. for ST01, ST02, ST04..ST08, the top
    // level ("") for ST03, "Images/Theme" for every other name.
    static std::string folderForStyle(const std::string& style);
    // folder + "/" + name + ".png" (no folder part at the top level).
    static std::string picturePath(const std::string& folder, const std::string& name);

    // The icon of a tool kind (its icon name) in a springboard style; empty without an icon name.
    static std::string toolIconPath(const std::string& springboardStyle, const std::string& iconName);
    static std::string backgroundPath(const ThemeChoice& choice);
    static std::string buttonPath(const std::string& buttonStyle, bool pressed);
    // The tools' "Apps" button.
    static std::string appsButtonPath(const std::string& buttonStyle);
    // The main screen shows a logo picture instead of the text title under these choices.
    static bool showsLogo(const ThemeChoice& choice);
    static std::string logoPath(const ThemeChoice& choice);

    // The main screen's info button is the dark kind.
    static bool darkInfoButton(const ThemeChoice& choice);
    // Icon names are written in black (else white) under this springboard style.
    static bool darkLabels(const std::string& springboardStyle);
    // Text on a button picture of this style reads best in a dark colour.
    static bool darkButtonText(const std::string& buttonStyle);
};

}  // namespace pk
