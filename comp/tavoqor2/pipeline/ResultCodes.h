#pragma once

#include <cstdint>

namespace tavo::qor2 {

/// The result codes that the plug-in answers to the host. 0, FEHLER_GEFUNDEN and NUR_HINWEISE are
/// success codes: processing goes on after them. Every other code is a failure that ends it.
namespace code {
inline constexpr std::int32_t OK = 0;
inline constexpr std::int32_t ALLGEMEINER_FEHLER = 610001001;
inline constexpr std::int32_t FEHLER_GEFUNDEN = 610001002;
inline constexpr std::int32_t NUR_HINWEISE = 610001003;
inline constexpr std::int32_t KEINE_AUSWAHLLISTE = 610001008;
inline constexpr std::int32_t VERZEICHNIS_UNBESTIMMT = 610001014;
inline constexpr std::int32_t INKONSISTENTER_ZUSTAND = 610001017;
inline constexpr std::int32_t NICHT_UNTERSTUETZT = 610001018;
inline constexpr std::int32_t TESTDATUM_IM_ECHTFALL = 610001019;
inline constexpr std::int32_t INTERNER_FEHLER = 610001032;
inline constexpr std::int32_t LAND_UNBEKANNT = 610001038;
inline constexpr std::int32_t PFAD_NICHT_AUFLOESBAR = 610001053;
inline constexpr std::int32_t TESTDATUM_UNLESBAR = 610001861;
inline constexpr std::int32_t TICKET_MEHRFACH = 610001865;
inline constexpr std::int32_t HEADERVERSION_UNEINHEITLICH = 610001866;
inline constexpr std::int32_t BUNDESLAND_UNEINHEITLICH = 610001867;
inline constexpr std::int32_t EMPFAENGER_NICHT_FINANZAMT = 610001869;
inline constexpr std::int32_t KEIN_READER = 610301001;
inline constexpr std::int32_t XML_UNLESBAR = 610301006;
inline constexpr std::int32_t EINGEFUEGTES_FELD = 610301106;
inline constexpr std::int32_t MEHRERE_NUTZDATEN = 610301109;
inline constexpr std::int32_t SAMMELDATEN_NICHT_ERLAUBT = 610301110;
inline constexpr std::int32_t KEIN_DATENTEIL = 610301252;
inline constexpr std::int32_t PDF_NICHT_SCHREIBBAR = 610501004;
}  // namespace code

/// Merges the code of a further step into the code so far: a failure wins over errors, errors win over
/// hints, hints win over 0, and the first failure stays whatever follows.
std::int32_t combineResultCodes(std::int32_t soFar, std::int32_t next);

/// True exactly for the codes after which processing goes on: 0, errors found, only hints.
bool isSuccessCode(std::int32_t resultCode);

}  // namespace tavo::qor2
