/*
 * Checks a number that carries, besides its held value, three flags: it stems from invalid input,
 * the real value may be larger, the real value may be smaller. The tests build operands with zahl,
 * run one operation and compare all flags at once through flagsOf. Flags follow the arithmetic, so
 * a subtraction or a negative factor turns "larger" into "smaller". Two states must be kept apart:
 * a number from invalid input holds 0 and goes on calculating, whereas an invalid held value makes
 * the result invalid and clears its flags.
 */
#include "vindelrules/core/values/QORRationalNumber.h"

#include <gtest/gtest.h>

#include "vindelrules/core/values/QORString.h"
#include "vindelrules/model/IFormatDefinition.h"
#include "vindelrules/model/MetaKeys.h"

using namespace vindelrules_39_0;

namespace {

/// A format that only answers its kind and, for numbers, whether a sign is allowed.
class FakeFormat : public IFormatDefinition {
public:
    FakeFormat(std::int32_t art, bool vorzeichen) : art_(art), vorzeichen_(vorzeichen) {}

    std::int32_t pruefe(FormatCheckContext&, const IMetaDataValidierung*) const override { return 0; }
    // Returns a reference, so both possible answers have to be members; a temporary boost::any
    // would be gone before the caller reads it. Keys other than KEY_Vorzeichen get the empty one.
    const boost::any& getWert(const std::string& key) const override {
        return key == KEY_Vorzeichen ? vorzeichen_ : leer_;
    }
    std::string getFormatBeispiel(const DarstellungsInformation&, const IMetaDataValidierung*) const override {
        return "";
    }
    std::int32_t getFormatArt() const override { return art_; }
    std::string konvertiere(const std::string& wert, const Darstellung&, bool,
                            const IDefdatenSteuernummer*) const override {
        return wert;
    }
    std::int32_t vergleiche(const std::string&, const std::string&) const override { return 0; }

private:
    std::int32_t art_;
    boost::any vorzeichen_;
    boost::any leer_;
};

struct Flags {
    bool fromInvalid;
    bool larger;
    bool smaller;
};

Flags flagsOf(const QORRationalNumber& zahl) {
    return {zahl.isFromInvalid(), zahl.mayBeLarger(), zahl.mayBeSmaller()};
}

// EXPECT_EQ needs this comparison, and the stream operator below makes a mismatch readable.
bool operator==(const Flags& a, const Flags& b) {
    return a.fromInvalid == b.fromInvalid && a.larger == b.larger && a.smaller == b.smaller;
}

std::ostream& operator<<(std::ostream& out, const Flags& f) {
    return out << "{fromInvalid " << f.fromInvalid << ", larger " << f.larger << ", smaller " << f.smaller << "}";
}

// Leaves the "from invalid input" flag off; tests that need it use vonUngueltigerEingabe or the
// full constructor.
QORRationalNumber zahl(std::int32_t wert, bool larger = false, bool smaller = false) {
    return QORRationalNumber(wert, false, larger, smaller);
}

}  // namespace

// A missing value in an unsigned number format can only turn out larger. With a sign, a text
// format or no format at all it may go either way. Invalid input instead holds 0 and sets its own
// flag alone.
TEST(QORRationalNumber, ReadsFieldValuesByTheirFormat) {
    const FakeFormat ohneVorzeichen(IFormatDefinition::FORMATART_ZAHL, false);
    const FakeFormat mitVorzeichen(IFormatDefinition::FORMATART_ZAHL, true);
    const FakeFormat text(IFormatDefinition::FORMATART_STRING, false);

    const QORRationalNumber gelesen(QORString("12,50"), &ohneVorzeichen);
    // 12,50 is read as 1250/100 and reduced.
    EXPECT_EQ(gelesen.getRationalNumber().toBruchString(), "25/2");
    EXPECT_EQ(flagsOf(gelesen), (Flags{false, false, false}));

    EXPECT_EQ(flagsOf(QORRationalNumber(QORString::nullWert(), &ohneVorzeichen)), (Flags{false, true, false}));
    EXPECT_EQ(flagsOf(QORRationalNumber(QORString::nullWert(), &mitVorzeichen)), (Flags{false, true, true}));
    EXPECT_EQ(flagsOf(QORRationalNumber(QORString::nullWert(), &text)), (Flags{false, true, true}));
    EXPECT_EQ(flagsOf(QORRationalNumber(QORString::nullWert(), nullptr)), (Flags{false, true, true}));
    const QORRationalNumber ungueltig(QORString::ungueltig(), &mitVorzeichen);
    EXPECT_EQ(flagsOf(ungueltig), (Flags{true, false, false}));
    EXPECT_TRUE(ungueltig.getRationalNumber() == 0);
}

// A sum unites the flags of both operands. A difference swaps those of the right operand first: 5
// minus something that is at least 0 is at most 5.
TEST(QORRationalNumber, SumAndDifferenceCarryTheFlags) {
    const QORRationalNumber fehlt = QORRationalNumber::fehlend();
    const QORRationalNumber nurGroesser = zahl(0, true, false);
    EXPECT_EQ(flagsOf(nurGroesser + zahl(5)), (Flags{false, true, false}));
    EXPECT_EQ(flagsOf(zahl(5) - nurGroesser), (Flags{false, false, true}));
    EXPECT_EQ(flagsOf(fehlt + QORRationalNumber::vonUngueltigerEingabe()), (Flags{true, true, true}));
    EXPECT_TRUE((zahl(7) - zahl(2)).getRationalNumber() == 5);
}

// What an uncertain factor does depends on the sign of the other one. "At least 2" times 3 is at
// least 6, times -3 it is at most -6, and times 0 it is exactly 0.
TEST(QORRationalNumber, ProductAndQuotientFollowTheSigns) {
    const QORRationalNumber nurGroesser = zahl(2, true, false);
    EXPECT_EQ(flagsOf(nurGroesser * zahl(3)), (Flags{false, true, false}));
    EXPECT_EQ(flagsOf(nurGroesser * zahl(-3)), (Flags{false, false, true}));
    EXPECT_EQ(flagsOf(nurGroesser * zahl(0)), (Flags{false, false, false}));
    // Both ways are open here: the held product is -6, but 3 * -3 gives -9 and 2 * -1 gives -2.
    EXPECT_EQ(flagsOf(nurGroesser * zahl(-3, true, false)), (Flags{false, true, true}));
    EXPECT_EQ(flagsOf(nurGroesser / zahl(4)), (Flags{false, true, false}));
    // A growing divisor shrinks the quotient: 6/2 is 3, 6/3 is 2.
    EXPECT_EQ(flagsOf(zahl(6) / zahl(2, true, false)), (Flags{false, false, true}));
    EXPECT_EQ((zahl(6) / zahl(4)).getRationalNumber().toBruchString(), "3/2");
    EXPECT_TRUE((zahl(6) / zahl(0)).isInvalid());
    // The operand's two flags are dropped because the quotient has no valid value they could refer
    // to.
    EXPECT_EQ(flagsOf(zahl(6, true, true) / zahl(0)), (Flags{false, false, false}));
}

TEST(QORRationalNumber, InvalidHeldValueGivesTheInvalidNumber) {
    const QORRationalNumber ungueltig = QORRationalNumber::ungueltig();
    const QORRationalNumber flagged = zahl(1, true, true);
    // The invalid number stands on the left in some calls and on the right in others. Even max and
    // min must not fall back to the valid operand.
    for (const QORRationalNumber& ergebnis :
         {ungueltig + flagged, flagged - ungueltig, ungueltig * flagged, flagged / ungueltig, ungueltig.abs(),
          ungueltig.kehrwert(), ungueltig.max(flagged), flagged.min(ungueltig), ungueltig.runde(2)}) {
        EXPECT_TRUE(ergebnis.isInvalid());
        EXPECT_EQ(flagsOf(ergebnis), (Flags{false, false, false}));
    }
    // An overflow is no different.
    const QORRationalNumber gross(RationalNumber(std::int64_t{9223372036854775807}), false, true, false);
    // Twice the largest 64-bit value does not fit, so the sum turns invalid and loses the "larger"
    // flag that both operands carry.
    EXPECT_TRUE((gross + gross).isInvalid());
    EXPECT_FALSE((gross + gross).mayBeLarger());
}

// For "at least -2" the absolute value can go both ways: -1 gives 1, 5 gives 5. For "at most -2"
// it can only grow beyond 2. The reciprocal of "at least -2" is open as well, since -1 gives -1
// and 5 gives 1/5, either side of the held -1/2.
TEST(QORRationalNumber, AbsoluteValueAndReciprocal) {
    EXPECT_EQ(flagsOf(QORRationalNumber::fehlend().abs()), (Flags{false, true, false}));
    EXPECT_EQ(flagsOf(zahl(-2, true, false).abs()), (Flags{false, true, true}));
    EXPECT_EQ(flagsOf(zahl(-2, false, true).abs()), (Flags{false, true, false}));
    EXPECT_EQ(flagsOf(zahl(2, true, false).kehrwert()), (Flags{false, false, true}));
    EXPECT_EQ(flagsOf(zahl(-2, true, false).kehrwert()), (Flags{false, true, true}));
    EXPECT_EQ(zahl(-2).kehrwert().getRationalNumber().toBruchString(), "-1/2");
}

// Both operands hold 3, so the flags alone decide and the order of the call matters. In these ties
// max unites the "larger" flags and takes "smaller" from the argument; min does it the other way
// round.
TEST(QORRationalNumber, MaxAndMinCombineTheFlags) {
    const QORRationalNumber a = zahl(3, false, true);
    const QORRationalNumber b = zahl(3, true, false);
    EXPECT_EQ(flagsOf(a.max(b)), (Flags{false, true, false}));
    EXPECT_EQ(flagsOf(b.max(a)), (Flags{false, true, true}));
    EXPECT_EQ(flagsOf(a.min(b)), (Flags{false, true, true}));
    EXPECT_EQ(flagsOf(b.min(a)), (Flags{false, false, true}));
    EXPECT_TRUE(zahl(4).max(zahl(9)).getRationalNumber() == 9);
    EXPECT_TRUE(zahl(4).min(zahl(9)).getRationalNumber() == 4);
}

// A negative value tells the directions apart: -1.235 rounds up to -1,23 and down to -1,24, and
// the plain rounding takes the half away from zero. The flags must survive, including the one for
// invalid input.
TEST(QORRationalNumber, RoundingKeepsTheFlags) {
    const QORRationalNumber wert(RationalNumber(std::string("-1.235")), true, true, false);
    EXPECT_EQ(wert.runde(2).getRationalNumber().toString(2, 0), "-1,24");
    EXPECT_EQ(wert.aufrunden(2).getRationalNumber().toString(2, 0), "-1,23");
    EXPECT_EQ(wert.abrunden(2).getRationalNumber().toString(2, 0), "-1,24");
    EXPECT_EQ(flagsOf(wert.runde(2)), (Flags{true, true, false}));
    EXPECT_EQ(zahl(-7).toLong(), -7);
}

// Flags play no part in comparing, so 1 is less than 2 even if it may be larger. With an invalid
// held value != is as false as ==, so neither can be replaced by negating the other.
TEST(QORRationalNumber, ComparesHeldValuesOnly) {
    const QORRationalNumber ungueltig = QORRationalNumber::ungueltig();
    EXPECT_TRUE(zahl(1, true, true) < zahl(2));
    EXPECT_TRUE(QORRationalNumber::vonUngueltigerEingabe() == zahl(0));
    EXPECT_FALSE(ungueltig != zahl(0));
    EXPECT_FALSE(ungueltig == ungueltig);
    EXPECT_FALSE(ungueltig <= zahl(0));
    EXPECT_TRUE(zahl(-1).isNegative());
    EXPECT_FALSE(ungueltig.isNegative() || ungueltig.isPositive());
}
