// One page of the help file, rebuilt from what a plain help page needs before the viewer sees it.
#pragma once

#include <QHash>
#include <QImage>
#include <QString>

namespace platform {

// The help file is installed with the game, but a damaged or replaced one must not take the
// game down: the rich-text engine behind the viewer recurses into nested tables and reads any
// path an image names. So a page is taken apart here and written out again from the allowed
// elements only (see helppage.cpp for the list), with every tag closed; a page that needs
// anything else is refused whole, and the viewer says so.
class HelpPage {
  public:
    enum class Refusal {
        None,
        TooDeep,      // elements nested deeper than any help page needs
        NestedTable,  // a table inside a table: help pages keep to simple tables
        Element,      // an element help pages don't use (refusedElement() names it)
    };

    // Elements open inside one another, <html> and <body> included; our pages need about six.
    static constexpr int kMaxDepth = 24;
    // Images of one page: each file at most this large before decoding, and this large after.
    static constexpr qint64 kMaxImageBytes = 2 * 1024 * 1024;
    static constexpr int kMaxImageSide = 1024;
    static constexpr int kMaxImages = 16;

    // `html` is the page as the help file has it. Images come only from regular files inside
    // `folder` (the help folder; empty: no images at all), named by a relative path that stays
    // inside it; any other image is left out of the page.
    static HelpPage fromHtml(const QString& html, const QString& folder);

    Refusal refusal() const { return refusal_; }
    QString refusedElement() const { return element_; }
    // The page to show; empty when refused.
    QString html() const { return html_; }
    // The images the page shows, by the name its html gives them. Nothing else may be loaded.
    const QHash<QString, QImage>& images() const { return images_; }

  private:
    friend class HelpPageBuilder;
    Refusal refusal_ = Refusal::None;
    QString element_;
    QString html_;
    QHash<QString, QImage> images_;
};

}  // namespace platform
