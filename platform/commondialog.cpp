#include "commondialog.h"

#include <QFileDialog>

#include "helpviewer.h"

namespace platform {
namespace {
OpenFileHook& openHook() {
    static OpenFileHook h;
    return h;
}

QString anyCase(const QString& pattern) {
    QString out;
    for (const QChar c : pattern) {
        if (c.isLetter() && c.toLower() != c.toUpper()) {
            out += '[' + QString(c.toLower()) + QString(c.toUpper()) + ']';
        } else {
            out += c;
        }
    }
    return out;
}
}  // namespace

void setOpenFileHook(OpenFileHook hook) {
    openHook() = std::move(hook);
}

QStringList nameFiltersFor(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
            patterns << anyCase(p.trimmed());
        }
        out << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(' '));
    }
    return out;
}

bool CommonDialog::ShowOpen(QWidget* parent) {
    std::optional<QString> chosen;
    if (openHook()) {
        chosen = openHook()(*this);
    } else {
        QFileDialog dialog(parent, QString(), InitDir);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // Qt's own dialog: the same look everywhere, and it honours our case-blind filters.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setNameFilters(nameFiltersFor(Filter));
        if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
            chosen = dialog.selectedFiles().constFirst();
        }
    }
    if (!chosen) {
        return false;
    }
    FileName = *chosen;
    return true;
}

void CommonDialog::ShowHelp() {
    showHelp(HelpFile, HelpCommand, HelpContext);
}

}  // namespace platform
