// Helpers for tests of Qt's open dialog, which the game shows modally without waiting on it.
#pragma once

#include <QApplication>
#include <QDirIterator>
#include <QFileDialog>
#include <QTimer>
#include <functional>

inline void whenDialogShows(std::function<void(QFileDialog*)> act) {
    auto* wait = new QTimer;
    QObject::connect(wait, &QTimer::timeout, [wait, act] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (dialog && dialog->isVisible()) {
                wait->stop();
                wait->deleteLater();
                act(dialog);
                return;
            }
        }
    });
    wait->start(20);
}

// Every file and folder below dir, hidden ones too: what a run has written there.
inline QStringList everythingUnder(const QString& dir) {
    QStringList found;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        found << it.next();
    }
    return found;
}
