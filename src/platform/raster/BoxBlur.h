#pragma once
#include <cstdint>
#include <cstring>
#include <vector>

// The sliding-window box blur that the blur and glow filters share. Pictures are held as planes
// of 16-bit values, `rows` rows of `cols` values; a pass blurs every column down the rows at once
// (each row is one wide vector operation), and the other axis is blurred by transposing.
namespace raster::detail {

// One axis of a box of width `amount` pixels, centred: taps -radius..radius, the outermost two
// weighted `edge` / `inner` when the width is not an odd whole number (so width 2 is the kernel
// 1/4, 1/2, 1/4). The sum of the weights is `divisor`.
struct BoxKernel {
    int radius = 0;
    std::uint32_t inner = 1;
    std::uint32_t edge = 1;
    std::uint32_t divisor = 1;

    static BoxKernel make(double amount);
    bool isIdentity() const { return radius == 0; }
};

// How far quality passes of a box of the given width spread a pixel, on each side.
int boxReach(double amount, int quality);

// Holds the planes between passes; grows on demand and is reused, so blurring the same size
// again allocates nothing.
class BlurPlanes {
  public:
    // Two planes of rows x cols values (contents undefined) and a zero row.
    void reserve(int rows, int cols);
    std::uint16_t* first() { return a_.data(); }
    std::uint16_t* second() { return b_.data(); }

    // Runs `passes` passes of the kernel down the columns of `data` (one of the two planes),
    // treating rows beyond the plane as zero. Returns the plane that holds the result.
    std::uint16_t* blurDown(std::uint16_t* data, int rows, int cols, const BoxKernel& kernel, int passes);

  private:
    std::vector<std::uint16_t> a_, b_, zero_;
    std::vector<std::uint32_t> sums_;
    std::vector<std::uint16_t> sums16_;
};

// The planes of the calling thread.
BlurPlanes& threadPlanes();

// Transposes a rows x cols matrix of pixels of N values each: out[c][r] = in[r][c].
template <int N> void transpose(const std::uint16_t* in, std::uint16_t* out, int rows, int cols) {
    constexpr int B = 16; // tiles that stay in the cache on both sides
    for (int r0 = 0; r0 < rows; r0 += B) {
        const int r1 = r0 + B < rows ? r0 + B : rows;
        for (int c0 = 0; c0 < cols; c0 += B) {
            const int c1 = c0 + B < cols ? c0 + B : cols;
            for (int r = r0; r < r1; ++r)
                for (int c = c0; c < c1; ++c)
                    std::memcpy(out + (std::size_t(c) * rows + r) * N, in + (std::size_t(r) * cols + c) * N,
                                N * sizeof(std::uint16_t));
        }
    }
}

} // namespace raster::detail
