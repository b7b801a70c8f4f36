/*
 * Builds the address plausibility rules for adviser and entrepreneur. Each function in the
 * anonymous namespace turns the field names of one `Partei` into a `Bedingung` that describes a
 * faulty state; no payload is read here. `anschriftRegeln` calls these functions once per party
 * and hands the conditions, with rule name, number, field and message, to a `RegelGruppe` over the
 * caller's vector. Several conditions require the fields of other address types to be empty, so
 * that mixed addresses are left to `mehrereAnschriften`.
 */
#include "generated/tavo_ustva_2021/rules/Gruppen.h"
#include "generated/tavo_ustva_2021/rules/Regelfamilien.h"

// Adviser and entrepreneur each give a name and one of four address types: domestic (street, house number,
// suffix, supplement, postcode, town), foreign (the same street fields, foreign postcode, town, country),
// post-office box (box, box postcode, box town) or large customer (large-customer postcode, town). Both
// groups are checked by the same conditions over their own fields.
namespace tavo_ustva_2021 {

namespace {

/// The group of one party and the unique names of its fields.
struct Partei {
    const char* gruppe;
    const char* bezeichnung;
    const char* name;
    // Street, house number, suffix and supplement serve domestic and foreign addresses alike, so
    // they do not tell the two apart.
    const char* str;
    const char* hausnummer;
    const char* hnrZusatz;
    const char* anschriftenZusatz;
    // Marks a domestic address; no other type uses this postcode.
    const char* plz;
    // Shared by domestic, foreign and large-customer addresses. Only a post-office box has a town
    // field of its own, `postfachOrt`.
    const char* ort;
    // Together with `land`, marks a foreign address.
    const char* auslandsPlz;
    const char* land;
    const char* postfach;
    const char* postfachPlz;
    const char* postfachOrt;
    // The only field that belongs to large customers alone.
    const char* gkPlz;
};

// Positional initialisation: the values must follow the member order of `Partei`. All members are
// `const char*`, so the compiler does not notice two swapped names. The suffixes are not uniform
// either: `Name_1`, `PLZ_1` and `Ort_1` stand beside names ending in 0.
constexpr Partei kBeraterFelder{kBerater,      "Bezeichnung_0",       "Name_1",        "Str_0",         "Hausnummer_0",
                                "HNrZusatz_0", "AnschriftenZusatz_0", "PLZ_1",         "Ort_1",         "AuslandsPLZ_0",
                                "Land_0",      "Postfach_0",          "PostfachPLZ_0", "PostfachOrt_0", "GKPLZ_0"};
// Here too the suffixes differ within one party: `Name_3`, `PLZ_2` and `Ort_2`, the rest ending in
// 1.
constexpr Partei kUnternehmerFelder{
    kUnternehmer,  "Bezeichnung_1",       "Name_3",        "Str_1",         "Hausnummer_1",
    "HNrZusatz_1", "AnschriftenZusatz_1", "PLZ_2",         "Ort_2",         "AuslandsPLZ_1",
    "Land_1",      "Postfach_1",          "PostfachPLZ_1", "PostfachOrt_1", "GKPLZ_1"};

Bedingung ohneName(const Partei& p) {
    // One of the two fields is enough; the condition holds only if both are empty while the group
    // is present.
    return existiert({p.gruppe}) && alleLeer({p.bezeichnung, p.name});
}

Bedingung ohneAnschrift(const Partei& p) {
    // Lists all twelve address fields, so a single filled one, even just the town, switches this
    // condition off and leaves the gap to the narrower ones. A new address field has to be added
    // here as well.
    return existiert({p.gruppe}) &&
           alleLeer({p.str, p.hausnummer, p.hnrZusatz, p.anschriftenZusatz, p.plz, p.ort, p.auslandsPlz, p.land,
                     p.postfach, p.postfachPlz, p.postfachOrt, p.gkPlz});
}

/// Fields of two address types are filled: domestic with another, foreign with another, box with a
/// street-side one, or large customer with another.
Bedingung mehrereAnschriften(const Partei& p) {
    // `ort` is missing from the first, second and fourth alternatives because those types share
    // it: a large-customer postcode with a town is a valid pair. The third lists it, since a box
    // has its own town, so `postfach` with `ort` counts as mixed. Street fields clash with a box
    // or a large customer but not with `plz` or `auslandsPlz`. Example: `gkPlz` and `str` filled
    // make the fourth alternative true.
    return (belegt({p.plz}) &&
            einesBelegt({p.auslandsPlz, p.land, p.postfach, p.postfachPlz, p.postfachOrt, p.gkPlz})) ||
           (einesBelegt({p.auslandsPlz, p.land}) &&
            einesBelegt({p.plz, p.postfach, p.postfachPlz, p.postfachOrt, p.gkPlz})) ||
           (einesBelegt({p.postfach, p.postfachPlz, p.postfachOrt}) &&
            einesBelegt({p.str, p.hausnummer, p.hnrZusatz, p.anschriftenZusatz, p.plz, p.ort, p.auslandsPlz, p.land,
                         p.gkPlz})) ||
           (belegt({p.gkPlz}) && einesBelegt({p.str, p.hausnummer, p.hnrZusatz, p.anschriftenZusatz, p.plz,
                                              p.auslandsPlz, p.land, p.postfach, p.postfachPlz, p.postfachOrt}));
}

Bedingung ohneOrt(const Partei& p) {
    // Any filled field of the three types that need `ort` triggers it, provided no box field is
    // filled. With only `plz` filled the condition holds; adding `postfach` turns it off, and
    // `mehrereAnschriften` takes over.
    return einesBelegt(
               {p.str, p.hausnummer, p.hnrZusatz, p.anschriftenZusatz, p.plz, p.auslandsPlz, p.land, p.gkPlz}) &&
           alleLeer({p.postfach, p.postfachPlz, p.postfachOrt}) && alleLeer({p.ort});
}

Bedingung ohnePostfachOrt(const Partei& p) {
    // `ort` is not among the fields that must be empty. A box with the town entered in `ort`
    // instead of `postfachOrt` therefore still meets this condition, along with
    // `mehrereAnschriften`.
    return einesBelegt({p.postfach, p.postfachPlz}) &&
           alleLeer({p.str, p.hausnummer, p.hnrZusatz, p.anschriftenZusatz, p.plz, p.auslandsPlz, p.land, p.gkPlz}) &&
           alleLeer({p.postfachOrt});
}

Bedingung ohnePostleitzahl(const Partei& p) {
    // Any one of the four postcodes satisfies the rule, whichever type it belongs to; whether it
    // fits the other fields is decided by `mehrereAnschriften`. The postcodes are left out of the
    // trigger list because the last line requires them to be empty anyway. Example: only `ort`
    // filled makes this condition true.
    return existiert({p.gruppe}) &&
           einesBelegt(
               {p.str, p.hausnummer, p.hnrZusatz, p.anschriftenZusatz, p.ort, p.land, p.postfach, p.postfachOrt}) &&
           alleLeer({p.plz, p.auslandsPlz, p.postfachPlz, p.gkPlz});
}

Bedingung auslandOhneLand(const Partei& p) {
    // The foreign postcode alone identifies the address as foreign here. Street fields and `ort`
    // are not consulted, as they would not contradict a foreign address.
    return belegt({p.auslandsPlz}) && alleLeer({p.plz, p.postfach, p.postfachPlz, p.postfachOrt, p.gkPlz}) &&
           alleLeer({p.land});
}

Bedingung landOhneAusland(const Partei& p) {
    // The country needs company from another address field to count as misplaced. With `land`
    // alone this condition is false, and `ohneOrt` and `ohnePostleitzahl` report the gaps instead;
    // with `land` and `plz` it is true, and so is `mehrereAnschriften`.
    return alleLeer({p.auslandsPlz}) &&
           einesBelegt({p.str, p.hausnummer, p.hnrZusatz, p.anschriftenZusatz, p.plz, p.ort, p.postfach, p.postfachPlz,
                        p.postfachOrt, p.gkPlz}) &&
           belegt({p.land});
}

Bedingung postfachUnvollstaendig(const Partei& p) {
    // The first line excludes the untouched box, the last one the complete box, leaving one or two
    // of the three fields filled. Unlike `ohnePostfachOrt`, this condition also requires `ort` to
    // be empty. A box and its postcode without a town meet both conditions, so two messages arise.
    return einesBelegt({p.postfach, p.postfachPlz, p.postfachOrt}) &&
           alleLeer(
               {p.str, p.hausnummer, p.hnrZusatz, p.anschriftenZusatz, p.plz, p.ort, p.auslandsPlz, p.land, p.gkPlz}) &&
           uneinheitlich({p.postfach, p.postfachPlz, p.postfachOrt});
}

Bedingung zusatzOhneHausnummer(const Partei& p) {
    // A suffix next to a box or large-customer field is already a mixed address for
    // `mehrereAnschriften`, so those fields must be empty here and the user gets no second message
    // about the house number.
    return belegt({p.hnrZusatz}) && alleLeer({p.postfach, p.postfachPlz, p.postfachOrt, p.gkPlz}) &&
           alleLeer({p.hausnummer});
}

Bedingung ohneStrasseOderHausnummer(const Partei& p) {
    // `einesLeer` makes one missing part sufficient: street, postcode and town without a house
    // number meet the condition. Box and large-customer addresses are exempt because they have no
    // street. A suffix without a house number meets this condition and `zusatzOhneHausnummer`
    // together.
    return einesBelegt({p.str, p.hausnummer, p.hnrZusatz, p.anschriftenZusatz, p.plz, p.auslandsPlz, p.ort, p.land}) &&
           alleLeer({p.postfach, p.postfachPlz, p.postfachOrt, p.gkPlz}) && einesLeer({p.str, p.hausnummer});
}

}  // namespace

// The conditions are shared by both parties, but names, numbers, fields and messages are written
// out twice. A changed condition therefore affects both blocks at once, while its two message
// texts have to be adjusted separately.
void anschriftRegeln(std::vector<Regel>& regeln) {
    const Partei& b = kBeraterFelder;
    RegelGruppe berater(regeln, kBerater);
    berater.fehler("Berater_Name", "110085144", b.name, ohneName(b),
                   "Sie haben Angaben zum Berater gemacht. Bitte geben Sie auch die Bezeichnung und/oder den Namen des "
                   "Beraters an.");
    // Complements `Berater_Name`: a present group with all its fields empty meets both conditions,
    // so both errors arise.
    berater.fehler("Berater_Adresse", "110085145", b.str, ohneAnschrift(b),
                   "Sie haben Angaben zum Berater gemacht. Bitte geben Sie auch die Anschrift des Beraters an.");
    berater.fehler("Berater_Anschrift", "110085147", b.str, mehrereAnschriften(b),
                   "Bitte geben Sie beim Berater nur eine Anschrift (Inlands-, Auslands-, Postfach- oder "
                   "Großkundenanschrift) an.");
    berater.fehler("Berater_Ort", "110085149", b.ort, ohneOrt(b),
                   "Bitte geben Sie bei der Inlands-, Auslands- beziehungsweise Großkundenanschrift des Beraters auch "
                   "den Ort an.");
    berater.fehler("Berater_PostfachOrt", "110085151", b.postfachOrt, ohnePostfachOrt(b),
                   "Bitte geben bei der Postfachanschrift des Beraters auch den Ort (Postfach) an.");
    // The rule can name only one field and uses the domestic postcode, although any of the four
    // would cure the error.
    berater.fehler("Berater_PLZ", "110085153", b.plz, ohnePostleitzahl(b),
                   "Bei der Anschrift des Beraters wurde keine Postleitzahl angegeben. Bitte geben Sie je nach "
                   "Anschrifttyp die Postleitzahl, die Auslandspostleitzahl, die Postfachpostleitzahl oder die "
                   "Großkundenpostleitzahl an.");
    berater.fehler("Berater_Land", "110085155", b.land, auslandOhneLand(b),
                   "Beim Berater wurden Angaben zu einer Auslandsanschrift gemacht (Auslandspostleitzahl). Bitte geben "
                   "Sie auch das Land an.");
    // The condition tests only the missing foreign postcode. The town that the message also asks
    // for is covered by `Berater_Ort`, as long as no box field is filled.
    berater.fehler("Berater_Land_Ausland", "110085157", b.land, landOhneAusland(b),
                   "Die Angabe des Landes bei der Anschrift des Beraters ist nur bei Auslandsanschriften erlaubt. Bei "
                   "Auslandsanschriften ist darüber hinaus stets auch die Auslandspostleitzahl und der Ort anzugeben.");
    berater.fehler(
        "Berater_Postfachanschrift", "110085159", b.postfach, postfachUnvollstaendig(b),
        "Die Angaben zur Postfachanschrift des Beraters sind unvollständig. Bei einer Postfachanschrift sind "
        "das Postfach, die Postfachpostleitzahl und der Ort (Postfach) anzugeben.");
    berater.fehler("Berater_Hausnummerzusatz", "110085161", b.hnrZusatz, zusatzOhneHausnummer(b),
                   "Die Angabe eines Hausnummerzusatzes bei der Adresse des Beraters kann nur erfolgen, wenn auch eine "
                   "Hausnummer angegeben wurde.");
    // The one rule of this block registered with `hinweis` instead of `fehler`: a missing street
    // or house number is pointed out, not treated as an error.
    berater.hinweis("Berater_Str_Hausnummer", "110085163", b.str, ohneStrasseOderHausnummer(b),
                    "Beim Berater wurde eine Inlands- oder Auslandsanschrift angegeben, jedoch fehlen Angaben zur "
                    "Straße beziehungsweise Hausnummer.");

    const Partei& u = kUnternehmerFelder;
    // A second group over the same vector, with its own group name; the rules follow the order of
    // the adviser block, which makes the two easy to compare.
    RegelGruppe unternehmer(regeln, kUnternehmer);
    unternehmer.fehler("Unternehmer_Name", "110085165", u.name, ohneName(u),
                       "Sie haben Angaben zum Unternehmer gemacht. Bitte geben Sie auch die Bezeichnung und/oder den "
                       "Namen des Unternehmers an.");
    unternehmer.fehler(
        "Unternehmer_Adresse", "110085166", u.str, ohneAnschrift(u),
        "Sie haben Angaben zum Unternehmer gemacht. Bitte geben Sie auch die Anschrift des Unternehmers an.");
    unternehmer.fehler("Unternehmer_Anschrift", "110085168", u.str, mehrereAnschriften(u),
                       "Bitte geben Sie beim Unternehmer nur eine Anschrift (Inlands-, Auslands-, Postfach- oder "
                       "Großkundenanschrift) an.");
    unternehmer.fehler("Unternehmer_Ort", "110085170", u.ort, ohneOrt(u),
                       "Bitte geben Sie bei der Inlands-, Auslands- beziehungsweise Großkundenanschrift des "
                       "Unternehmers auch den Ort an.");
    unternehmer.fehler("Unternehmer_PostfachOrt", "110085172", u.postfachOrt, ohnePostfachOrt(u),
                       "Bitte geben bei der Postfachanschrift des Unternehmers auch den Ort (Postfach) an.");
    unternehmer.fehler("Unternehmer_PLZ", "110085174", u.plz, ohnePostleitzahl(u),
                       "Bei der Anschrift des Unternehmers wurde keine Postleitzahl angegeben. Bitte geben Sie je nach "
                       "Anschrifttyp die Postleitzahl, die Auslandspostleitzahl, die Postfachpostleitzahl oder die "
                       "Großkundenpostleitzahl an.");
    unternehmer.fehler("Unternehmer_Land", "110085176", u.land, auslandOhneLand(u),
                       "Beim Unternehmer wurden Angaben zu einer Auslandsanschrift gemacht (Auslandspostleitzahl). "
                       "Bitte geben Sie auch das Land an.");
    unternehmer.fehler("Unternehmer_Land_Ausland", "110085178", u.land, landOhneAusland(u),
                       "Die Angabe des Landes bei der Anschrift des Unternehmers ist nur bei Auslandsanschriften "
                       "erlaubt. Bei Auslandsanschriften ist darüber hinaus stets auch die Auslandspostleitzahl und "
                       "der Ort anzugeben.");
    unternehmer.fehler("Unternehmer_Postfachanschrift", "110085180", u.postfach, postfachUnvollstaendig(u),
                       "Die Angaben zur Postfachanschrift des Unternehmers sind unvollständig. Bei einer "
                       "Postfachanschrift sind das Postfach, die Postfachpostleitzahl und der Ort (Postfach) "
                       "anzugeben.");
    unternehmer.fehler("Unternehmer_Hausnummerzusatz", "110085182", u.hnrZusatz, zusatzOhneHausnummer(u),
                       "Die Angabe eines Hausnummerzusatzes bei der Adresse des Unternehmers kann nur erfolgen, wenn "
                       "auch eine Hausnummer angegeben wurde.");
    // Again a `hinweis`, matching the adviser's rule; a change of severity has to be made in both
    // places.
    unternehmer.hinweis("Unternehmer_Str_Hausnummer", "110085184", u.str, ohneStrasseOderHausnummer(u),
                        "Beim Unternehmer wurde eine Inlands- oder Auslandsanschrift angegeben, jedoch fehlen Angaben "
                        "zur Straße beziehungsweise Hausnummer.");
}

}  // namespace tavo_ustva_2021
