// Main's ways to a picture of the player's own: the Load button (a 400 x 400 picture), the photo
// command and its Chooser, and a file dropped on the window.
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QStandardPaths>
#include <QTimer>

#include "core/photo.h"
#include "core/picturefile.h"
#include "desktop/app.h"
#include "desktop/filedialog.h"
#include "desktop/msgbox.h"
#include "windows/chooser.h"
#include "windows/main.h"

void Main::dragEnterEvent(QDragEnterEvent* e) {
    dragMoveEvent(e);
}

void Main::dragMoveEvent(QDragMoveEvent* e) {
    const QList<QUrl> urls = e->mimeData()->urls();
    if (urls.size() == 1 && urls.first().isLocalFile()) {
        e->acceptProposedAction();
    }
}

void Main::dropEvent(QDropEvent* e) {
    // A picture file dropped on the window is played like one chosen with "Load Custom  Image";
    // any other photo opens the Chooser.
    const QList<QUrl> urls = e->mimeData()->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile()) {
        return;
    }
    e->acceptProposedAction();
    const QString path = urls.first().toLocalFile();
    // After the drop has finished, so the file manager is not kept waiting on a message.
    QTimer::singleShot(0, this, [this, path] {
        if (phase() != Phase::Idle || chooser_->isVisible()) {
            return;
        }
        const core::OwnPicture own = core::readOwnPicture(path);
        if (own.result == core::OwnPictureResult::Accepted) {
            controller_->playOwnPicture(own.image);
        } else {
            openPhoto(path);
        }
    });
}

void Main::cmdLoad_Click() {
    desktop::OpenRequest request;
    request.nameFilters = {tr("JPEG Images") + QStringLiteral(" (*.jpg)"),
                           tr("GIF Images") + QStringLiteral(" (*.gif)"),
                           tr("Bitmap Images") + QStringLiteral(" (*.bmp)"),
                           tr("All Images") + QStringLiteral(" (*.jpg *.gif *.bmp)")};
    request.folder = desktop::App::DataPath() + QStringLiteral("/sample");
    request.selected = lastPicture_;
    // Cancel changes nothing, even after an earlier choice.
    desktop::openFileDialog(services_, this, request, [this](const QString& path) {
        lastPicture_ = path;
        playOwnPicture(path);
    });
}

void Main::playOwnPicture(const QString& path) {
    // Checked before it replaces anything: a refused file leaves board, Pn and Picture1 alone.
    const core::OwnPicture own = core::readOwnPicture(path);
    if (own.result != core::OwnPictureResult::Accepted) {
        desktop::MsgBox(services_, core::ownPictureMessage(own.result), desktop::App::Title(),
                        this);
        return;
    }
    controller_->playOwnPicture(own.image);
}

void Main::PlayPhoto_Click() {
    desktop::OpenRequest request;
    //: The photo command's open dialog: every kind of photo the game plays, then each kind.
    request.nameFilters = {
        tr("Photos") +
            QStringLiteral(" (*.jpg *.jpeg *.jpe *.png *.gif *.bmp *.webp *.tif *.tiff)"),
        tr("JPEG Images") + QStringLiteral(" (*.jpg *.jpeg *.jpe)"),
        tr("PNG Images") + QStringLiteral(" (*.png)"),
        tr("GIF Images") + QStringLiteral(" (*.gif)"),
        tr("Bitmap Images") + QStringLiteral(" (*.bmp)"),
        tr("WebP Images") + QStringLiteral(" (*.webp)"),
        tr("TIFF Images") + QStringLiteral(" (*.tif *.tiff)")};
    request.folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    if (!QFileInfo(request.folder).isDir()) {
        request.folder = QDir::homePath();  // no Pictures folder: the dialog would show any
    }
    request.selected = lastPhoto_;
    desktop::openFileDialog(services_, this, request, [this](const QString& path) {
        lastPhoto_ = path;
        openPhoto(path);
    });
}

void Main::openPhoto(const QString& path) {
    if (phase() == Phase::Closed || phase() == Phase::Won) {
        return;
    }
    core::Photo photo = core::readPhoto(path);
    if (photo.result != core::PhotoResult::Accepted) {
        desktop::MsgBox(services_, core::photoMessage(photo), desktop::App::Title(), this);
        return;
    }
    chooser_->setPhoto(photo.image);
    photo.image = QImage();  // the Chooser's copy is the only one kept
    chooser_->open();
}
