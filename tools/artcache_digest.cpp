// Builds the whole art cache from the game's art, as start-up does, and prints a digest of every
// member (frames, offsets and pixels), so two builds or two ways of building can be compared byte
// for byte. With --duplicates it also counts frames whose pixels repeat an earlier frame; with
// --workers N the cache is captured on N worker threads (0, the default: on this thread).
//   artcache_digest [--duplicates] [--workers N]
#include "game/display/render/frame/BitmapdataFrameSet.h"
#include "game/loader/GameDataStore.h"
#include "game/loader/PreRenderArtCache.h"
#include "platform/system/VirtualClock.h"
#include "platform/system/WorkerPool.h"

#include <cstdint>
#include <cstdlib>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Fills the game's static frame sets through the cache loader, then reduces them to one hash per
// member and one for the whole. Digest folds bytes into a running hash, and Walker descends from
// lists to sets to single frames, feeding both the member's digest and the totals shared by all
// members. Printing a member also folds its hash into the whole, so the order of the calls in main
// is part of the final digest. The loading calls have to finish before the first member is read.
struct Digest {
    std::uint64_t hash = 1469598103934665603ull; // FNV-1a
    long frames = 0, repeated = 0;
    void add(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i)
            hash = (hash ^ p[i]) * 1099511628211ull;
    }
    // Hashes the int's bytes as they lie in memory, so digests compare only between machines with
    // the same byte order and int size.
    void add(int v) { add(&v, sizeof v); }
};

// Size goes in before the pixels, so a blank 2x8 bitmap and a blank 4x4 one hash differently
// although their 64 bytes are equal. The pixels are read as one block of four bytes each, which
// needs rows without padding.
std::uint64_t pixelHash(const raster::Bitmap& b) {
    Digest d;
    d.add(b.width());
    d.add(b.height());
    d.add(b.data(), std::size_t(b.width()) * std::size_t(b.height()) * 4);
    return d.hash;
}

struct Walker {
    bool duplicates = false;
    std::map<std::uint64_t, int> seen; // pixel hash -> how often
    long repeated = 0, repeatedPixels = 0, frames = 0, pixels = 0;
    Digest total;

    void set(Digest& d, const GameDataStore::FrameSet& s) {
        // An absent set contributes -1 and an empty one 0, so the two stay distinguishable.
        d.add(s ? s->totalFrames() : -1);
        if (!s) return;
        for (int i = 0; i < s->totalFrames(); ++i) {
            const raster::Bitmap& b = s->getFrame(i);
            const raster::IntPoint shift = s->getShift(i);
            d.add(shift.x);
            d.add(shift.y);
            const std::uint64_t h = pixelHash(b);
            d.add(&h, sizeof h);
            ++d.frames;
            ++frames;
            pixels += long(b.width()) * b.height();
            // The map is touched only when duplicates are wanted. It is shared by all members, so
            // a repeat may be of a frame in an earlier member. Three equal frames count as two
            // repeated, since the first finds 0.
            if (duplicates && seen[h]++ > 0) {
                ++repeated;
                ++d.repeated;
                repeatedPixels += long(b.width()) * b.height();
            }
        }
    }
    void sets(Digest& d, const GameDataStore::FrameSets& list) {
        // The count marks where a list ends: without it, moving the first set of one list to the
        // end of the list before would leave the digest unchanged.
        d.add(int(list.size()));
        for (const auto& s : list)
            set(d, s);
    }
    void lists(Digest& d, const std::vector<GameDataStore::FrameSets>& lists) {
        d.add(int(lists.size()));
        for (const auto& l : lists)
            sets(d, l);
    }
    void print(const char* name, const Digest& d) {
        std::printf("  %-16s %5ld frames  %016llx", name, d.frames, (unsigned long long)d.hash);
        if (duplicates) std::printf("  %5ld repeated", d.repeated);
        std::printf("\n");
        total.add(&d.hash, sizeof d.hash);
    }
};

} // namespace

int main(int argc, char** argv) {
    Walker w;
    int workers = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--duplicates") {
            w.duplicates = true;
        } else if (a == "--workers" && i + 1 < argc) {
            workers = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: artcache_digest [--duplicates] [--workers N]\n");
            return 2;
        }
    }
    // Declared before the cache that is given its pointer, so it is destroyed after the cache.
    // With 0 or an N that is not a number the pool stays null.
    std::unique_ptr<sys::WorkerPool> pool;
    if (workers > 0) pool = std::make_unique<sys::WorkerPool>(workers);
    sys::VirtualClock clock;
    PreRenderArtCache cache(clock, pool.get());
    while (cache.hasTasks())
        cache.update();
    cache.dropLoader();
    cache.initBds();

    using G = GameDataStore;
    std::printf("art cache digest\n");
    auto lists = [&](const char* name, const std::vector<G::FrameSets>& v) {
        Digest d;
        w.lists(d, v);
        w.print(name, d);
    };
    auto sets = [&](const char* name, const G::FrameSets& v) {
        Digest d;
        w.sets(d, v);
        w.print(name, d);
    };
    auto set = [&](const char* name, const G::FrameSet& v) {
        Digest d;
        w.set(d, v);
        w.print(name, d);
    };
    lists("monsters", G::monsters);
    lists("woods", G::woods);
    sets("fireParticle", G::fireParticle);
    lists("portals", G::portals);
    sets("decorations", G::decorations);
    lists("ropeBurn", G::ropeBurn);
    sets("metalRopes", G::metalRopes);
    set("explosion", G::explosion);
    set("propeller", G::propeller);
    sets("winds", G::winds);
    sets("candles", G::candles);
    set("elastic", G::elastic);
    sets("jump", G::jump);
    sets("magnets", G::magnets);
    sets("metals", G::metals);
    set("spikes", G::spikes);
    sets("plastics", G::plastics);
    sets("buttons", G::buttons);
    sets("cursors", G::cursors);
    sets("electros", G::electros);
    set("separateParticle", G::separateParticle);
    set("portalField", G::portalField);
    std::printf("whole cache: %ld frames, %.2f Mpixels, digest %016llx\n", w.frames, double(w.pixels) / 1e6,
                (unsigned long long)w.total.hash);
    if (w.duplicates)
        std::printf("frames repeating an earlier frame: %ld (%.2f Mpixels)\n", w.repeated,
                    double(w.repeatedPixels) / 1e6);
    return 0;
}
