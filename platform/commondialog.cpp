#include "commondialog.h"

#include <QFileDialog>
#include <QSettings>

#include "helpviewer.h"
#include "services.h"

namespace platform {
namespace {
// Qt's file dialog keeps its history and view state in a settings file under the home folder.
// The game keeps no settings: the file is pointed at a place where nothing can be created.
void keepNoDialogSettings() {
    static const bool done = [] {
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
            QSettings::setPath(format, QSettings::SystemScope, QStringLiteral("/dev/null"));
        }
        return true;
    }();
    Q_UNUSED(done);
}
}  // namespace

QStringList nameFiltersFor(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
            patterns << p.trimmed();
        }
        out << QStringLiteral("%1 (%2)").arg(parts[i], patterns.join(' '));
    }
    return out;
}

bool CommonDialog::ShowOpen(QWidget* parent) {
    std::optional<QString> chosen;
    if (services().openFile) {
        chosen = services().openFile(*this);
    } else {
        keepNoDialogSettings();
        QFileDialog dialog(parent, QString(), InitDir);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // Qt's own dialog: the same look everywhere, and its filters ignore letter case, so
        // PHOTO.JPG from a camera shows under "JPEG Images (*.jpg)".
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setNameFilters(nameFiltersFor(Filter));
        if (!FileName.isEmpty()) {
            dialog.selectFile(FileName);  // the name kept from the last use, in its folder
        }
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
