/*
 * Chains the streams of several parts into one: the constructor adds up the claimed part sizes,
 * and readBytes walks the parts with a cursor that only moves forward.
 */
#include "vindelrules/xml/BinMemSequenceInputStream.h"

#include <algorithm>

namespace vindelrules_39_0 {

BinMemSequenceInputStream::BinMemSequenceInputStream(std::vector<Teil> teile) : teile_(std::move(teile)) {
    for (const Teil& teil : teile_) gesamtGroesse_ += teil.groesse;
}

BinMemSequenceInputStream::~BinMemSequenceInputStream() = default;

XMLSize_t BinMemSequenceInputStream::readBytes(XMLByte* const toFill, const XMLSize_t maxToRead) {
    if (position_ >= gesamtGroesse_) return 0;
    // The minimum is taken in the file-position type; the result cannot exceed maxToRead, so
    // casting it back loses nothing.
    const auto anzahl = static_cast<XMLSize_t>(std::min<XMLFilePos>(maxToRead, gesamtGroesse_ - position_));
    XMLByte* ziel = toFill;
    XMLSize_t offen = anzahl;
    while (offen > 0 && aktuellerTeil_ < teile_.size()) {
        Teil& teil = teile_[aktuellerTeil_];
        const XMLSize_t gelesen = teil.stream->readBytes(ziel, offen);
        ziel += gelesen;
        offen -= gelesen;
        // A part that delivers nothing more is finished, whatever size it claimed.
        if (gelesen == 0 || teil.stream->curPos() >= teil.groesse) ++aktuellerTeil_;
    }
    // Less than planned if parts ended early; position_ counts the bytes really delivered.
    const XMLSize_t geliefert = anzahl - offen;
    position_ += geliefert;
    return geliefert;
}

}  // namespace vindelrules_39_0
