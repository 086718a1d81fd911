// The board on the window: one widget that draws every cell from core::Board's state, takes
// the presses and keys, and shows each cell to screen readers as a button. The deal is played
// onto it step by step as the board hands the steps out.
#pragma once

#include <QImage>
#include <QList>
#include <QRegion>
#include <QWidget>

#include "core/board.h"

class BoardView : public QWidget {
    Q_OBJECT
  public:
    // Cells of `board` over a 400 x 400 logical board (core::kPictureSide); the widget may be
    // any size: the board is scaled uniformly to the widget's rect (centred; at 400 x 400 it
    // is exact, pixel for pixel).
    explicit BoardView(const core::Board& board, QWidget* parent = nullptr);
    ~BoardView() override;

    // What shows under a see-through pixel and in a carried tile's cell.
    static const QColor CellColour;
    // The see-through colour of a tile as shown.
    static const QColor MaskColour;

    const core::Board& board() const { return board_; }

    // One step of core::Board::step(): Started (a new deal: forget the old tiles), Cut (cell
    // step.cell shows the piece of board.source() at step.square; the piece is kept as tile
    // step.cell), Dealt (cell step.cell shows the tile the board now holds there).
    void apply(const core::DealStep& step);
    // The deal is over: drop the converted source copy.
    void dealEnded();
    // The board has been made anew at another size: every cell bare until the deal reaches
    // it, the keyboard focus on the same row and column as near as the new board allows.
    void gridChanged();
    // Draws cell i again as the board holds it (after a press): its tile, or the bare cell
    // while its tile is carried. A cell the running deal has not reached yet keeps what it
    // shows. Also updates its accessible name and announces a change.
    void drawCell(int i);

    int cellAt(QPoint widgetPos) const;  // -1 off the board
    QRect cellRect(int i) const;         // in widget coordinates at the current size
    // What a screen reader calls cell i now.
    QString cellName(int i) const { return names_.value(i); }

    // A tile of the current deal as it is shown on a cell and as the pointer carries it:
    // MaskColour see-through. A null image for an empty ref or a tile of an older deal.
    QImage tileIcon(core::TileRef t) const;

    // Keyboard focus moves from cell to cell inside the view.
    int focusCell() const { return focus_; }
    void setFocusCell(int i);

    QSize sizeHint() const override;

  signals:
    // A press on cell `index`; Space and Enter on the focused cell press with the left button.
    void cellPressed(int index, Qt::MouseButton button);

  protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    bool focusNextPrevChild(bool next) override;

  private:
    // The board's square side in the widget and where it starts.
    int side() const;
    QPoint origin() const;
    // Edge k of the grid scaled to the widget, from the board's origin.
    int scaledEdge(int k) const;
    // What a cell shows: the bare cell, a piece as cut from the picture, or a dealt tile. The
    // tile's pixels are shared with tiles_ until a new deal cuts that tile again.
    enum class Look : quint8 { Bare, Piece, Tile };
    struct Shown {
        Look look = Look::Bare;
        QImage tile;
    };
    void setLook(int cell, Look look, const QImage& tile = {});
    // The cells that meet `dirty`, in board coordinates (400 x 400, unscaled).
    void drawCells(QPainter& p, const QRect& dirty) const;
    void updateCell(int i);
    void announceFocus();
    // The pixels of the scaled board that square `r` of the board (unscaled) reaches: the
    // smooth filter blends each edge a pixel or two into its neighbours.
    QRect reach(const QRect& r) const;
    // The pixels of the scaled board that read from square `r` alone.
    QRect within(const QRect& r) const;
    // Draws cell `cell` into the composed board; returns what changed there (board coordinates).
    QRect composeCell(int cell);
    // Brings the scaled board up to the composed one.
    void refreshScaled();

    // One bare cell per cell of the board, as it is now.
    void makeCells();

    const core::Board& board_;
    int size_ = 0;  // the grid the cells were made for
    QList<Shown> shown_;
    void cut(const QRect& square, QImage& tile);

    // The running deal's picture as the pieces are read from it: RGB32 or 8-bit indexed, opaque.
    QImage source_;
    qint64 sourceKey_ = 0;
    QList<QRgb> palette_;  // an indexed picture's colours, see-through made clear
    quint32 deal_ = 0;     // the deal the tiles belong to
    // Per tile number, with the see-through colour made clear: over that colour it is the
    // piece as cut, over the cell colour the tile as dealt, alone the tile the pointer carries.
    // A new deal cuts into the same buffers (fresh memory costs a page fault per 4 KB, more
    // than the copying), unless a cell the deal has yet to reach still shows the old tile.
    QList<QImage> tiles_;
    QList<quint32> cutIn_;  // the deal each tile was last cut in
    // At any other size than 400 x 400: the board composed unscaled, and that scaled as one
    // picture (so no seam opens between the tiles), kept between paints. A changed cell is
    // composed at once and only what its change reaches is scaled anew, at the next paint.
    QImage composed_;
    QImage scaled_;
    QRegion rescale_;  // of scaled_, yet to be scaled anew
    QStringList names_;
    int focus_ = 0;
    bool focusByMouse_ = false;
    // A finger on the board: the cell it came down on, and where it is now (-1: none).
    int touchCell_ = -1;
    QPoint touchAt_;
};
