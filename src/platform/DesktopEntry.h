#pragma once
// The application's desktop id: the name of its installed desktop entry (without ".desktop"),
// its AppStream component id and its icon name. The launcher badge, desktop notifications and
// the window's Wayland app id name it, so the desktop matches them to the installed entry. The
// install rules read the id from this line.

namespace pk {

inline constexpr char kDesktopId[] = "org.pocketkit.Pocketkit";

}  // namespace pk
