#include "boardview.h"

#include "widgets/boardaccessible.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTouchEvent>
#include <algorithm>
#include <cmath>
#include <cstring>

using core::DealStep;
using core::kPictureSide;
using core::TileRef;

const QColor BoardView::CellColour(0x41, 0x62, 0x3E);
const QColor BoardView::MaskColour(0xC0, 0xC0, 0xC0);

namespace {

// The scaled board is scaled and copied in bands of this many rows: Qt hands a bigger job's
// rows to its thread pool, and at these sizes the waking and waiting cost more than the work.
constexpr int kBand = 64;

// The picture as the pieces are read from it: RGB32 and opaque 8-bit indexed pictures as they
// are (no copy), anything else converted once to RGB32; see-through parts of the player's own
// picture show the cell colour, as they always have.
QImage readable(const QImage& source) {
    const bool whole = source.width() >= kPictureSide && source.height() >= kPictureSide;
    if (whole && !source.hasAlphaChannel()) {
        if (source.format() == QImage::Format_RGB32 || source.format() == QImage::Format_Indexed8) {
            return source;
        }
        return source.convertToFormat(QImage::Format_RGB32);
    }
    QImage flat(kPictureSide, kPictureSide, QImage::Format_RGB32);
    flat.fill(BoardView::CellColour);
    QPainter p(&flat);
    p.drawImage(0, 0, source);
    return flat;
}

}  // namespace

BoardView::BoardView(const core::Board& board, QWidget* parent) : QWidget(parent), board_(board) {
    static const bool factory = [] {
        QAccessible::installFactory(describeBoard);
        return true;
    }();
    Q_UNUSED(factory);
    setAttribute(Qt::WA_AcceptTouchEvents);
    makeCells();
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Tab reaches the board after the buttons; a click gives it the focus too, so keyboard play
    // goes on from the clicked cell.
    setFocusPolicy(Qt::StrongFocus);
}

BoardView::~BoardView() = default;

QSize BoardView::sizeHint() const {
    return QSize(kPictureSide, kPictureSide);
}

void BoardView::apply(const DealStep& step) {
    switch (step.kind) {
        case DealStep::Kind::Started:
            deal_ = board_.dealNumber();
            source_ = QImage();
            sourceKey_ = 0;
            break;
        case DealStep::Kind::Cut: {
            const QImage& source = board_.source();
            if (source_.isNull() || source.cacheKey() != sourceKey_) {
                sourceKey_ = source.cacheKey();
                source_ = readable(source);
                if (source_.format() == QImage::Format_Indexed8) {
                    // All 256 entries, so no index in the file falls outside the table.
                    const QList<QRgb> colours = source_.colorTable();
                    palette_ = QList<QRgb>(256, qRgb(0, 0, 0));
                    for (int k = 0; k < int(std::min<qsizetype>(colours.size(), 256)); ++k) {
                        const QRgb c = colours[k] | 0xFF000000u;
                        palette_[k] = c == MaskColour.rgb() ? 0 : c;
                    }
                }
            }
            QImage& piece = tiles_[step.cell];
            cut(step.square, piece);
            cutIn_[step.cell] = deal_;
            setLook(step.cell, Look::Piece, piece);
            break;
        }
        case DealStep::Kind::Dealt:
            drawCell(step.cell);
            break;
    }
}

// Copies `square` of the deal's picture into `tile`. An indexed picture's tiles stay indexed
// (a quarter of the memory), the see-through colour made clear in their colour table.
void BoardView::cut(const QRect& square, QImage& tile) {
    const bool indexed = source_.format() == QImage::Format_Indexed8;
    const QImage::Format format =
        indexed ? QImage::Format_Indexed8 : QImage::Format_ARGB32_Premultiplied;
    // A cell the deal has yet to reach may still show the old tile: it keeps those pixels, and
    // the new tile gets a buffer of its own.
    if (tile.size() != square.size() || tile.format() != format || !tile.isDetached()) {
        tile = QImage(square.size(), format);
    }
    if (indexed) {
        tile.setColorTable(palette_);
    }
    const QRgb key = MaskColour.rgb();
    for (int y = 0; y < square.height(); ++y) {
        const uchar* in = source_.constScanLine(square.y() + y);
        if (indexed) {
            std::memcpy(tile.scanLine(y), in + square.x(), size_t(square.width()));
            continue;
        }
        auto* out = reinterpret_cast<QRgb*>(tile.scanLine(y));
        const auto* rgb = reinterpret_cast<const QRgb*>(in) + square.x();
        for (int x = 0; x < square.width(); ++x) {
            const QRgb c = rgb[x] | 0xFF000000u;
            out[x] = c == key ? 0 : c;
        }
    }
}

void BoardView::dealEnded() {
    source_ = QImage();
    sourceKey_ = 0;
}

void BoardView::makeCells() {
    size_ = board_.grid().size();
    const int n = board_.cellCount();
    shown_ = QList<Shown>(n);
    tiles_ = QList<QImage>(n);
    cutIn_ = QList<quint32>(n, 0);
    names_.clear();
    for (int i = 0; i < n; ++i) {
        names_ << core::describeCell(board_, i);
    }
}

void BoardView::gridChanged() {
    const int row = focus_ / size_, column = focus_ % size_;
    const int n = board_.grid().size();
    makeCells();
    focus_ = std::min(row, n - 1) * n + std::min(column, n - 1);
    deal_ = 0;
    source_ = QImage();
    sourceKey_ = 0;
    composed_ = scaled_ = QImage();
    rescale_ = QRegion();
    touchCell_ = -1;
    update();
    if (QAccessible::isActive()) {
        // Screen readers learn the board's new cells.
        QAccessibleEvent reorder(this, QAccessible::ObjectReorder);
        QAccessible::updateAccessibility(&reorder);
        announceFocus();
    }
}

void BoardView::drawCell(int i) {
    if (i < 0 || i >= board_.cellCount()) {
        return;
    }
    const TileRef t = board_.cell(i);
    if (t.empty()) {
        setLook(i, Look::Bare);
    } else if (const QImage shown = tileIcon(t); !shown.isNull()) {
        setLook(i, Look::Tile, shown);
    } else {
        return;  // still the previous deal's tile: the deal has yet to reach this cell
    }
    QString name = core::describeCell(board_, i);
    if (name != names_[i]) {
        names_[i] = std::move(name);
        announce(this, i, QAccessible::NameChanged);
    }
}

void BoardView::setLook(int cell, Look look, const QImage& tile) {
    shown_[cell] = {look, tile};
    if (composed_.isNull() || side() == kPictureSide) {
        composed_ = QImage();  // composed afresh at the next scaled paint
        updateCell(cell);
        return;
    }
    // Only what changed is scaled anew and painted: a dealt tile with nothing see-through
    // looks as its piece did, and costs nothing.
    const QRect changed = composeCell(cell);
    if (changed.isEmpty()) {
        return;
    }
    const QRect r = reach(changed);
    rescale_ += r;
    update(r.translated(origin()));
    if ((look == Look::Bare || tile.isNull()) && scaled_.size() == QSize(side(), side())) {
        // A bare cell is one colour, and so is the scaled board where the filter reads
        // nothing else: filled, not scaled (a tile picked up costs its edges).
        const QRect inside = within(board_.grid().square(cell));
        if (!inside.isEmpty()) {
            QPainter(&scaled_).fillRect(inside, CellColour);
            rescale_ -= inside;
        }
    }
}

QRect BoardView::composeCell(int cell) {
    const QRect square = board_.grid().square(cell);
    const QImage before = composed_.copy(square);
    QPainter p(&composed_);
    drawCells(p, square);
    p.end();
    int left = square.width(), right = -1, top = -1, bottom = -1;
    for (int y = 0; y < square.height(); ++y) {
        const auto* was = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* now =
            reinterpret_cast<const QRgb*>(composed_.constScanLine(square.y() + y)) + square.x();
        int x = 0;
        while (x < square.width() && was[x] == now[x]) {
            ++x;
        }
        if (x == square.width()) {
            continue;
        }
        int last = square.width() - 1;
        while (was[last] == now[last]) {
            --last;
        }
        left = std::min(left, x);
        right = std::max(right, last);
        top = top < 0 ? y : top;
        bottom = y;
    }
    if (top < 0) {
        return {};
    }
    return QRect(QPoint(left, top), QPoint(right, bottom)).translated(square.topLeft());
}

// Cells of a 3 x 3 or 6 x 6 board differ by a pixel, and a tile keeps the size of its own
// square wherever it goes: it is cut to the cell, or its last column and row are repeated to
// fill it. Never scaled: the top-left of every tile stays exact.
void BoardView::drawCells(QPainter& p, const QRect& dirty) const {
    for (int i = 0; i < board_.cellCount(); ++i) {
        const QRect r = board_.grid().square(i);
        if (!r.intersects(dirty)) {
            continue;
        }
        const Shown& c = shown_[i];
        const QImage& t = c.tile;
        if (c.look == Look::Bare || t.isNull()) {
            p.fillRect(r, CellColour);
            continue;
        }
        const int w = std::min(t.width(), r.width()), h = std::min(t.height(), r.height());
        p.fillRect(r, c.look == Look::Piece ? MaskColour : CellColour);
        p.drawImage(r.topLeft(), t, QRect(0, 0, w, h));
        const QPoint end = r.topLeft() + QPoint(w, h);
        if (w < r.width()) {
            p.drawImage(QRect(end.x(), r.y(), r.width() - w, h), t, QRect(w - 1, 0, 1, h));
        }
        if (h < r.height()) {
            p.drawImage(QRect(r.x(), end.y(), w, r.height() - h), t, QRect(0, h - 1, w, 1));
            p.drawImage(QRect(end, r.bottomRight()), t, QRect(w - 1, h - 1, 1, 1));
        }
    }
}

QImage BoardView::tileIcon(TileRef t) const {
    if (t.empty() || t.deal != deal_ || t.tile >= tiles_.size() || cutIn_[t.tile] != deal_) {
        return {};
    }
    return tiles_[t.tile];
}

int BoardView::side() const {
    return std::min(width(), height());
}

QPoint BoardView::origin() const {
    return QPoint((width() - side()) / 2, (height() - side()) / 2);
}

int BoardView::scaledEdge(int k) const {
    return board_.grid().edge(k) * side() / kPictureSide;
}

QRect BoardView::cellRect(int i) const {
    const int n = board_.grid().size();
    if (i < 0 || i >= n * n) {
        return {};
    }
    const int c = i % n, r = i / n;
    const QPoint o = origin();
    return QRect(QPoint(o.x() + scaledEdge(c), o.y() + scaledEdge(r)),
                 QPoint(o.x() + scaledEdge(c + 1) - 1, o.y() + scaledEdge(r + 1) - 1));
}

int BoardView::cellAt(QPoint widgetPos) const {
    const QPoint p = widgetPos - origin();
    const int s = side();
    if (p.x() < 0 || p.y() < 0 || p.x() >= s || p.y() >= s) {
        return -1;
    }
    const int n = board_.grid().size();
    int c = 0, r = 0;
    while (p.x() >= scaledEdge(c + 1)) {
        ++c;
    }
    while (p.y() >= scaledEdge(r + 1)) {
        ++r;
    }
    return r * n + c;
}

void BoardView::updateCell(int i) {
    if (side() == kPictureSide) {
        update(cellRect(i).adjusted(-1, -1, 1, 1));  // the focus frame's pen may round outwards
    } else if (i >= 0 && i < board_.cellCount()) {
        update(reach(board_.grid().square(i)).translated(origin()));
    }
}

QRect BoardView::reach(const QRect& r) const {
    // Scaled pixel x samples the board at (x + 0.5) / k - 0.5 and blends the two pixels
    // around it; a pixel more each way for rounding.
    const int s = side();
    const double k = double(s) / kPictureSide;
    const int left = int(std::floor((r.left() - 0.5) * k - 0.5)) - 1;
    const int top = int(std::floor((r.top() - 0.5) * k - 0.5)) - 1;
    const int right = int(std::ceil((r.right() + 1.5) * k - 0.5)) + 1;
    const int bottom = int(std::ceil((r.bottom() + 1.5) * k - 0.5)) + 1;
    return QRect(QPoint(left, top), QPoint(right, bottom)) & QRect(0, 0, s, s);
}

QRect BoardView::within(const QRect& r) const {
    // Both pixels a scaled pixel blends lie in `r`; a pixel less each way for rounding.
    const double k = double(side()) / kPictureSide;
    const int left = int(std::ceil((r.left() + 0.5) * k - 0.5)) + 1;
    const int top = int(std::ceil((r.top() + 0.5) * k - 0.5)) + 1;
    const int right = int(std::floor((r.right() + 0.5) * k - 0.5)) - 2;
    const int bottom = int(std::floor((r.bottom() + 0.5) * k - 0.5)) - 2;
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void BoardView::refreshScaled() {
    const int s = side();
    if (composed_.isNull()) {
        composed_ = QImage(kPictureSide, kPictureSide, QImage::Format_RGB32);
        QPainter p(&composed_);
        drawCells(p, composed_.rect());
        scaled_ = QImage();
    }
    if (scaled_.size() != QSize(s, s)) {
        // One rect, so each row is scaled from the board's left edge as a fresh paint would.
        scaled_ = QImage(s, s, QImage::Format_RGB32);
        rescale_ = scaled_.rect();
    }
    if (rescale_.isEmpty()) {
        return;
    }
    QPainter p(&scaled_);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const QRect& r : std::as_const(rescale_)) {
        for (int y = r.top(); y <= r.bottom(); y += kBand) {
            p.setClipRect(QRect(r.left(), y, r.width(), std::min(kBand, r.bottom() + 1 - y)));
            p.drawImage(scaled_.rect(), composed_);
        }
    }
    rescale_ = QRegion();
}

void BoardView::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const int s = side();
    const QPoint o = origin();
    if (s != width() || s != height()) {
        p.fillRect(rect(), palette().window());
    }
    if (s == kPictureSide) {
        composed_ = scaled_ = QImage();  // exact again: the scaled board's memory goes back
        p.translate(o);
        drawCells(p, e->rect().translated(-o));
        p.translate(-o);
    } else {
        refreshScaled();
        for (const QRect& r : e->region()) {
            const QRect on = r & QRect(o, QSize(s, s));
            for (int y = on.top(); y <= on.bottom(); y += kBand) {
                const QRect band(on.left(), y, on.width(), std::min(kBand, on.bottom() + 1 - y));
                p.drawImage(band.topLeft(), scaled_, band.translated(-o));
            }
        }
    }
    if (touchCell_ >= 0 && board_.carrying()) {
        // The carried tile rides under the finger, as the pointer carries it for the mouse.
        const QImage icon = tileIcon(board_.carried());
        const QSize size = icon.size() * s / kPictureSide;
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(touchAt_ - QPoint(size.width() / 2, size.height() / 2), size), icon);
    }
    if (hasFocus() && !focusByMouse_) {
        // Drawn over the tile, never taking room from it: yellow on a dark edge shows on any
        // picture. As thick for the eye at any scale of the board.
        const qreal k = qreal(s) / kPictureSide;
        const QRectF frame = QRectF(cellRect(focus_)).adjusted(4 * k, 4 * k, -4 * k, -4 * k);
        p.setPen(QPen(QColor(0x2B, 0x2B, 0x3A), 8 * k));
        p.drawRect(frame);
        p.setPen(QPen(QColor(0xFF, 0xD2, 0x3F), 4 * k));
        p.drawRect(frame);
    }
}
