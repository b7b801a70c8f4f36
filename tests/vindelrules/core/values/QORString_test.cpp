/*
 * Checks the text value with its null and invalid marks, and the equality of dates. Comparisons
 * look at the value alone, while concatenation has to work out the marks of its result.
 */
#include "vindelrules/core/values/QORString.h"

#include <gtest/gtest.h>

#include <boost/date_time/posix_time/posix_time.hpp>

#include "vindelrules/core/values/QORDate.h"

using namespace vindelrules_39_0;

// Null and invalid exclude each other; null also counts as empty.
TEST(QORString, ConstantsAndText) {
    EXPECT_TRUE(QORString::nullWert().isNull());
    EXPECT_FALSE(QORString::nullWert().isInvalid());
    EXPECT_TRUE(QORString::nullWert().isEmpty());
    EXPECT_TRUE(QORString::ungueltig().isInvalid());
    EXPECT_FALSE(QORString::ungueltig().isNull());
    EXPECT_FALSE(QORString("x").isEmpty());
}

// Order goes by character code, so "B" comes before "a".
TEST(QORString, OrderAndEqualityByTextAlone) {
    EXPECT_TRUE(QORString("a", true, false) == QORString("a"));
    EXPECT_TRUE(QORString("B") < QORString("a"));
    EXPECT_FALSE(QORString("a") < QORString("a", false, true));
}

// The result is null as long as nothing was added to a null: another null or an empty std::string
// keeps it, "c" ends it. Invalid wins from either side.
TEST(QORString, ConcatenationFlags) {
    const QORString nullWert = QORString::nullWert();
    const QORString wert("ab");
    EXPECT_TRUE((nullWert + nullWert).isNull());
    EXPECT_FALSE((nullWert + wert).isNull());
    EXPECT_EQ((nullWert + wert).text(), "ab");
    EXPECT_TRUE((wert + QORString::ungueltig()).isInvalid());
    EXPECT_TRUE((nullWert + std::string()).isNull());
    EXPECT_FALSE((nullWert + std::string("c")).isNull());
    EXPECT_EQ((wert + std::string("c")).text(), "abc");
    EXPECT_TRUE((QORString::ungueltig() + std::string("c")).isInvalid());
}

// Marks are ignored, a single microsecond counts, and two dates without a point in time are equal.
TEST(QORDate, EqualityOfPointsInTime) {
    using boost::posix_time::ptime;
    const ptime mittag(boost::gregorian::date(2021, 3, 1), boost::posix_time::hours(12));
    EXPECT_TRUE(QORDate(mittag).istGleich(QORDate(mittag, true, true)));
    EXPECT_FALSE(QORDate(mittag).istGleich(QORDate(mittag + boost::posix_time::microseconds(1))));
    EXPECT_TRUE(QORDate(ptime(), true).istGleich(QORDate(ptime())));
    EXPECT_TRUE(QORDate(ptime(), true).value().is_not_a_date_time());
}
