#pragma once
#include <cstdint>
#include <type_traits>
#include <vector>

// The sliding-window box blur that the blur and glow filters share. The picture is a plane of
// 8-bit values, `channels` interleaved values per pixel, `cols` values per row; values beyond the
// plane count as 0. It streams: each row is loaded, blurred along x through prefix sums, and fed
// down a chain of column passes that keep only a few rows each, so everything stays in the cache
// and only the source and the result touch memory.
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
    bool isPlain() const { return inner == 1 && edge == 1; }
};

// How far quality passes of a box of the given width spread a pixel, on each side.
int boxReach(double amount, int quality);

class BlurPipeline {
  public:
    using RowFn = void (*)(void* context, int y, std::uint8_t* row);

    // Blurs a rows x cols plane with `passes` passes of kx along the rows and of ky down the
    // columns. load(y) fills row y; store(y) receives finished row y, in order, once every row up
    // to passes x ky.radius further down has been loaded (so the two may share a bitmap).
    template <class Load, class Store>
    void run(int rows, int cols, int channels, const BoxKernel& kx, const BoxKernel& ky, int passes,
             Load&& load, Store&& store) {
        using L = std::remove_reference_t<Load>;
        using S = std::remove_reference_t<Store>;
        runRows(
            rows, cols, channels, kx, ky, passes,
            [](void* c, int y, std::uint8_t* row) { (*static_cast<L*>(c))(y, row); },
            const_cast<void*>(static_cast<const void*>(&load)),
            [](void* c, int y, std::uint8_t* row) {
                (*static_cast<S*>(c))(y, static_cast<const std::uint8_t*>(row));
            },
            const_cast<void*>(static_cast<const void*>(&store)));
    }

  private:
    struct Stage {
        std::vector<std::uint32_t> ring; // words, so that rows of whole pixels may be read as words
        std::vector<std::uint16_t> sums;
        int produced = 0;
    };

    void runRows(int rows, int cols, int channels, const BoxKernel& kx, const BoxKernel& ky, int passes,
                 RowFn load, void* loadContext, RowFn store, void* storeContext);
    const std::uint8_t* rowOf(int stage, int y) const;
    void ensure(int stage, int y);
    void produce(int stage, int y);

    // Grows only, so blurring the same size again allocates nothing.
    std::vector<Stage> stages_;
    std::vector<std::uint8_t> scratch_, zero_, padded_;
    std::vector<std::uint16_t> prefix_;
    // The run in progress.
    int rows_ = 0, cols_ = 0, channels_ = 0, capacity_ = 1, columnPasses_ = 0, rowPasses_ = 0;
    BoxKernel kx_, ky_;
    RowFn load_ = nullptr;
    void* loadContext_ = nullptr;
};

// The pipeline of the calling thread.
BlurPipeline& threadPipeline();

} // namespace raster::detail
