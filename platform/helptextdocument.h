// The rich-text document a help page is shown in: it holds the page's images and reads nothing.
#pragma once

#include <QHash>
#include <QImage>
#include <QTextDocument>

#include "helppage.h"

namespace platform {

// Qt's own document reads any file a page names (an image, a style sheet, a background), from
// any folder, pipes and devices included, whenever the viewer's loader has nothing for it.
// This one answers every such request itself: the page's own images, nothing else.
class HelpTextDocument : public QTextDocument {
  public:
    explicit HelpTextDocument(QObject* parent = nullptr) : QTextDocument(parent) {}

    // The images the next page may show, by the names its html gives them (see HelpPage).
    void setImages(const QHash<QString, QImage>& images) { images_ = images; }

  protected:
    QVariant loadResource(int type, const QUrl& name) override;

  private:
    QHash<QString, QImage> images_;
};

}  // namespace platform
