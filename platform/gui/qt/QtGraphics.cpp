// Texts, colours and fonts on Qt.

#include "QtHandles.h"

#include <QFontDatabase>

#include <algorithm>
#include <map>

QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}

std::string FromQt(const QString& text) {
    return text.toStdString();
}

QColor ToQt(TColor color) {
    return QColor(color.Red, color.Green, color.Blue);
}

TColor FromQt(const QColor& color) {
    return {static_cast<uint8_t>(color.red()), static_cast<uint8_t>(color.green()),
            static_cast<uint8_t>(color.blue())};
}

// The first of the families that is installed, or all of them for the
// toolkit to choose from if none is. Asked once per list: a family that is
// missing makes the toolkit search every installed font again for each new
// size and style. A family that several foundries make is listed once for
// each, as "P052 [UKWN]".
QStringList InstalledFamily(const std::vector<std::string>& families) {
    static std::map<std::vector<std::string>, QStringList> chosen;
    auto found = chosen.find(families);
    if (found != chosen.end()) {
        return found->second;
    }
    const QStringList installed = QFontDatabase::families();
    const auto isInstalled = [&](const QString& family) {
        return std::any_of(installed.begin(), installed.end(), [&](const QString& listed) {
            return listed.compare(family, Qt::CaseInsensitive) == 0 ||
                   listed.startsWith(family + QStringLiteral(" ["), Qt::CaseInsensitive);
        });
    };
    QStringList all;
    for (const std::string& family : families) {
        all << ToQt(family);
    }
    const auto first = std::find_if(all.begin(), all.end(), isInstalled);
    return chosen.emplace(families, first == all.end() ? all : QStringList{*first}).first->second;
}
