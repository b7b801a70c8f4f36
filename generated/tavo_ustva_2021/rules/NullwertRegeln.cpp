/*
 * Registers one hint for each amount, or pair of base and tax, that was declared as zero in a
 * Voranmeldung. Every condition runs through the same gates from left to right: Kz10_1 is empty,
 * the amounts are given, and each amount equals zero. The first gate that fails ends the
 * evaluation, so amounts are compared only after belegt has held. The result of the whole
 * condition is that of its last comparison. No rule tests for the group kVoranmeldung, because
 * belegt already fails when the amount is absent.
 */
#include "generated/tavo_ustva_2021/rules/Gruppen.h"
#include "generated/tavo_ustva_2021/rules/Regelfamilien.h"

// An amount declared as 0 need not be declared, unless the return corrects an earlier one (Kz10_1 given).
// A tax base that goes with a tax reports only when both are given and both are 0; when only one is given,
// the rule of the pair reports instead. The value counts, not its writing: "0" and "0.00" are both zero.
namespace tavo_ustva_2021 {

namespace {

// Gate placed first in every condition below. alleLeer is never certain, but && passes on only the
// result of its right part, so this uncertainty does not reach the hint. Moved to the end of a
// condition, it would make the whole result uncertain.
Bedingung unberichtigt() {
    return alleLeer({"Kz10_1"});
}

}  // namespace

// The rules stand in ascending order of their Kz numbers. Their second arguments run from
// 110085186 to 110085217 in a different order, each used once, so a new rule cannot take a number
// from that range without sharing it.
void nullwertRegeln(std::vector<Regel>& regeln) {
    // One group object serves the whole function, since each rule belongs to the same case.
    RegelGruppe voranmeldung(regeln, kVoranmeldung);
    // Pattern for a single amount. With Kz10_1 empty and Kz21 given as 0, all three parts hold and
    // the hint stands on Kz21. With Kz21 at 150 the comparison fails; with Kz10_1 given the first
    // part fails and Kz21 is not read at all. belegt must stay before zahl: a missing amount reads
    // as 0 that may be larger, so the comparison alone would not reliably tell an absent field
    // from a declared zero.
    voranmeldung.hinweis("UStVA_Kz21_Nullwertangabe_Hinweis", "110085202", "Kz21",
                         unberichtigt() && belegt({"Kz21"}) && zahl("Kz21") == "0",
                         "Die Bemessungsgrundlage ohne Umsatzsteuer für nicht steuerbare sonstige Leistungen gemäß § "
                         "18b Satz 1 Nummer 2 UStG wurde mit dem Wert 0 erklärt. Da es sich nicht um eine Berichtigung "
                         "der Anmeldung handelt, ist die Erklärung von Nullwerten nicht erforderlich.");
    // Pattern for a pair. Kz35 = 0 with Kz36 = 0.00 reports, while Kz35 = 0 with Kz36 = 5.00 stops
    // at the last comparison. If only one is given, belegt fails here and UStVA_Kz35_36_Gemeinsam
    // raises its error, so the two rules cannot both fire for the same input.
    voranmeldung.hinweis("UStVA_Kz35_Nullwertangabe_Hinweis", "110085192", "Kz35",
                         unberichtigt() && belegt({"Kz35", "Kz36"}) && zahl("Kz35") == "0" && zahl("Kz36") == "0.00",
                         "Die Bemessungsgrundlage ohne Umsatzsteuer sowie die Steuer für steuerpflichtige Umsätze zu "
                         "anderen Steuersätzen wurde jeweils mit dem Wert 0 erklärt. Da es sich nicht um eine "
                         "Berichtigung der Anmeldung handelt, ist die Erklärung von Nullwerten nicht erforderlich.");
    // The constant is written "0.00" to match the message; as a number it equals the "0" used for
    // other amounts, so Kz37 entered as 0 reports too.
    voranmeldung.hinweis(
        "UStVA_Kz37_Nullwertangabe_Hinweis", "110085217", "Kz37",
        unberichtigt() && belegt({"Kz37"}) && zahl("Kz37") == "0.00",
        "Bei den ergänzenden Angaben zu Minderungen nach § 17 Absatz 1 Sätze 1 und 2 in Verbindung mit Absatz 2 Nummer "
        "1 Satz 1 UStG wurde eine Minderung der abziehbaren Vorsteuerbeträge mit dem Wert 0.00 erklärt. Da es sich "
        "nicht um eine Berichtigung der Anmeldung handelt, ist die Erklärung von Nullwerten nicht erforderlich.");
    // The message says this deduction usually belongs in the last Voranmeldung of the period, but
    // the condition does not look at the period: a zero in Kz39 reports in any of them.
    voranmeldung.hinweis(
        "UStVA_Kz39_Nullwertangabe_Hinweis", "110085215", "Kz39",
        unberichtigt() && belegt({"Kz39"}) && zahl("Kz39") == "0.00",
        "Der Abzug der festgesetzten Sondervorauszahlung für Dauerfristverlängerung (in der Regel nur in der letzten "
        "Voranmeldung des Besteuerungszeitraums auszufüllen) wurde mit dem Wert 0.00 erklärt. Da es sich nicht um eine "
        "Berichtigung der Anmeldung handelt, ist die Erklärung von Nullwerten nicht erforderlich.");
    // Kz41, Kz44 and Kz49 all concern supplies within the Community, yet each has its own rule.
    // Three zeros give three hints, and an amount in one does not silence the others.
    voranmeldung.hinweis(
        "UStVA_Kz41_Nullwertangabe_Hinweis", "110085186", "Kz41",
        unberichtigt() && belegt({"Kz41"}) && zahl("Kz41") == "0",
        "Die Bemessungsgrundlage ohne Umsatzsteuer zu innergemeinschaftlichen Lieferungen (§ 4 Nummer 1 Buchstabe b "
        "UStG) an Abnehmer mit Umsatzsteuer-Identifikationsnummer wurde mit dem Wert 0 erklärt. Da es sich nicht um "
        "eine Berichtigung der Anmeldung handelt, ist die Erklärung eines Nullwertes nicht erforderlich.");
    // Only Kz42 is read besides Kz10_1, so other amounts in the return have no influence on this
    // hint.
    voranmeldung.hinweis(
        "UStVA_Kz42_Nullwertangabe_Hinweis", "110085200", "Kz42",
        unberichtigt() && belegt({"Kz42"}) && zahl("Kz42") == "0",
        "Die Bemessungsgrundlage ohne Umsatzsteuer zu Lieferungen des ersten Abnehmers bei innergemeinschaftlichen "
        "Dreiecksgeschäften (§ 25b UStG) wurde mit dem Wert 0 erklärt. Da es sich nicht um eine Berichtigung der "
        "Anmeldung handelt, ist die Erklärung von Nullwerten nicht erforderlich.");
    // Counterpart of the rule for Kz48: here the exempt turnover carries input tax deduction,
    // there it does not. Each is judged alone.
    voranmeldung.hinweis(
        "UStVA_Kz43_Nullwertangabe_Hinweis", "110085189", "Kz43",
        unberichtigt() && belegt({"Kz43"}) && zahl("Kz43") == "0",
        "Die Bemessungsgrundlage zu weiteren steuerfreien Umsätzen mit Vorsteuerabzug (zum Beispiel "
        "Ausfuhrlieferungen, Umsätze nach § 4 Nummer 2 bis 7 UStG) wurde mit dem Wert 0 erklärt. Da es sich nicht um "
        "eine Berichtigung der Anmeldung handelt, ist die Erklärung eines Nullwertes nicht erforderlich.");
    // Differs from Kz41 in its message, which speaks of new vehicles and customers without an
    // identification number; the condition does not check either circumstance.
    voranmeldung.hinweis("UStVA_Kz44_Nullwertangabe_Hinweis", "110085187", "Kz44",
                         unberichtigt() && belegt({"Kz44"}) && zahl("Kz44") == "0",
                         "Die Bemessungsgrundlage ohne Umsatzsteuer zu innergemeinschaftlichen Lieferungen (§ 4 Nummer "
                         "1 Buchstabe b UStG) neuer Fahrzeuge an Abnehmer ohne Umsatzsteuer-Identifikationsnummer "
                         "wurde mit dem Wert 0 erklärt. Da es sich nicht um eine Berichtigung der Anmeldung handelt, "
                         "ist die Erklärung eines Nullwertes nicht erforderlich.");
    // A Kz45 left empty stays silent; only a zero that was actually entered reports.
    voranmeldung.hinweis("UStVA_Kz45_Nullwertangabe_Hinweis", "110085203", "Kz45",
                         unberichtigt() && belegt({"Kz45"}) && zahl("Kz45") == "0",
                         "Die Bemessungsgrundlage ohne Umsatzsteuer für übrige nicht steuerbare Umsätze (Leistungsort "
                         "nicht im Inland) wurde mit dem Wert 0 erklärt. Da es sich nicht um eine Berichtigung der "
                         "Anmeldung handelt, ist die Erklärung von Nullwerten nicht erforderlich.");
    // Both amounts must be zero, but the hint stands on the base Kz46 alone. The last sentence of
    // the message matters: whoever removes only Kz46 and leaves Kz47 runs into the error
    // UStVA_Kz46_47_Gemeinsam, so the tax has to go with the base.
    voranmeldung.hinweis(
        "UStVA_Kz46_Nullwertangabe_Hinweis", "110085204", "Kz46",
        unberichtigt() && belegt({"Kz46", "Kz47"}) && zahl("Kz46") == "0" && zahl("Kz47") == "0.00",
        "Die Bemessungsgrundlage für sonstige Leistungen nach § 3a Absatz 2 UStG eines im übrigen Gemeinschaftsgebiet "
        "ansässigen Unternehmers (§ 13b Absatz 1 UStG) wurde mit dem Wert 0 erklärt. Da es sich nicht um eine "
        "Berichtigung der Anmeldung handelt, ist die Erklärung von Nullwerten nicht erforderlich. Die Angabe der "
        "Steuer hierzu kann, wenn die Bemessungsgrundlage mit Wert 0 nicht angegeben wird, ebenfalls entfallen.");
    // A single amount with no tax beside it, as the turnover is exempt, so one comparison decides.
    voranmeldung.hinweis("UStVA_Kz48_Nullwertangabe_Hinweis", "110085190", "Kz48",
                         unberichtigt() && belegt({"Kz48"}) && zahl("Kz48") == "0",
                         "Die Bemessungsgrundlage zu steuerfreien Umsätzen ohne Vorsteuerabzug (zum Beispiel Umsätze "
                         "nach § 4 Nummer 8 bis 29 UStG) wurde mit dem Wert 0 erklärt. Da es sich nicht um eine "
                         "Berichtigung der Anmeldung handelt, ist die Erklärung eines Nullwertes nicht erforderlich.");
    // Same test as for Kz44, for new vehicles supplied outside a business. The two fields do not
    // exclude each other here.
    voranmeldung.hinweis(
        "UStVA_Kz49_Nullwertangabe_Hinweis", "110085188", "Kz49",
        unberichtigt() && belegt({"Kz49"}) && zahl("Kz49") == "0",
        "Die Bemessungsgrundlage zu innergemeinschaftlichen Lieferungen (§ 4 Nummer 1 Buchstabe b UStG) neuer "
        "Fahrzeuge außerhalb eines Unternehmens (§ 2a UStG) wurde mit dem Wert 0 erklärt. Da es sich nicht um eine "
        "Berichtigung der Anmeldung handelt, ist die Erklärung eines Nullwertes nicht erforderlich.");
    // Kz50 reduces a tax base and Kz37 the deductible input tax, both under § 17 UStG. They are
    // not treated as a pair: Kz50 = 0 reports even when Kz37 holds 20.00 or is empty.
    voranmeldung.hinweis(
        "UStVA_Kz50_Nullwertangabe_Hinweis", "110085216", "Kz50",
        unberichtigt() && belegt({"Kz50"}) && zahl("Kz50") == "0",
        "Bei den ergänzenden Angaben zu Minderungen nach § 17 Absatz 1 Sätze 1 und 2 in Verbindung mit Absatz 2 Nummer "
        "1 Satz 1 UStG wurde eine Minderung der Bemessungsgrundlage mit dem Wert 0 erklärt. Da es sich nicht um eine "
        "Berichtigung der Anmeldung handelt, ist die Erklärung von Nullwerten nicht erforderlich.");
    // The comparison is with zero exactly, so 0.01 does not report. This holds for every amount in
    // this function.
    voranmeldung.hinweis("UStVA_Kz59_Nullwertangabe_Hinweis", "110085212", "Kz59",
                         unberichtigt() && belegt({"Kz59"}) && zahl("Kz59") == "0.00",
                         "Der Vorsteuerabzug für innergemeinschaftliche Lieferungen neuer Fahrzeuge außerhalb eines "
                         "Unternehmens (§ 2a UStG) sowie von Kleinunternehmern im Sinne des § 19 Absatz 1 UStG (§ 15 "
                         "Absatz 4a UStG) wurde mit dem Wert 0.00 erklärt. Da es sich nicht um eine Berichtigung der "
                         "Anmeldung handelt, ist die Erklärung von Nullwerten nicht erforderlich.");
    // According to the message the recipient owes the tax on this turnover, so there is no tax
    // amount to test along with the base.
    voranmeldung.hinweis(
        "UStVA_Kz60_Nullwertangabe_Hinweis", "110085201", "Kz60",
        unberichtigt() && belegt({"Kz60"}) && zahl("Kz60") == "0",
        "Die Bemessungsgrundlage ohne Umsatzsteuer für steuerpflichtige Umsätze des leistenden Unternehmers, für die "
        "der Leistungsempfänger die Steuer nach § 13b Absatz 5 UStG schuldet, wurde mit dem Wert 0 erklärt. Da es sich "
        "nicht um eine Berichtigung der Anmeldung handelt, ist die Erklärung von Nullwerten nicht erforderlich.");
    // First of several input tax amounts tested alone, without the base they come from. A zero in
    // Kz61 reports whatever Kz89, Kz93, Kz94 or Kz95 contain.
    voranmeldung.hinweis("UStVA_Kz61_Nullwertangabe_Hinweis", "110085207", "Kz61",
                         unberichtigt() && belegt({"Kz61"}) && zahl("Kz61") == "0.00",
                         "Die Vorsteuerbeträge aus dem innergemeinschaftlichen Erwerb von Gegenständen (§ 15 Absatz 1 "
                         "Satz 1 Nummer 3 UStG) wurden mit dem Wert 0.00 erklärt. Da es sich nicht um eine "
                         "Berichtigung der Anmeldung handelt, ist die Erklärung von Nullwerten nicht erforderlich.");
    // A return that lists zero in Kz61, Kz62 and Kz63 gets three separate hints, one on each
    // field.
    voranmeldung.hinweis("UStVA_Kz62_Nullwertangabe_Hinweis", "110085208", "Kz62",
                         unberichtigt() && belegt({"Kz62"}) && zahl("Kz62") == "0.00",
                         "Die entstandene Einfuhrumsatzsteuer (§ 15 Absatz 1 Satz 1 Nummer 2 UStG) wurde mit dem Wert "
                         "0.00 erklärt. Da es sich nicht um eine Berichtigung der Anmeldung handelt, ist die Erklärung "
                         "von Nullwerten nicht erforderlich.");
    // Whether average rates apply to the entrepreneur is not tested; the entered zero is enough.
    voranmeldung.hinweis("UStVA_Kz63_Nullwertangabe_Hinweis", "110085210", "Kz63",
                         unberichtigt() && belegt({"Kz63"}) && zahl("Kz63") == "0.00",
                         "Die Vorsteuerbeträge, die nach allgemeinen Durchschnittssätzen berechnet sind (§§ 23 und 23a "
                         "UStG), wurden mit dem Wert 0.00 erklärt. Da es sich nicht um eine Berichtigung der Anmeldung "
                         "handelt, ist die Erklärung von Nullwerten nicht erforderlich.");
    // An adjustment of 0.00 means nothing was adjusted, so the entry can be left out. Any other
    // amount, whatever its sign, fails the comparison.
    voranmeldung.hinweis(
        "UStVA_Kz64_Nullwertangabe_Hinweis", "110085211", "Kz64",
        unberichtigt() && belegt({"Kz64"}) && zahl("Kz64") == "0.00",
        "Die Berichtigung des Vorsteuerabzugs (§ 15a UStG) wurde mit dem Wert 0.00 erklärt. Da es sich nicht um eine "
        "Berichtigung der Anmeldung handelt, ist die Erklärung von Nullwerten nicht erforderlich.");
    // The message names two reasons for this tax, but both share the one field Kz65, so the rule
    // cannot tell which of them was meant.
    voranmeldung.hinweis(
        "UStVA_Kz65_Nullwertangabe_Hinweis", "110085213", "Kz65",
        unberichtigt() && belegt({"Kz65"}) && zahl("Kz65") == "0.00",
        "Die Steuer infolge des Wechsels der Besteuerungsform sowie Nachsteuer auf versteuerte Anzahlungen und "
        "ähnlichem wegen Steuersatzänderung wurde mit dem Wert 0.00 erklärt. Da es sich nicht um eine Berichtigung der "
        "Anmeldung handelt, ist die Erklärung von Nullwerten nicht erforderlich.");
    // Input tax for § 13b services. The tax owed on such services stands in Kz47, Kz74 and Kz85,
    // which this rule does not read: Kz67 = 0.00 reports even if one of them is larger than zero.
    voranmeldung.hinweis("UStVA_Kz67_Nullwertangabe_Hinweis", "110085209", "Kz67",
                         unberichtigt() && belegt({"Kz67"}) && zahl("Kz67") == "0.00",
                         "Die Vorsteuerbeträge aus Leistungen im Sinne des § 13b UStG (§ 15 Absatz 1 Satz 1 Nummer 4 "
                         "UStG) wurden mit dem Wert 0.00 erklärt. Da es sich nicht um eine Berichtigung der Anmeldung "
                         "handelt, ist die Erklärung von Nullwerten nicht erforderlich.");
    // Several legal grounds are gathered in this single field, so the hint appears only when the
    // declared total is zero.
    voranmeldung.hinweis(
        "UStVA_Kz69_Nullwertangabe_Hinweis", "110085214", "Kz69",
        unberichtigt() && belegt({"Kz69"}) && zahl("Kz69") == "0.00",
        "In Rechnungen unrichtig oder unberechtigt ausgewiesene Steuerbeträge (§ 14c UStG) sowie Steuerbeträge, die "
        "nach § 6a Absatz 4 Satz 2, § 17 Absatz 1 Satz 6, § 25b Absatz 2 UStG oder von einem Auslagerer oder "
        "Lagerhalter nach § 13a Absatz 1 Nummer 6 UStG geschuldet werden, wurden mit dem Wert 0.00 erklärt. Da es sich "
        "nicht um eine Berichtigung der Anmeldung handelt, ist die Erklärung von Nullwerten nicht erforderlich.");
    // Works like the rule for Kz46, with Kz74 as the tax. Kz73 = 0 and Kz74 = 0.00 report here;
    // Kz73 = 0 with Kz74 empty goes to UStVA_Kz73_74_Gemeinsam.
    voranmeldung.hinweis("UStVA_Kz73_Nullwertangabe_Hinweis", "110085205", "Kz73",
                         unberichtigt() && belegt({"Kz73", "Kz74"}) && zahl("Kz73") == "0" && zahl("Kz74") == "0.00",
                         "Die Bemessungsgrundlage für Umsätze, die unter das GrEStG fallen (§ 13b Absatz 2 Nummer 3 "
                         "UStG) wurde mit dem Wert 0 erklärt. Da es sich nicht um eine Berichtigung der Anmeldung "
                         "handelt, ist die Erklärung von Nullwerten nicht erforderlich. Die Angabe der Steuer hierzu "
                         "kann, wenn die Bemessungsgrundlage mit Wert 0 nicht angegeben wird, ebenfalls entfallen.");
    // The tax that belongs to Kz76 is Kz80, not the next number. The same pairing is used by
    // UStVA_Kz76_80_Gemeinsam, and both rules must name the same two fields, or an input could
    // fall between them or be reported twice.
    voranmeldung.hinweis(
        "UStVA_Kz76_Nullwertangabe_Hinweis", "110085194", "Kz76",
        unberichtigt() && belegt({"Kz76", "Kz80"}) && zahl("Kz76") == "0" && zahl("Kz80") == "0.00",
        "Die Bemessungsgrundlage ohne Umsatzsteuer sowie die Steuer für Umsätze, für die eine Steuer nach § 24 UStG zu "
        "entrichten ist (Sägewerkserzeugnisse, Getränke und alkoholische Flüssigkeiten, zum Beispiel Wein), wurde "
        "jeweils mit dem Wert 0 erklärt. Da es sich nicht um eine Berichtigung der Anmeldung handelt, ist die "
        "Erklärung von Nullwerten nicht erforderlich.");
    // Also concerns § 24 UStG, but Kz77 has no tax field in its condition and is independent of
    // Kz76 and Kz80.
    voranmeldung.hinweis(
        "UStVA_Kz77_Nullwertangabe_Hinweis", "110085193", "Kz77",
        unberichtigt() && belegt({"Kz77"}) && zahl("Kz77") == "0",
        "Die Bemessungsgrundlage ohne Umsatzsteuer für Lieferungen land- und forstwirtschaftlicher Betriebe nach § 24 "
        "UStG an Abnehmer mit Umsatzsteuer-Identifikationsnummer wurde mit dem Wert 0 erklärt. Da es sich nicht um "
        "eine Berichtigung der Anmeldung handelt, ist die Erklärung von Nullwerten nicht erforderlich.");
    // Kz85 is the tax here. As with the other pairs, belegt lists both fields, since one missing
    // amount must not pass for a zero.
    voranmeldung.hinweis("UStVA_Kz84_Nullwertangabe_Hinweis", "110085206", "Kz84",
                         unberichtigt() && belegt({"Kz84", "Kz85"}) && zahl("Kz84") == "0" && zahl("Kz85") == "0.00",
                         "Die Bemessungsgrundlage für andere Leistungen (§ 13b Absatz 2 Nummer 1, 2, 4 bis 12 UStG) "
                         "wurde mit dem Wert 0 erklärt. Da es sich nicht um eine Berichtigung der Anmeldung handelt, "
                         "ist die Erklärung von Nullwerten nicht erforderlich. Die Angabe der Steuer hierzu kann, wenn "
                         "die Bemessungsgrundlage mit Wert 0 nicht angegeben wird, ebenfalls entfallen.");
    // The rate is fixed at 7 percent, so only the base is tested. Compare Kz35, whose other rates
    // need a tax amount of their own.
    voranmeldung.hinweis("UStVA_Kz86_Nullwertangabe_Hinweis", "110085191", "Kz86",
                         unberichtigt() && belegt({"Kz86"}) && zahl("Kz86") == "0",
                         "Die Bemessungsgrundlage ohne Umsatzsteuer für steuerpflichtige Umsätze zum Steuersatz von 7 "
                         "% wurde mit dem Wert 0 erklärt. Da es sich nicht um eine Berichtigung der Anmeldung handelt, "
                         "ist die Erklärung eines Nullwertes nicht erforderlich.");
    // Base at the fixed rate of 19 percent; Kz93 is the same for 7 percent. Neither has a tax
    // field to check.
    voranmeldung.hinweis("UStVA_Kz89_Nullwertangabe_Hinweis", "110085196", "Kz89",
                         unberichtigt() && belegt({"Kz89"}) && zahl("Kz89") == "0",
                         "Die Bemessungsgrundlage ohne Umsatzsteuer für steuerpflichtige innergemeinschaftliche "
                         "Erwerbe zum Steuersatz von 19 Prozent wurde mit dem Wert 0 erklärt. Da es sich nicht um eine "
                         "Berichtigung der Anmeldung handelt, ist die Erklärung von Nullwerten nicht erforderlich.");
    // One zero in Kz91 is enough, whatever the other acquisition fields Kz89, Kz93, Kz94 and Kz95
    // hold.
    voranmeldung.hinweis("UStVA_Kz91_Nullwertangabe_Hinweis", "110085195", "Kz91",
                         unberichtigt() && belegt({"Kz91"}) && zahl("Kz91") == "0",
                         "Die Bemessungsgrundlage ohne Umsatzsteuer für Erwerbe nach §§ 4b und 25c UStG wurde mit dem "
                         "Wert 0 erklärt. Da es sich nicht um eine Berichtigung der Anmeldung handelt, ist die "
                         "Erklärung von Nullwerten nicht erforderlich.");
    // The rate appears only in the message. The condition would be the same for any rate.
    voranmeldung.hinweis("UStVA_Kz93_Nullwertangabe_Hinweis", "110085197", "Kz93",
                         unberichtigt() && belegt({"Kz93"}) && zahl("Kz93") == "0",
                         "Die Bemessungsgrundlage ohne Umsatzsteuer für steuerpflichtige innergemeinschaftliche "
                         "Erwerbe zum Steuersatz von 7 Prozent wurde mit dem Wert 0 erklärt. Da es sich nicht um eine "
                         "Berichtigung der Anmeldung handelt, ist die Erklärung von Nullwerten nicht erforderlich.");
    // Pair with the tax in Kz96. A base of 0 with a tax of 19.00 is no zero declaration and stays
    // silent here; as both are present, UStVA_Kz94_96_Gemeinsam does not object either.
    voranmeldung.hinweis(
        "UStVA_Kz94_Nullwertangabe_Hinweis", "110085199", "Kz94",
        unberichtigt() && belegt({"Kz94", "Kz96"}) && zahl("Kz94") == "0" && zahl("Kz96") == "0.00",
        "Die Bemessungsgrundlage ohne Umsatzsteuer für steuerpflichtige innergemeinschaftliche Erwerbe neuer Fahrzeuge "
        "(§ 1b Absatz 2 und 3 UStG) von Lieferern ohne Umsatzsteuer-Identifikationsnummer zum allgemeinen Steuersatz "
        "wurde mit dem Wert 0 erklärt. Da es sich nicht um eine Berichtigung der Anmeldung handelt, ist die Erklärung "
        "von Nullwerten nicht erforderlich. Die Angabe der Steuer hierzu kann, wenn die Bemessungsgrundlage mit Wert 0 "
        "nicht angegeben wird, ebenfalls entfallen.");
    // Pair with the tax in Kz98, not Kz96, which belongs to Kz94. For acquisitions at other rates
    // the tax is declared separately, so both amounts must be zero before the hint may suggest
    // leaving them out.
    voranmeldung.hinweis(
        "UStVA_Kz95_Nullwertangabe_Hinweis", "110085198", "Kz95",
        unberichtigt() && belegt({"Kz95", "Kz98"}) && zahl("Kz95") == "0" && zahl("Kz98") == "0.00",
        "Die Bemessungsgrundlage ohne Umsatzsteuer für steuerpflichtige innergemeinschaftliche Erwerbe zu anderen "
        "Steuersätzen wurde mit dem Wert 0 erklärt. Da es sich nicht um eine Berichtigung der Anmeldung handelt, ist "
        "die Erklärung von Nullwerten nicht erforderlich. Die Angabe der Steuer hierzu kann, wenn die "
        "Bemessungsgrundlage mit Wert 0 nicht angegeben wird, ebenfalls entfallen.");
}

}  // namespace tavo_ustva_2021
