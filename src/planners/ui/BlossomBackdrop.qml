import QtQuick

// The deep plum gradient behind every pCalendar screen.
Rectangle {
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0.0; color: BlossomTheme.backdropTop }
        GradientStop { position: 1.0; color: BlossomTheme.backdropBottom }
    }
}
