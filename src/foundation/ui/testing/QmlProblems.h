#pragma once
// What counts as a QML warning or error in a test's output: a line QML's engine prints about a
// file (qrc:/ or file: with a line number), a component that could not be made, a binding loop or
// a script error. Screen tests and the application's tour fail on any of them.

#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace pk::test {

inline bool isQmlProblem(const QString& line) {
    static const QRegularExpression pattern(
        QStringLiteral("^(qrc:|file:)\\S+:\\d+|QQmlComponent:|QQmlExpression|Binding loop|TypeError|"
                       "ReferenceError|SyntaxError|Cannot assign|Unable to assign|is not a type|"
                       "Component is not ready|Type .* unavailable"));
    return pattern.match(line).hasMatch();
}

// The lines of an output that are QML problems.
inline QStringList qmlProblems(const QString& output) {
    QStringList found;
    for (const QString& line : output.split(QLatin1Char('\n')))
        if (isQmlProblem(line)) found << line;
    return found;
}

}  // namespace pk::test
