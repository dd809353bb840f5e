/*
 * Builds the two page addresses from the sponsor site setting and opens one by index.
 */
#include "engine/gui/brand/BrandConst.h"

#include "engine/GameSettings.h"
#include "engine/RunContext.h"
#include "platform/system/Links.h"

const std::array<std::string, 2>& BrandConst::links() {
    // Filled on the first call and kept, so the returned reference stays valid for later callers.
    static const std::array<std::string, 2> table = [] {
        const std::string site = GameSettings::SPONSOR_SITE;
        const std::string query = "?src=spon&cm=guzzlewump&haref=guzzlewump";
        return std::array<std::string, 2>{site + "/" + query, site + "/pages/guzzlewump-walkthrough" + query};
    }();
    return table;
}

void BrandConst::openPage(int index) {
    const sys::Links* service = RunContext::current().links;
    // With two entries, indexes 0 and 1 pass while -1 and 2 do nothing.
    if (index < 0 || index >= static_cast<int>(links().size()) || !service) return;
    service->open(links()[static_cast<std::size_t>(index)]);
}
