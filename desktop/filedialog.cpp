#include "desktop/filedialog.h"

#include <QAbstractFileIconProvider>
#include <QCursor>
#include <QEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStyleOptionViewItem>
#include <QTreeView>
#include <algorithm>

namespace desktop {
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

// What the detail view's Size, Type and Date Modified columns typically show, worded as the
// file model words them: sizes and dates in the system locale, types as the MIME database
// names the pictures the dialog offers, and Qt's word for a folder.
QStringList typicalTexts(const QFileDialog& dialog, int column) {
    const QLocale system = QLocale::system();
    QStringList out;
    if (column == 1) {
        for (const qint64 bytes : {999LL, 999LL * 1024 + 1000, 999LL * 1024 * 1024 + 1000}) {
            out << system.formattedDataSize(bytes);
        }
    } else if (column == 2) {
        if (const QAbstractFileIconProvider* icons = dialog.iconProvider()) {
            out << icons->type(QFileInfo(dialog.directory().absolutePath()));
        }
        const QMimeDatabase mime;
        static const QRegularExpression suffix(QStringLiteral("\\*(\\.\\w+)"));
        for (const QString& filter : dialog.nameFilters()) {
            for (auto m = suffix.globalMatch(filter); m.hasNext();) {
                const QMimeType type = mime.mimeTypeForFile(QLatin1Char('x') + m.next().captured(1),
                                                            QMimeDatabase::MatchExtension);
                out << (type.comment().isEmpty() ? type.name() : type.comment());
            }
        }
    } else if (column == 3) {
        for (int month = 1; month <= 12; ++month) {
            out << system.toString(QDateTime(QDate(2026, month, 28), QTime(22, 58, 58)),
                                   QLocale::ShortFormat);
        }
    }
    return out;
}

// Qt's dialog sizes its columns for English words and short numbers, so other languages'
// headings and the sizes and dates are cut ("43,...KiB", "Dernière modifica"). As it is about
// to appear, every column of the detail view is made as wide as its heading and what it
// typically shows, and the dialog as wide as the columns then need, within the screen's
// available area, centred over the game window.
class FitColumns : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* dialog = qobject_cast<QFileDialog*>(watched)) {
                fit(dialog);
            }
        }
        return false;
    }

  private:
    static void fit(QFileDialog* dialog) {
        auto* view = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        if (!view) {
            return;
        }
        QHeaderView* header = view->header();
        // A cell's width as the view's delegate works it out for a line of text.
        QStyleOptionViewItem cell;
        cell.initFrom(view);
        cell.font = view->font();
        cell.fontMetrics = QFontMetrics(cell.font);
        cell.features = QStyleOptionViewItem::HasDisplay;
        const auto cellWidth = [&](const QString& text) {
            cell.text = text;
            return view->style()
                ->sizeFromContents(QStyle::CT_ItemViewItem, &cell, QSize(), view)
                .width();
        };
        int needed = 0;
        for (int column = 0; column < header->count(); ++column) {
            if (header->isSectionHidden(column)) {
                continue;
            }
            int width = std::max(header->sectionSizeHint(column),
                                 column + 1 < header->count() ? header->sectionSize(column) : 0);
            for (const QString& text : typicalTexts(*dialog, column)) {
                width = std::max(width, cellWidth(text));
            }
            header->resizeSection(column, width);
            needed += width;
        }
        // Room for the scroll bar a long folder brings, so it never covers the last column.
        if (!view->verticalScrollBar()->isVisible()) {
            needed += view->verticalScrollBar()->sizeHint().width();
        }

        growWithin(dialog, view, needed);
    }

    // Makes the dialog wide enough for the view to show `needed` pixels, within the screen it
    // opens on (the game window's), and places it over the game window, frame and all on that
    // screen. The window manager's frame is taken to be the game window's, as the dialog's own
    // is not known before it is mapped. (QDialog's own placement would leave a dialog that
    // fills a small screen partly off it: it counts only the frame's left and top.)
    static void growWithin(QFileDialog* dialog, const QTreeView* view, int needed) {
        const QWidget* game = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
        const QScreen* screen = game ? game->screen() : QGuiApplication::screenAt(QCursor::pos());
        if (!screen) {
            return;
        }
        const QRect area = screen->availableGeometry();
        QMargins frame;
        if (game) {
            const QRect outer = game->frameGeometry();
            const QRect inner = game->geometry();
            frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                             outer.right() - inner.right(), outer.bottom() - inner.bottom());
        }
        const QSize room = area.size().shrunkBy(frame);
        if (dialog->minimumWidth() > room.width() || dialog->minimumHeight() > room.height()) {
            dialog->setMinimumSize(dialog->minimumSize().boundedTo(room));
        }
        dialog->resize(dialog->size().boundedTo(room));
        // The splitter shares out what the dialog gains, so grow until the view has it all.
        for (int tries = 0; tries < 4 && view->viewport()->width() < needed; ++tries) {
            const int width =
                std::min(dialog->width() + needed - view->viewport()->width(), room.width());
            if (width <= dialog->width()) {
                break;
            }
            dialog->resize(width, dialog->height());
        }

        QRect outer(QPoint(), dialog->size().grownBy(frame));
        outer.moveCenter(game ? game->geometry().center() : area.center());
        outer.moveLeft(std::clamp(outer.left(), area.left(), area.right() + 1 - outer.width()));
        outer.moveTop(std::clamp(outer.top(), area.top(), area.bottom() + 1 - outer.height()));
        dialog->move(outer.topLeft());
    }
};

}  // namespace

void openFileDialog(const Services& services, QWidget* parent, const OpenRequest& request,
                    std::function<void(const QString& path)> chosen) {
    const auto take = [chosen = std::move(chosen)](const QString& path) {
        if (chosen) {
            chosen(path);
        }
    };
    if (services.openFile) {
        if (const std::optional<QString> path = services.openFile(request)) {
            take(*path);
        }
        return;
    }
    keepNoDialogSettings();
    auto* dialog = new QFileDialog(parent, QString(), request.folder);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Modal to the whole game, as the hint and About must wait too; it reports by signal.
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    // Qt's own dialog: the same look everywhere, and its filters ignore letter case, so
    // PHOTO.JPG from a camera shows under "JPEG Images (*.jpg)".
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setNameFilters(request.nameFilters);
    dialog->installEventFilter(new FitColumns(dialog));
    if (!request.selected.isEmpty()) {
        dialog->selectFile(request.selected);
    }
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, take);
    dialog->show();
}

}  // namespace desktop
