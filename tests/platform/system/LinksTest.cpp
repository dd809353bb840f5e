/*
 * Runs Links::open over accepted and refused addresses, with a recording function in place of the
 * real opener. An accepted address has to reach the opener once and unchanged; a refused one has
 * to stop before it, return false and leave a message on stderr.
 */
#include "platform/system/Links.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(LinksTest, OpensOnlyWebAndMailAddresses) {
    struct Case {
        // A std::string, because one case holds a NUL byte that would cut a C string short. Its
        // length of 21 is the 19 characters of the address, the NUL and the x.
        std::string url;
        bool allowed;
    };
    const Case cases[] = {
        {"http://example.com/", true},
        {"https://example.com/pages/walk?src=spon&cm=game", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"mailto:someone@example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"example.com", false},
        {"", false},
        {"http://", false},
        {"https:///path-without-host", false},
        {"mailto:", false},
        {"http://example.com/a b", false},
        {"http://example.com/\n", false},
        {"http://example.com/\r\nX-Injected: 1", false},
        {std::string("http://example.com/\0x", 21), false},
        {"http://example.com/\x7f", false},
        {"http://example.com/\tx", false},
        {" http://example.com", false},
    };
    for (const auto& c : cases) {
        std::vector<std::string> opened;
        // This opener reports success each time, so a false result from open can only come from
        // the check of the address.
        sys::Links links([&](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        ::testing::internal::CaptureStderr();
        bool result = links.open(c.url);
        std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(result, c.allowed) << c.url;
        EXPECT_EQ(opened.size(), c.allowed ? 1u : 0u) << c.url;
        if (c.allowed) {
            EXPECT_EQ(opened.front(), c.url);
        } else {
            EXPECT_NE(err.find("refused"), std::string::npos) << c.url;
        }
    }
}

TEST(LinksTest, ReportsAFailingOpener) {
    sys::Links links([](const std::string&) { return false; });
    // The address passes the check here, so the false is the opener's own result handed on.
    EXPECT_FALSE(links.open("https://example.com"));
}

} // namespace
