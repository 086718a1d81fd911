/*
 * Reduces an image to an indexed one by median cut, without dithering. Pixels are first laid on
 * white or, when alpha is kept, every fully transparent pixel is set to one colour; then exact
 * colours are counted. If few enough remain they become the palette as they are; otherwise Box
 * splits the counted colours until there are enough boxes, and each box's count-weighted mean
 * becomes one entry. Each pixel then takes the nearest entry under distance, searched once per
 * distinct colour.
 */
#include "quantize.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace artbake {
namespace {

struct Entry {
    std::array<int, 4> c;  // r, g, b, a
    qint64 count;
};

struct Box {
    std::vector<Entry> entries;
    // Channel with the largest spread; ties go to the lower index, red before green before blue
    // before alpha.
    int widestAxis() const {
        std::array<int, 4> lo{255, 255, 255, 255}, hi{0, 0, 0, 0};
        for (const auto& e : entries) {
            for (int k = 0; k < 4; ++k) {
                lo[k] = std::min(lo[k], e.c[k]);
                hi[k] = std::max(hi[k], e.c[k]);
            }
        }
        int best = 0;
        for (int k = 1; k < 4; ++k) {
            if (hi[k] - lo[k] > hi[best] - lo[best]) {
                best = k;
            }
        }
        return best;
    }
    // Spread along widestAxis; entries must not be empty.
    int range() const {
        const int axis = widestAxis();
        auto [mn, mx] = std::minmax_element(
            entries.begin(), entries.end(),
            [axis](const Entry& a, const Entry& b) { return a.c[axis] < b.c[axis]; });
        return mx->c[axis] - mn->c[axis];
    }
    qint64 weight() const {
        qint64 w = 0;
        for (const auto& e : entries) {
            w += e.count;
        }
        return w;
    }
    // Count-weighted average per channel, rounded to nearest; a split keeps at least one entry on
    // each side, so no box is empty and w is never zero.
    QRgb mean() const {
        std::array<double, 4> sum{};
        double w = 0;
        for (const auto& e : entries) {
            for (int k = 0; k < 4; ++k) {
                sum[k] += double(e.c[k]) * double(e.count);
            }
            w += double(e.count);
        }
        auto ch = [&](int k) { return int(sum[k] / w + 0.5); };
        return qRgba(ch(0), ch(1), ch(2), ch(3));
    }
};

// Squared channel differences weighted 3, 4, 2 and 4 for red, green, blue and alpha; the largest
// possible sum, 13 × 255², fits an int.
int distance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b), dg = qGreen(a) - qGreen(b), db = qBlue(a) - qBlue(b),
              da = qAlpha(a) - qAlpha(b);
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db + 4 * da * da;
}

}  // namespace

QImage quantize(const QImage& input, int colours, bool keepAlpha) {
    // Zero or less becomes 1 and anything above 256 becomes 256, so every palette index fits a
    // byte.
    colours = std::clamp(colours, 1, 256);
    QImage src = input.convertToFormat(QImage::Format_ARGB32);
    if (!keepAlpha) {
        QImage flat(src.size(), QImage::Format_ARGB32);
        flat.fill(Qt::white);
        for (int y = 0; y < src.height(); ++y) {
            const QRgb* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
            QRgb* d = reinterpret_cast<QRgb*>(flat.scanLine(y));
            for (int x = 0; x < src.width(); ++x) {
                const int a = qAlpha(s[x]);
                // Alpha blend over white, rounded: a=0 gives 255, a=255 keeps c, and c=0 at a=128
                // gives 127.
                auto mix = [a](int c) { return (c * a + 255 * (255 - a) + 127) / 255; };
                d[x] = qRgb(mix(qRed(s[x])), mix(qGreen(s[x])), mix(qBlue(s[x])));
            }
        }
        src = flat;
    } else {
        // Fully transparent pixels are all the same colour, whatever their RGB says.
        for (int y = 0; y < src.height(); ++y) {
            QRgb* s = reinterpret_cast<QRgb*>(src.scanLine(y));
            for (int x = 0; x < src.width(); ++x) {
                if (qAlpha(s[x]) == 0) {
                    s[x] = qRgba(0, 0, 0, 0);
                }
            }
        }
    }

    std::unordered_map<QRgb, qint64> histogram;
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            ++histogram[s[x]];
        }
    }

    QList<QRgb> palette;
    // Sorting by QRgb value makes the palette independent of the hash map's order.
    if (int(histogram.size()) <= colours) {
        for (const auto& [rgb, count] : histogram) {
            palette.append(rgb);
        }
        std::sort(palette.begin(), palette.end());
    } else {
        Box all;
        all.entries.reserve(histogram.size());
        for (const auto& [rgb, count] : histogram) {
            all.entries.push_back({{qRed(rgb), qGreen(rgb), qBlue(rgb), qAlpha(rgb)}, count});
        }
        // The same colours must give the same palette whatever order the pixels came in
        // (a mirrored arrow must stay the exact mirror).
        std::sort(all.entries.begin(), all.entries.end(),
                  [](const Entry& a, const Entry& b) { return a.c < b.c; });
        std::vector<Box> boxes{std::move(all)};
        while (int(boxes.size()) < colours) {
            // Split the box where a split buys most: wide colour range, many pixels.
            int pick = -1;
            double best = 0;
            for (int i = 0; i < int(boxes.size()); ++i) {
                if (boxes[i].entries.size() < 2) {
                    continue;
                }
                // Two distinct colours in a box give a nonzero range and weight, so pick stays -1
                // only when every box holds one colour.
                const double score = double(boxes[i].range()) * double(boxes[i].weight());
                if (score > best) {
                    best = score;
                    pick = i;
                }
            }
            if (pick < 0) {
                break;
            }
            Box& box = boxes[pick];
            const int axis = box.widestAxis();
            // Ties on the axis fall back to the whole colour, so the order is fully fixed.
            std::stable_sort(box.entries.begin(), box.entries.end(),
                             [axis](const Entry& a, const Entry& b) {
                                 return a.c[axis] != b.c[axis] ? a.c[axis] < b.c[axis] : a.c < b.c;
                             });
            const qint64 half = box.weight() / 2;
            qint64 acc = 0;
            size_t cut = 1;
            // cut stops at the first index where the counts from the left reach half the weight:
            // counts 5,1,1,1 (half 4) cut after the first entry.
            for (; cut < box.entries.size(); ++cut) {
                acc += box.entries[cut - 1].count;
                if (acc >= half) {
                    break;
                }
            }
            // The clamp keeps both halves non-empty: counts 1,1,10 (half 6) run the loop out to 3,
            // which is clamped to 2.
            cut = std::clamp<size_t>(cut, 1, box.entries.size() - 1);
            Box upper;
            upper.entries.assign(box.entries.begin() + cut, box.entries.end());
            box.entries.resize(cut);
            boxes.push_back(std::move(upper));
        }
        for (const auto& b : boxes) {
            palette.append(b.mean());
        }
    }

    QImage out(src.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    // Memo per distinct colour; on equal distance the lower palette index wins.
    std::unordered_map<QRgb, uchar> nearest;
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        uchar* d = out.scanLine(y);
        for (int x = 0; x < src.width(); ++x) {
            auto it = nearest.find(s[x]);
            if (it == nearest.end()) {
                int bestIndex = 0;
                int bestDistance = INT32_MAX;
                for (int i = 0; i < palette.size(); ++i) {
                    const int dd = distance(s[x], palette[i]);
                    if (dd < bestDistance) {
                        bestDistance = dd;
                        bestIndex = i;
                    }
                }
                it = nearest.emplace(s[x], uchar(bestIndex)).first;
            }
            d[x] = it->second;
        }
    }
    return out;
}

}  // namespace artbake
