#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <string>

// A text of the core (UTF-8) as the window shows it.
inline QString qText(const std::string &text)
{
    return QString::fromStdString(text);
}

// The report's lines (UTF-8) as one text, for the report field or a label.
template <typename Lines> QString joinedLines(const Lines &lines)
{
    QStringList texts;
    for (const auto &line : lines)
        texts << QString::fromUtf8(line);
    return texts.join(QLatin1Char('\n'));
}

// The report lines up its columns only in a fixed-pitch face.
QFont reportFont();
