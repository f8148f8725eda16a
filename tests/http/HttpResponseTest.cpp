/*
 * Fills in HttpResponse objects by hand, without any network, and checks the text decoded from the
 * body and the lookup of headers by name.
 */
#include "kelu_api/HttpResponse.h"

#include <gtest/gtest.h>

using kelu::HttpResponse;

namespace {

struct CharsetCase {
    const char* contentType; // nullptr: no content-type header
    QByteArray body;
    QString expected;
};

const QByteArray utf8Cafe = "caf\xc3\xa9";
const QByteArray latin1Cafe = "caf\xe9";

} // namespace

TEST(HttpResponse, DecodesTheBodyWithTheNamedCharsetAndJsonAsUtf8) {
    const QString cafe = QString::fromUtf8(utf8Cafe);
    // The last letter of the word is two bytes in UTF-8 (C3 A9) and one in Latin-1 (E9), so a
    // wrong charset gives a different text. JSON, a missing header and an unknown charset name
    // fall back to UTF-8, plain text without a charset to Latin-1.
    const CharsetCase cases[] = {
        {"application/json", utf8Cafe, cafe},
        {"application/json; charset=utf-8", utf8Cafe, cafe},
        {"application/problem+json", utf8Cafe, cafe},
        {nullptr, utf8Cafe, cafe},
        {"application/json; charset=ISO-8859-1", latin1Cafe, cafe},
        {"Application/JSON;Charset=\"iso-8859-1\"", latin1Cafe, cafe},
        {"text/plain", latin1Cafe, cafe},
        {"text/html; charset=UTF-8", utf8Cafe, cafe},
        {"application/json; charset=no-such-charset", utf8Cafe, cafe},
    };
    for (const auto& c : cases) {
        HttpResponse response;
        response.status = 200;
        if (c.contentType)
            response.headers.append({QByteArray("Content-Type"), QByteArray(c.contentType)});
        response.body = c.body;
        EXPECT_EQ(response.text(), c.expected) << (c.contentType ? c.contentType : "(none)");
    }
}

TEST(HttpResponse, FindsHeadersWhateverTheirCase) {
    HttpResponse response;
    response.headers = {{"X-One", "1"}, {"x-one", "2"}, {"Content-Type", "text/plain"}};
    // Two entries match this name; the first in list order wins, so neither "2" nor a joined value
    // comes back.
    EXPECT_EQ(response.header("x-ONE"), "1");
    EXPECT_EQ(response.header("content-type"), "text/plain");
    EXPECT_TRUE(response.header("missing").isEmpty());
}
