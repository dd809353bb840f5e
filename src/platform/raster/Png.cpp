/*
 * Turns bitmaps into PNG bytes and back through libpng, in memory, with thin file wrappers on top.
 * Encoding unpacks the pixels into byte rows, then streams them through libpng's callbacks into a
 * vector; a libpng error there jumps back to encodeRows, which reports failure so that encode can
 * throw. Decoding uses libpng's simplified image interface, which returns failures instead of
 * jumping.
 */
#include "platform/raster/Png.h"

#include "platform/raster/RasterError.h"

#include <png.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

namespace raster::png {
namespace {

constexpr int COMPRESSION_LEVEL = 6;
// 256 MiB, compared with the file size before read allocates its buffer.
constexpr std::size_t MAX_FILE_BYTES = std::size_t(256) << 20;

// Shared by both callbacks: onWrite appends to out, onError leaves its text in message, cut to 199
// characters.
struct WriteState {
    std::vector<std::uint8_t>* out;
    char message[200];
};

void onWrite(png_structp png, png_bytep data, png_size_t length) {
    auto* state = static_cast<WriteState*>(png_get_io_ptr(png));
    // A C++ exception must not unwind through libpng's C frames, so a failed insertion becomes a
    // libpng error and leaves by way of onError.
    try {
        state->out->insert(state->out->end(), data, data + length);
    } catch (...) {
        png_error(png, "out of memory");
    }
}

void onError(png_structp png, png_const_charp message) {
    auto* state = static_cast<WriteState*>(png_get_error_ptr(png));
    std::snprintf(state->message, sizeof state->message, "%s", message);
    // libpng requires that an error handler never returns; this lands in the setjmp branch of
    // encodeRows.
    png_longjmp(png, 1);
}

// Without a handler libpng would print warnings to stderr.
void onWarning(png_structp, png_const_charp) {}

// Everything with a destructor lives outside this function, so the jump back skips none.
bool encodeRows(const std::uint8_t* const* rows, int width, int height, bool alpha, WriteState& state) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, onError, onWarning);
    if (!png) {
        std::snprintf(state.message, sizeof state.message, "cannot start the PNG writer");
        return false;
    }
    png_infop info = png_create_info_struct(png);
    // setjmp yields 0 at first, and 1 when onError jumps back, so one branch cleans up after every
    // later failure. png and info are set before it and not reassigned afterwards, which keeps
    // their values defined after the jump.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_set_write_fn(png, &state, onWrite, nullptr);
    png_set_compression_level(png, COMPRESSION_LEVEL);
    png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8,
                 alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, rows[y]);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

std::vector<std::uint8_t> encode(const Bitmap& bitmap) {
    if (bitmap.isEmpty()) throw RasterError("cannot write an empty bitmap as PNG");
    const bool alpha = bitmap.transparent();
    const int channels = alpha ? 4 : 3;
    const int w = bitmap.width(), h = bitmap.height();
    // Widened before multiplying, so the product is not formed in int. A 3 x 2 opaque bitmap takes
    // 18 bytes, with row 1 at offset 9.
    std::vector<std::uint8_t> bytes(std::size_t(w) * h * channels);
    std::vector<const std::uint8_t*> rows(static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        std::uint8_t* out = bytes.data() + std::size_t(y) * w * channels;
        rows[std::size_t(y)] = out;
        const std::uint32_t* in = bitmap.row(y);
        for (int x = 0; x < w; ++x) {
            // Shifts give R, G, B, A order whatever the machine's byte order.
            const std::uint32_t p = in[x];
            *out++ = std::uint8_t(p >> 16);
            *out++ = std::uint8_t(p >> 8);
            *out++ = std::uint8_t(p);
            if (alpha) *out++ = std::uint8_t(p >> 24);
        }
    }
    std::vector<std::uint8_t> result;
    WriteState state{&result, {}};
    if (!encodeRows(rows.data(), w, h, alpha, state))
        throw RasterError(std::string("cannot write PNG: ") + state.message);
    return result;
}

void write(const Bitmap& bitmap, const std::string& path) {
    const std::vector<std::uint8_t> bytes = encode(bitmap);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file) throw RasterError("cannot open " + path + " for writing");
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closing flushes the buffer, so a late write failure shows in the test below.
    file.close();
    if (!file) throw RasterError("cannot write " + path);
}

Bitmap decode(std::span<const std::uint8_t> bytes) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        throw RasterError(std::string("cannot read PNG: ") + image.message);
    // Read before image.format is overwritten with the requested output layout.
    const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // The product is taken in 64 bits: 65536 x 65536 would wrap to 0 in 32.
    if (image.width > png_uint_32(Bitmap::MAX_SIDE) || image.height > png_uint_32(Bitmap::MAX_SIDE) ||
        std::int64_t{image.width} * image.height > Bitmap::MAX_PIXELS) {
        png_image_free(&image);
        throw RasterError("PNG of " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                          " pixels is too large");
    }
    Bitmap bitmap(int(image.width), int(image.height), alpha, 0);
    // Byte order B, G, R, A in memory is 0xAARRGGBB in a little-endian word.
    image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    // A row stride of 0 means tightly packed rows, so bitmap.data() must be contiguous, without
    // padding.
    if (!png_image_finish_read(&image, nullptr, bitmap.data(), 0, nullptr)) {
        const std::string message = image.message;
        png_image_free(&image);
        throw RasterError("cannot read PNG: " + message);
    }
    return bitmap;
}

Bitmap read(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw RasterError("cannot open " + path);
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    if (size < 0 || std::size_t(size) > MAX_FILE_BYTES)
        throw RasterError(path + " is too large to be a picture");
    file.seekg(0);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    file.read(reinterpret_cast<char*>(bytes.data()), size);
    // A short read also sets the fail state, as when the file shrank after it was measured.
    if (!file) throw RasterError("cannot read " + path);
    try {
        return decode(bytes);
    } catch (const RasterError& e) {
        // decode sees only bytes, so the path is added here.
        throw RasterError(path + ": " + e.what());
    }
}

} // namespace raster::png
