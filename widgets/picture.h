// A picture as the game's image controls and buttons hold it: an image, or a built-in file
// kept compressed and decoded only when drawn.
#pragma once

#include <QIcon>
#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

class Picture {
  public:
    Picture() = default;  // the empty picture

    static Picture fromImage(const QImage& image);
    // Kept compressed and decoded each time its pixels are needed.
    static Picture fromFile(const QString& path);

    bool isEmpty() const { return !d_; }
    QImage image() const;
    // The pixels for a display scaled by `dpr` (or a game drawn larger): a file's sharp "@4x"
    // copy above 2, its "@2x" above 1, where one exists (its device pixel ratio set, so it
    // draws at the same logical size), else image().
    QImage imageForScale(qreal dpr) const;
    QSize pixelSize() const;

  private:
    struct Data;
    explicit Picture(std::shared_ptr<const Data> d) : d_(std::move(d)) {}
    std::shared_ptr<const Data> d_;
};

// Built-in art (":/art/…"), read by the format its name gives. Plain QImage loading asks every
// image plugin about the file first, which loads them all (and the libraries behind them).
QImage readArt(const QString& path);

// The game's window icon, the cube, at 32, 64 and 128 pixels. Made from pictures directly so no
// icon-engine plugin is loaded for it.
QIcon cubeIcon();
