// Draws the program's icon and writes it as a Windows icon file: a rounded
// square with a blue-to-violet gradient carrying a white Wi-Fi symbol (a dot
// under three arcs) and small signal-strength bars at its lower right. The
// 16 to 64 pixel images are stored as device-independent bitmaps, 128 and 256
// as compressed PNG, all with 32-bit colour and alpha. The same artwork as a
// single PNG image serves the Linux desktop's icon theme.
//
// Built and run on the build machine:
//   korvane_icon_painter OUTPUT.ico
//   korvane_icon_painter --png SIZE OUTPUT.png

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Components run from 0 to 1. The painter also uses this type for running sums over a pixel's
// samples, where a component can reach 64.
struct Colour {
    double r, g, b, a;
};

struct Point {
    double x, y;
};

// The artwork in unit coordinates (0..1, y downwards).
constexpr double squareMargin = 0.04;
// The corner circles are therefore centred 0.24 in from the edges of the image (margin plus
// radius).
constexpr double cornerRadius = 0.2;
// Common centre of the dot and all three arcs; moving it moves the Wi-Fi symbol but not the bars,
// which have their own position.
constexpr Point symbolCentre{0.44, 0.70};
constexpr double dotRadius = 0.06;
// Radii of the strokes' middle lines. They are 0.12 apart and a stroke is 0.08 wide, which leaves
// gaps of 0.04; a larger arcHalfWidth closes these gaps first.
constexpr std::array<double, 3> arcRadii{0.17, 0.29, 0.41};
constexpr double arcHalfWidth = 0.04;
constexpr double arcHalfAngle = 0.785398163397448; // 45 degrees either side of straight up
constexpr double barWidth = 0.05;
constexpr double barGap = 0.03;
// With width and gap as above, the bars span 0.71 to 0.76, 0.79 to 0.84 and 0.87 to 0.92, so the
// last one ends inside the square's right edge at 0.96.
constexpr double barsLeft = 0.71;
constexpr double barsBottom = 0.84;
constexpr std::array<double, 3> barHeights{0.07, 0.12, 0.17};

constexpr Colour gradientStart{0.16, 0.43, 0.98, 1.0}; // blue, top left
constexpr Colour gradientEnd{0.55, 0.25, 0.93, 1.0}; // violet, bottom right

// Measures how far the point lies beyond the inner square from 0.24 to 0.76; along the straight
// sides one distance is 0, so the circle test bites only in the corners. For example (0.05, 0.5)
// gives 0.19 and 0, inside, while (0.05, 0.05) gives 0.19 twice, and 0.0722 exceeds 0.04, so it is
// outside.
bool insideRoundedSquare(Point p)
{
    const double low = squareMargin + cornerRadius;
    const double high = 1.0 - squareMargin - cornerRadius;
    const double dx = std::max({low - p.x, 0.0, p.x - high});
    const double dy = std::max({low - p.y, 0.0, p.y - high});
    if (p.x < squareMargin || p.x > 1.0 - squareMargin || p.y < squareMargin || p.y > 1.0 - squareMargin)
        return false;
    return dx * dx + dy * dy <= cornerRadius * cornerRadius;
}

bool insideArc(Point p, double radius)
{
    const double vx = p.x - symbolCentre.x;
    const double vy = p.y - symbolCentre.y;
    const double distance = std::hypot(vx, vy);
    // Arguments swapped and y negated so that 0 is straight up and the angle grows to the right,
    // as y runs downwards here.
    const double angle = std::atan2(vx, -vy);
    if (std::abs(angle) <= arcHalfAngle)
        return std::abs(distance - radius) <= arcHalfWidth;
    // Round caps at both ends.
    for (const double side : {-1.0, 1.0}) {
        // For radius 0.17 the ends lie about 0.12 to either side of the centre and 0.12 above it.
        const Point end{symbolCentre.x + radius * std::sin(side * arcHalfAngle),
            symbolCentre.y - radius * std::cos(side * arcHalfAngle)};
        if (std::hypot(p.x - end.x, p.y - end.y) <= arcHalfWidth)
            return true;
    }
    return false;
}

bool insideBars(Point p)
{
    for (size_t i = 0; i < barHeights.size(); ++i) {
        const double left = barsLeft + static_cast<double>(i) * (barWidth + barGap);
        if (p.x >= left && p.x <= left + barWidth && p.y <= barsBottom && p.y >= barsBottom - barHeights[i])
            return true;
    }
    return false;
}

bool insideSymbol(Point p)
{
    if (std::hypot(p.x - symbolCentre.x, p.y - symbolCentre.y) <= dotRadius)
        return true;
    return std::any_of(arcRadii.begin(), arcRadii.end(), [p](double r) { return insideArc(p, r); })
        || insideBars(p);
}

// Each sample is either fully opaque or fully transparent; soft edges arise only when paint
// averages many of them. The square is tested first, so it clips the symbol.
Colour sampleAt(Point p)
{
    if (!insideRoundedSquare(p))
        return {0, 0, 0, 0};
    if (insideSymbol(p))
        return {1, 1, 1, 1};
    // Position along the diagonal: 0 at the top left corner, 1 at the bottom right, and 0.5 on the
    // whole line between the other two corners.
    const double t = std::clamp((p.x + p.y) / 2.0, 0.0, 1.0);
    return {gradientStart.r + (gradientEnd.r - gradientStart.r) * t,
        gradientStart.g + (gradientEnd.g - gradientStart.g) * t,
        gradientStart.b + (gradientEnd.b - gradientStart.b) * t, 1.0};
}

// Straight (not premultiplied) RGBA, rows top to bottom.
Bytes paint(int size)
{
    constexpr int grid = 8; // samples per pixel along each axis
    Bytes rgba(static_cast<size_t>(size) * size * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Colour sum{0, 0, 0, 0};
            for (int sy = 0; sy < grid; ++sy) {
                for (int sx = 0; sx < grid; ++sx) {
                    // Samples sit in the middle of their grid cells, so they are spread evenly
                    // within the pixel and none falls on its border.
                    const Point p{(x + (sx + 0.5) / grid) / size, (y + (sy + 0.5) / grid) / size};
                    const Colour c = sampleAt(p);
                    // Colours are weighted by alpha, so the black of transparent samples does not
                    // darken the edges.
                    sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                }
            }
            const double samples = grid * grid;
            const double alpha = sum.a / samples;
            uint8_t* pixel = &rgba[(static_cast<size_t>(y) * size + x) * 4];
            // Divides by the summed alpha rather than the sample count to get straight colour
            // back. With 32 white and 32 transparent samples the channel is 32 / 32, stored as
            // 255, and alpha is 0.5, stored as 128. A fully transparent pixel would divide by
            // zero, hence the test.
            const auto channel = [&](double premultipliedSum) {
                return static_cast<uint8_t>(
                    std::lround(alpha > 0 ? std::clamp(premultipliedSum / sum.a, 0.0, 1.0) * 255.0 : 0.0));
            };
            pixel[0] = channel(sum.r);
            pixel[1] = channel(sum.g);
            pixel[2] = channel(sum.b);
            pixel[3] = static_cast<uint8_t>(std::lround(alpha * 255.0));
        }
    }
    return rgba;
}

// Low byte first, as icon and bitmap fields need; bits above the lowest 16 are dropped.
void put16(Bytes& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void put32(Bytes& out, uint32_t v)
{
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// PNG stores its integers high byte first: 256 becomes 00 00 01 00.
void put32BigEndian(Bytes& out, uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(v >> shift));
}

// BITMAPINFOHEADER, bottom-up BGRA pixels and the AND mask, as icon entries
// hold them (the height counts both the colour and the mask rows).
Bytes deviceIndependentBitmap(const Bytes& rgba, int size)
{
    // One bit per pixel, with rows padded to whole 32-bit units: 16 and 24 pixels take 4 bytes, 48
    // pixels take 8.
    const uint32_t maskStride = static_cast<uint32_t>((size + 31) / 32 * 4);
    Bytes out;
    put32(out, 40);
    put32(out, static_cast<uint32_t>(size));
    put32(out, static_cast<uint32_t>(size * 2));
    put16(out, 1);
    put16(out, 32);
    put32(out, 0); // BI_RGB
    put32(out, static_cast<uint32_t>(size * size * 4) + maskStride * size);
    for (int i = 0; i < 4; ++i)
        put32(out, 0);
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; ++x) {
            const uint8_t* p = &rgba[(static_cast<size_t>(y) * size + x) * 4];
            out.insert(out.end(), {p[2], p[1], p[0], p[3]});
        }
    }
    for (int y = size - 1; y >= 0; --y) {
        Bytes row(maskStride, 0);
        for (int x = 0; x < size; ++x) {
            // A set mask bit marks a transparent pixel, the leftmost pixel being the highest bit:
            // x = 10 sets 0x20 in byte 1. Partly covered pixels stay unset and rely on their
            // alpha.
            if (rgba[(static_cast<size_t>(y) * size + x) * 4 + 3] == 0)
                row[static_cast<size_t>(x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
        }
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

// Inverting on entry and exit lets a result be passed back in as crc to continue over further
// data.
uint32_t crc32(const uint8_t* data, size_t length, uint32_t crc = 0)
{
    crc = ~crc;
    for (size_t i = 0; i < length; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

Bytes zlibCompressed(const Bytes& data)
{
    // Room for the worst case; compress2 then replaces length with the size really used, to which
    // the buffer is cut.
    uLongf length = compressBound(static_cast<uLong>(data.size()));
    Bytes out(length);
    if (compress2(out.data(), &length, data.data(), static_cast<uLong>(data.size()), Z_BEST_COMPRESSION)
        != Z_OK) {
        std::cerr << "compression failed\n";
        std::exit(1);
    }
    out.resize(length);
    return out;
}

// The order in which ties are settled (left, up, upper left) is part of the PNG format: a decoder
// repeats this choice, so it must not change. With left 10, up 20 and upper left 12 the estimate
// is 18, and up is nearest.
uint8_t paethPredictor(int left, int up, int upLeft)
{
    const int estimate = left + up - upLeft;
    const int toLeft = std::abs(estimate - left);
    const int toUp = std::abs(estimate - up);
    const int toUpLeft = std::abs(estimate - upLeft);
    if (toLeft <= toUp && toLeft <= toUpLeft)
        return static_cast<uint8_t>(left);
    return static_cast<uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

// One scanline under PNG filter type 0 (none) to 4 (Paeth), with its type
// byte first; "previous" is the unfiltered row above (zeros for the first).
Bytes filteredRow(const uint8_t* row, const uint8_t* previous, size_t stride, uint8_t type)
{
    constexpr size_t pixelBytes = 4;
    Bytes out{type};
    for (size_t i = 0; i < stride; ++i) {
        // Four bytes back is the same channel of the pixel to the left; the first pixel has no
        // such neighbour and uses 0.
        const int left = i >= pixelBytes ? row[i - pixelBytes] : 0;
        const int up = previous[i];
        const int upLeft = i >= pixelBytes ? previous[i - pixelBytes] : 0;
        int predicted = 0;
        switch (type) {
        case 1:
            predicted = left;
            break;
        case 2:
            predicted = up;
            break;
        case 3:
            predicted = (left + up) / 2;
            break;
        case 4:
            predicted = paethPredictor(left, up, upLeft);
            break;
        default:
            break;
        }
        // The difference wraps modulo 256, and a decoder's addition wraps back: 3 predicted as 5
        // is stored as 254.
        out.push_back(static_cast<uint8_t>(row[i] - predicted));
    }
    return out;
}

// The usual encoder heuristic: per row, the filter whose output, read as
// signed bytes, has the smallest sum of magnitudes compresses best.
Bytes bestFilteredRow(const uint8_t* row, const uint8_t* previous, size_t stride)
{
    Bytes best;
    long bestCost = -1;
    for (uint8_t type = 0; type <= 4; ++type) {
        Bytes candidate = filteredRow(row, previous, stride, type);
        long cost = 0;
        // Starts at 1 to leave out the filter type byte. A stored 254 counts as -2 and so costs 2.
        for (size_t i = 1; i < candidate.size(); ++i)
            cost += std::abs(static_cast<int8_t>(candidate[i]));
        if (bestCost < 0 || cost < bestCost) {
            bestCost = cost;
            best = std::move(candidate);
        }
    }
    return best;
}

void pngChunk(Bytes& out, const char* type, const Bytes& body)
{
    put32BigEndian(out, static_cast<uint32_t>(body.size()));
    // Kept as an index, since the inserts may move the vector's storage. The checksum covers type
    // and body but not the length, and the length counts the body alone.
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    put32BigEndian(out, crc32(&out[start], out.size() - start));
}

Bytes png(const Bytes& rgba, int size)
{
    Bytes out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    put32BigEndian(header, static_cast<uint32_t>(size));
    put32BigEndian(header, static_cast<uint32_t>(size));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits per channel, RGBA
    pngChunk(out, "IHDR", header);
    Bytes scanlines;
    const size_t stride = static_cast<size_t>(size) * 4;
    const Bytes zeros(stride, 0);
    for (size_t y = 0; y < static_cast<size_t>(size); ++y) {
        const uint8_t* previous = y == 0 ? zeros.data() : &rgba[(y - 1) * stride];
        const Bytes row = bestFilteredRow(&rgba[y * stride], previous, stride);
        scanlines.insert(scanlines.end(), row.begin(), row.end());
    }
    pngChunk(out, "IDAT", zlibCompressed(scanlines));
    pngChunk(out, "IEND", {});
    return out;
}

Bytes iconFile()
{
    struct Image {
        int size;
        bool asPng;
    };
    constexpr std::array<Image, 7> images{
        {{16, false}, {24, false}, {32, false}, {48, false}, {64, false}, {128, true}, {256, true}}};

    // Encoded before anything is written, because the directory in front of the images needs their
    // lengths and offsets.
    std::vector<Bytes> encoded;
    for (const Image& image : images) {
        const Bytes rgba = paint(image.size);
        encoded.push_back(image.asPng ? png(rgba, image.size) : deviceIndependentBitmap(rgba, image.size));
    }

    Bytes file;
    put16(file, 0);
    put16(file, 1); // icon
    put16(file, static_cast<uint32_t>(images.size()));
    // The first image follows the 6-byte header and seven 16-byte entries, at offset 118; the
    // others follow without gaps, in the same order as their entries.
    uint32_t offset = static_cast<uint32_t>(6 + 16 * images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        // The field is one byte wide, and 0 stands for 256 in the icon format.
        const uint8_t dimension = images[i].size >= 256 ? 0 : static_cast<uint8_t>(images[i].size);
        file.insert(file.end(), {dimension, dimension, 0, 0});
        put16(file, 1);
        put16(file, 32);
        put32(file, static_cast<uint32_t>(encoded[i].size()));
        put32(file, offset);
        offset += static_cast<uint32_t>(encoded[i].size());
    }
    for (const Bytes& image : encoded)
        file.insert(file.end(), image.begin(), image.end());
    return file;
}

int usage()
{
    std::cerr << "usage: korvane_icon_painter OUTPUT.ico\n"
                 "       korvane_icon_painter --png SIZE OUTPUT.png\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    Bytes file;
    const char* path = nullptr;
    if (argc == 2) {
        file = iconFile();
        path = argv[1];
    } else if (argc == 4 && std::string(argv[1]) == "--png") {
        const int size = std::atoi(argv[2]);
        // atoi yields 0 for text that is no number, so this range check turns that away too.
        if (size < 1 || size > 1024)
            return usage();
        file = png(paint(size), size);
        path = argv[3];
    } else {
        return usage();
    }

    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // A file that could not be opened also leaves the stream failed, so this reports that case as
    // well.
    if (!out) {
        std::cerr << "cannot write " << path << "\n";
        return 1;
    }
    return 0;
}
