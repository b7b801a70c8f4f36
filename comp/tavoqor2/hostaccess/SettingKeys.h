#pragma once

namespace tavo::qor2 {

/// The keys under which the plug-in reads the host's settings (ISettings).
namespace setting {
/// Text: the moment that rules take as now, "yyyyMMddHHmmss"; only for test cases.
inline constexpr char TEST_DATUM[] = "test.datum";
/// Text: a print template of its own, as XML text or as a file path.
inline constexpr char DRUCK_VORLAGE[] = "druck.vorlage";
/// Number: the most error entries that the result XML holds.
inline constexpr char ERGEBNIS_MAX_FEHLER[] = "ergebnis.maxFehler";
/// Number: the most hint entries that the result XML holds.
inline constexpr char ERGEBNIS_MAX_HINWEISE[] = "ergebnis.maxHinweise";
/// Number: the version of the transfer document schema.
inline constexpr char SCHEMA_VERSION[] = "schema.version";
/// Flag: whether the rule runtime logs its debug and trace lines.
inline constexpr char LOG_DEBUG[] = "log.debug";
}  // namespace setting

}  // namespace tavo::qor2
