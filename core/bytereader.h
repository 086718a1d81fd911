// Bounds-checked reading over a file's bytes, for the header walkers; every read that would
// run past the end fails instead, which is how the walkers notice a cut file.
#pragma once

#include <QByteArrayView>

namespace core::headers {

class Bytes {
  public:
    explicit Bytes(QByteArrayView d) : d_(d) {}
    qsizetype size() const { return d_.size(); }
    QByteArrayView view() const { return d_; }
    bool has(qsizetype pos, qint64 n) const { return pos >= 0 && n >= 0 && n <= d_.size() - pos; }
    quint8 u8(qsizetype pos) const { return static_cast<quint8>(d_[pos]); }
    quint32 be16(qsizetype pos) const { return (quint32(u8(pos)) << 8) | u8(pos + 1); }
    quint32 be32(qsizetype pos) const { return (be16(pos) << 16) | be16(pos + 2); }
    quint32 le16(qsizetype pos) const { return quint32(u8(pos)) | (quint32(u8(pos + 1)) << 8); }
    quint32 le32(qsizetype pos) const { return le16(pos) | (le16(pos + 2) << 16); }

  private:
    QByteArrayView d_;
};

}  // namespace core::headers
