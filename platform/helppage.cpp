#include "helppage.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QList>
#include <QRegularExpression>

#include "core/regularfile.h"

namespace platform {
namespace {

// What a plain help page needs, and all the viewer shows. Keep to these when writing help
// (any language); a page with another element is refused whole rather than half shown.
//   document:   html head title meta style body
//   headings:   h1 h2 h3 h4 h5 h6
//   text:       p div span br hr blockquote pre
//   lists:      ul ol li dl dt dd
//   emphasis:   b i u em strong small sub sup code
//   links:      a (href, name)
//   pictures:   img (src: a file in the help folder, see loadImage)
//   tables:     table caption thead tbody tfoot tr th td, never one table inside another
// Attributes other than those in kAttributes are dropped; numbers are kept small.
struct Element {
    const char* name;
    bool isVoid;   // never has content or an end tag
    bool isBlock;  // closes an open paragraph, as in HTML
};

constexpr Element kElements[] = {
    {"html", false, false},  {"head", false, false},   {"title", false, false},
    {"meta", true, false},   {"style", false, false},  {"body", false, false},
    {"h1", false, true},     {"h2", false, true},      {"h3", false, true},
    {"h4", false, true},     {"h5", false, true},      {"h6", false, true},
    {"p", false, true},      {"div", false, true},     {"span", false, false},
    {"br", true, false},     {"hr", true, true},       {"blockquote", false, true},
    {"pre", false, true},    {"ul", false, true},      {"ol", false, true},
    {"li", false, true},     {"dl", false, true},      {"dt", false, true},
    {"dd", false, true},     {"b", false, false},      {"i", false, false},
    {"u", false, false},     {"em", false, false},     {"strong", false, false},
    {"small", false, false}, {"sub", false, false},    {"sup", false, false},
    {"code", false, false},  {"a", false, false},      {"img", true, false},
    {"table", false, true},  {"caption", false, true}, {"thead", false, true},
    {"tbody", false, true},  {"tfoot", false, true},   {"tr", false, true},
    {"th", false, true},     {"td", false, true},
};

const Element* findElement(QStringView name) {
    for (const Element& e : kElements) {
        if (name == QLatin1String(e.name)) {
            return &e;
        }
    }
    return nullptr;
}

enum class Value { Text, Number, Span };

struct Attribute {
    const char* element;  // nullptr: any element
    const char* name;
    Value value;
};

constexpr Attribute kAttributes[] = {
    {nullptr, "class", Value::Text},
    {nullptr, "id", Value::Text},
    {nullptr, "style", Value::Text},
    {nullptr, "title", Value::Text},
    {nullptr, "align", Value::Text},
    {nullptr, "dir", Value::Text},
    {"a", "href", Value::Text},
    {"a", "name", Value::Text},
    {"img", "src", Value::Text},
    {"img", "alt", Value::Text},
    {"img", "width", Value::Number},
    {"img", "height", Value::Number},
    {"meta", "charset", Value::Text},
    {"meta", "name", Value::Text},
    {"meta", "content", Value::Text},
    {"ol", "start", Value::Number},
    {"ol", "type", Value::Text},
    {"ul", "type", Value::Text},
    {"body", "bgcolor", Value::Text},
    {"table", "border", Value::Number},
    {"table", "width", Value::Number},
    {"table", "cellspacing", Value::Number},
    {"table", "cellpadding", Value::Number},
    {"table", "bgcolor", Value::Text},
    {"tr", "bgcolor", Value::Text},
    {"tr", "valign", Value::Text},
    {"td", "width", Value::Number},
    {"td", "colspan", Value::Span},
    {"td", "rowspan", Value::Span},
    {"td", "bgcolor", Value::Text},
    {"td", "valign", Value::Text},
    {"th", "width", Value::Number},
    {"th", "colspan", Value::Span},
    {"th", "rowspan", Value::Span},
    {"th", "bgcolor", Value::Text},
    {"th", "valign", Value::Text},
    {"hr", "width", Value::Number},
};

// Sizes and spans from a help page are small; a huge one only makes the layout engine work
// for nothing (a span of 100000 cells, an image stretched to a million pixels).
bool acceptable(Value kind, const QString& value) {
    static const QRegularExpression number(QStringLiteral("^\\s*\\d{1,4}%?\\s*$"));
    switch (kind) {
        case Value::Text:
            return true;
        case Value::Number:
            return number.match(value).hasMatch();
        case Value::Span: {
            bool ok = false;
            const int n = value.trimmed().toInt(&ok);
            return ok && n >= 1 && n <= 16;
        }
    }
    return false;
}

const Attribute* findAttribute(QStringView element, QStringView name) {
    for (const Attribute& a : kAttributes) {
        if ((!a.element || element == QLatin1String(a.element)) && name == QLatin1String(a.name)) {
            return &a;
        }
    }
    return nullptr;
}

bool isNameStart(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

QString escapedText(QStringView text) {
    QString out = text.toString();
    out.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    return out;
}

// A help image: a relative name inside the help folder, read from a regular file that was
// opened without blocking, at most kMaxImageBytes, and decoded only when its header promises
// a modest size. Null when any of that fails.
QImage loadImage(const QString& folder, QString src) {
    src.replace(QLatin1String("&amp;"), QLatin1String("&"));
    if (folder.isEmpty() || src.isEmpty() || src.startsWith(QLatin1Char('/')) ||
        src.contains(QLatin1Char(':')) || src.contains(QLatin1Char('?')) ||
        src.contains(QLatin1Char('#')) || src.contains(QLatin1Char('%'))) {
        return {};  // a web address, a file: URL, an absolute path, an escaped name
    }
    QFile file;
    if (core::openRegularFileBeneath(folder, src, file) != core::FileOpenResult::Opened) {
        return {};
    }
    QByteArray bytes;
    if (core::readAllCapped(file, HelpPage::kMaxImageBytes, bytes) !=
        core::FileOpenResult::Opened) {
        return {};
    }
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg" && format != "gif" && format != "bmp") {
        return {};
    }
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (!size.isValid() || size.width() > HelpPage::kMaxImageSide ||
        size.height() > HelpPage::kMaxImageSide) {
        return {};
    }
    // The header may lie about the size; the decoder's cap holds either way.
    constexpr int kDecodeLimitMb =
        2 * HelpPage::kMaxImageSide * HelpPage::kMaxImageSide * 4 / (1024 * 1024);
    const int saved = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(kDecodeLimitMb);
    QImage image = reader.read();
    QImageReader::setAllocationLimit(saved);
    if (image.width() > HelpPage::kMaxImageSide || image.height() > HelpPage::kMaxImageSide) {
        return {};
    }
    return image;
}

}  // namespace

// Reads the page once, left to right, and writes out what it may keep.
class HelpPageBuilder {
  public:
    HelpPageBuilder(QStringView html, const QString& folder) : in_(html), folder_(folder) {}

    HelpPage build() {
        qsizetype pos = 0;
        const qsizetype n = in_.size();
        while (pos < n && page_.refusal_ == HelpPage::Refusal::None) {
            const qsizetype lt = in_.indexOf(u'<', pos);
            if (lt < 0) {
                out_ += in_.sliced(pos);
                break;
            }
            out_ += in_.sliced(pos, lt - pos);
            pos = tag(lt);
        }
        if (page_.refusal_ != HelpPage::Refusal::None) {
            page_.images_.clear();
            return std::move(page_);
        }
        while (!open_.isEmpty()) {
            close();
        }
        page_.html_ = std::move(out_);
        return std::move(page_);
    }

  private:
    // Handles whatever starts with the '<' at `lt`; returns where reading goes on.
    qsizetype tag(qsizetype lt) {
        const qsizetype n = in_.size();
        const QStringView rest = in_.sliced(lt);
        if (rest.startsWith(u"<!--")) {
            const qsizetype end = in_.indexOf(u"-->", lt + 4);
            return end < 0 ? n : end + 3;
        }
        const QChar next = lt + 1 < n ? in_[lt + 1] : QChar();
        if (next == u'!' || next == u'?') {  // <!DOCTYPE …>, <?xml …?>
            const qsizetype end = in_.indexOf(u'>', lt);
            return end < 0 ? n : end + 1;
        }
        const bool closing = next == u'/';
        qsizetype pos = lt + (closing ? 2 : 1);
        if (pos >= n || !isNameStart(in_[pos])) {
            out_ += QLatin1String("&lt;");  // a lone '<' in the text
            return lt + 1;
        }
        const qsizetype nameStart = pos;
        while (pos < n && (in_[pos].isLetterOrNumber() || in_[pos] == u'-')) {
            ++pos;
        }
        const QString name = in_.sliced(nameStart, pos - nameStart).toString().toLower();

        QList<std::pair<QString, QString>> attributes;
        for (;;) {
            while (pos < n && (isSpace(in_[pos]) || in_[pos] == u'/')) {
                ++pos;
            }
            if (pos >= n) {
                return n;  // the file ends inside a tag: the tag is dropped
            }
            if (in_[pos] == u'>') {
                ++pos;
                break;
            }
            const qsizetype keyStart = pos;
            while (pos < n && !isSpace(in_[pos]) && in_[pos] != u'>' && in_[pos] != u'=' &&
                   in_[pos] != u'/') {
                ++pos;
            }
            QString key = in_.sliced(keyStart, pos - keyStart).toString().toLower();
            while (pos < n && isSpace(in_[pos])) {
                ++pos;
            }
            QString value;
            if (pos < n && in_[pos] == u'=') {
                ++pos;
                while (pos < n && isSpace(in_[pos])) {
                    ++pos;
                }
                if (pos < n && (in_[pos] == u'"' || in_[pos] == u'\'')) {
                    const QChar quote = in_[pos];
                    const qsizetype end = in_.indexOf(quote, pos + 1);
                    if (end < 0) {
                        return n;
                    }
                    value = in_.sliced(pos + 1, end - pos - 1).toString();
                    pos = end + 1;
                } else {
                    const qsizetype valueStart = pos;
                    while (pos < n && !isSpace(in_[pos]) && in_[pos] != u'>') {
                        ++pos;
                    }
                    value = in_.sliced(valueStart, pos - valueStart).toString();
                }
            }
            if (!key.isEmpty()) {
                attributes.append({std::move(key), std::move(value)});
            }
        }

        if (closing) {
            endTag(name);
            return pos;
        }
        startTag(name, attributes);
        if (name == QLatin1String("style") || name == QLatin1String("title")) {
            // Their text is read as it is up to their end tag, never as markup.
            static const QRegularExpression styleEnd(QStringLiteral("</style\\b"),
                                                     QRegularExpression::CaseInsensitiveOption);
            static const QRegularExpression titleEnd(QStringLiteral("</title\\b"),
                                                     QRegularExpression::CaseInsensitiveOption);
            const auto m = (name == QLatin1String("style") ? styleEnd : titleEnd).match(in_, pos);
            const qsizetype end = m.hasMatch() ? m.capturedStart() : n;
            out_ += escapedText(in_.sliced(pos, end - pos));
            return end;
        }
        return pos;
    }

    void refuse(HelpPage::Refusal why, const QString& element = QString()) {
        page_.refusal_ = why;
        page_.element_ = element;
    }

    qsizetype openAt(QLatin1String name) const { return open_.lastIndexOf(name); }

    // Closes an open `names` element, the way its next sibling does in HTML, unless one of
    // `scopes` (its parent) is nearer.
    void closeSibling(std::initializer_list<const char*> names,
                      std::initializer_list<const char*> scopes) {
        for (qsizetype i = open_.size() - 1; i >= 0; --i) {
            for (const char* scope : scopes) {
                if (open_[i] == QLatin1String(scope)) {
                    return;
                }
            }
            for (const char* name : names) {
                if (open_[i] == QLatin1String(name)) {
                    while (open_.size() > i) {
                        close();
                    }
                    return;
                }
            }
        }
    }

    void startTag(const QString& name, const QList<std::pair<QString, QString>>& attributes) {
        const Element* element = findElement(name);
        if (!element) {
            refuse(HelpPage::Refusal::Element, name);
            return;
        }
        const bool headPart = name == QLatin1String("title") || name == QLatin1String("meta") ||
                              name == QLatin1String("style") || name == QLatin1String("head");
        if (const qsizetype head = open_.indexOf(QLatin1String("head")); head >= 0 && !headPart) {
            while (open_.size() > head) {  // the page's content ends its head, all of it
                close();
            }
        }
        if (element->isBlock && !open_.isEmpty() && open_.last() == QLatin1String("p")) {
            close();
        }
        if (name == QLatin1String("li")) {
            closeSibling({"li"}, {"ul", "ol"});
        } else if (name == QLatin1String("dt") || name == QLatin1String("dd")) {
            closeSibling({"dt", "dd"}, {"dl"});
        } else if (name == QLatin1String("tr")) {
            closeSibling({"tr"}, {"table", "thead", "tbody", "tfoot"});
        } else if (name == QLatin1String("td") || name == QLatin1String("th")) {
            closeSibling({"td", "th"}, {"tr", "table"});
        } else if (name == QLatin1String("thead") || name == QLatin1String("tbody") ||
                   name == QLatin1String("tfoot")) {
            closeSibling({"thead", "tbody", "tfoot"}, {"table"});
        } else if (name == QLatin1String("table") && openAt(QLatin1String("table")) >= 0) {
            refuse(HelpPage::Refusal::NestedTable);
            return;
        }

        QString tag = QLatin1Char('<') + name;
        QStringList seen;
        for (const auto& [key, value] : attributes) {
            const Attribute* allowed = findAttribute(name, key);
            if (!allowed || seen.contains(key) || !acceptable(allowed->value, value)) {
                continue;
            }
            seen.append(key);
            QString kept = value;
            if (name == QLatin1String("img") && key == QLatin1String("src")) {
                kept = image(value);
                if (kept.isEmpty()) {
                    return;  // left out of the page
                }
            }
            kept.replace(QLatin1Char('"'), QLatin1String("&quot;"));
            tag += QStringLiteral(" %1=\"%2\"").arg(key, kept);
        }
        if (name == QLatin1String("img") && !seen.contains(QLatin1String("src"))) {
            return;
        }
        out_ += tag + QLatin1Char('>');
        if (element->isVoid) {
            return;
        }
        open_.append(name);
        if (open_.size() > HelpPage::kMaxDepth) {
            refuse(HelpPage::Refusal::TooDeep);
        }
    }

    void endTag(const QString& name) {
        const qsizetype at = open_.lastIndexOf(name);
        if (at < 0) {
            return;  // nothing open by that name: a stray end tag means nothing
        }
        while (open_.size() > at) {
            close();
        }
    }

    void close() { out_ += QStringLiteral("</%1>").arg(open_.takeLast()); }

    // The name the page's html gives a help image, or empty when it is left out. The same
    // source is loaded once per page.
    QString image(const QString& src) {
        if (const auto it = names_.constFind(src); it != names_.cend()) {
            return *it;
        }
        QString name;
        if (page_.images_.size() < HelpPage::kMaxImages) {
            const QImage loaded = loadImage(folder_, src);
            if (!loaded.isNull()) {
                name = QStringLiteral("helpimage:%1").arg(page_.images_.size());
                page_.images_.insert(name, loaded);
            }
        }
        names_.insert(src, name);
        return name;
    }

    QStringView in_;
    QString folder_;
    QString out_;
    QStringList open_;
    QHash<QString, QString> names_;
    HelpPage page_;
};

HelpPage HelpPage::fromHtml(const QString& html, const QString& folder) {
    return HelpPageBuilder(html, folder).build();
}

}  // namespace platform
